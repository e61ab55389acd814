#pragma once
// A registered list: 32 full paths (entries 0 to 31) shared by the programs
// through a list file of 32 fixed fields of 260 ANSI bytes (8,320 bytes, no
// header). New paths fill the empty entries from 31 downward; removing an
// entry moves the later ones down to close the gap.
#include <cstddef>
#include <string>

#include "common/RecordBlock.h"

namespace gv {

class clsHistory {
 public:
  static constexpr int kEntries = 32;
  static constexpr std::size_t kEntryBytes = 260;
  static constexpr std::size_t kFileSize = kEntries * kEntryBytes;

  // The entry holds a path. Entry numbers outside 0 to 31 raise error 9.
  bool HistoryUse(int entry) const;
  // The entry's path, trimmed; empty for an empty entry. An entry written
  // relative (as the shipped lists are) is read against the program folder,
  // so a program folder copied elsewhere keeps its lists.
  std::string History(int entry) const;

  // Adds the trimmed path, as given, unless an entry already names the same
  // path (letter case counts; a relative one read against the program
  // folder). A full list drops entry 0 to make room. A blank path is never
  // added. True, except for a path holding a character CP949 lacks, which
  // the file could not hold: it is refused with a message.
  bool AddHistory(const std::string& aPath);
  // Clears the entry and moves the later entries down by one. Always true.
  bool RemoveHistory(int entry);
  // Removes every entry whose file no longer exists (empty ones too), so the
  // remaining paths stand from entry 0 upward in their order. Always true.
  bool RefreshHistory();

  // Writes the whole list; a failure (a read-only file among them) is shown
  // with its description and gives false.
  bool OutputFile(const std::string& aPath) const;
  // Reads the list: entries past the end of a short or empty file read as
  // empty, bytes after the 32 entries are left unread. A missing or
  // unreadable file is shown with the error's description, gives false and
  // leaves the list as it was.
  bool InputFile(const std::string& aPath);

  // The list as it is stored in its file.
  const RecordBlock& Record() const { return record_; }

 private:
  RecordBlock record_{kFileSize};
};

}  // namespace gv
