#pragma once
// Procedures on resource files together with their companion files
// (the header path followed by ".r1", ".r2", ".r3").
#include <cstdint>
#include <string>

namespace gv {

// Total bytes of the header file and its existing companions; -1 when the
// header file does not exist.
std::int32_t ResourceFileSize(const std::string& path);
// Copies the header file and its existing companions; false when the source
// does not exist. A failed copy raises RunError; what was copied stays.
bool CopyResourceFile(const std::string& source, const std::string& destination);

}  // namespace gv
