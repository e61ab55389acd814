#pragma once
// Whole-file reads and writes for the record classes. A read never creates a
// file; a write goes to a temporary file in the target's folder and is
// renamed over the target, so a failed save never leaves a damaged file.
// Failures raise RunError with the number and description to report.
#include <cstdint>
#include <string>
#include <vector>

namespace gv {

// The whole file (found without regard to case). Raises 53 when missing,
// 75 when it cannot be read.
std::vector<std::uint8_t> ReadFileBytes(const std::string& path);
// Writes `bytes` as the whole file at `path`, replacing it atomically and
// clearing a read-only attribute of an existing target first.
void WriteFileAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes);
// Copies a file over an existing destination (atomically).
void CopyFileReplace(const std::string& source, const std::string& destination);
// Length in bytes, -1 when the file does not exist.
std::int64_t FileLength(const std::string& path);

}  // namespace gv
