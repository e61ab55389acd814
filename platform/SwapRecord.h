#pragma once
// What a set that takes a folder's place by a swap owns, written beside the
// folder before the swap: the set's folder, by its inode; the names the set
// writes or drops; the earlier files carried into it by links, with their
// inodes. After the swap the earlier folder stands beside under the set's
// name, holding what another program made or replaced in the folder while
// the set was written. From the record, the writer, or the next one to take
// the folder's lock after a kill, tells that the swap was made and what of
// the earlier folder is not the set's to free.
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <sys/types.h>

namespace gv {

class SwapRecord {
 public:
  explicit SwapRecord(ino_t setFolder = 0) : setFolder_(setFolder) {}

  // The set writes or drops the entry `name`.
  void Own(const std::string& name) { owned_.insert(name); }
  // The earlier file `name`, `inode`, is carried into the set by a link.
  void Carry(const std::string& name, ino_t inode) { carried_[name] = inode; }

  ino_t SetFolder() const { return setFolder_; }
  bool Owns(const std::string& name) const { return owned_.count(name) != 0; }
  const std::unordered_map<std::string, ino_t>& Carried() const { return carried_; }

  // Writes the record as the new file `path`, forced to disk: 0 or the errno
  // of the failure, and then no file.
  int Write(const std::filesystem::path& path) const;
  // The record in the file `path`; none when it is missing, cut short or no
  // record.
  static std::optional<SwapRecord> Read(const std::filesystem::path& path);

 private:
  ino_t setFolder_;
  std::unordered_set<std::string> owned_;
  std::unordered_map<std::string, ino_t> carried_;
};

}  // namespace gv
