#pragma once
// Whole-record reads and writes of the project tables, with the messages the
// designer and the player have always shown. A read takes the file over only
// when the whole record was read; a write goes through a temporary file.
#include <string>

#include "common/RecordBlock.h"

namespace gv {

// Reads the file into a fresh block of `record`'s size and takes it over.
// On failure shows the path, " 열 수 없습니다.", a line break and "상세："
// with the description in full-width characters (in Japanese " を開けません。"
// and "詳細："); `record` is unchanged.
bool ReadRecordFile(RecordBlock& record, const std::string& path);

// Writes the whole record; on failure shows the error's description.
bool WriteRecordFile(const RecordBlock& record, const std::string& path);

// The reader's message for `path` and an error description.
std::string CannotOpenMessage(const std::string& path, const std::string& description);

}  // namespace gv
