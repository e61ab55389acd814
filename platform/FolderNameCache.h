#pragma once
// The names of the folders searched for a name in any letter case, kept from
// one search to the next: a save under a new name then costs no listing of
// its folder, however crowded. A kept listing is never trusted beyond what
// the system guarantees about the folder:
// - where the system tells of every change to a folder (on a disk of this
//   machine, while a watch on it can be had), the kept names follow those
//   notices, ours and any other program's alike;
// - elsewhere on a disk of this machine, a listing is kept only while the
//   folder's times are unchanged, and only when the folder last changed
//   longer ago than a time stamp's grain before the listing was read: a
//   change in the same grain would leave the times as they were;
// - on any other file system (a network share, a user-space one) every
//   search lists the folder afresh, as its times come from another clock.
// A name found is checked to exist before it is given; one gone is looked
// for again in a fresh listing.
#include <sys/types.h>

#include <cstddef>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace gv {

class FolderNameCache {
 public:
  struct Settings {
    // Folders kept at most, and names kept at most in all of them together;
    // a folder of more names than that is listed at every search.
    std::size_t folders = 64;
    std::size_t names = 200000;
    // Follow folders through the system's change notices where they can be had.
    bool watch = true;
    // The wall clock the folders' times are set by; the system's when empty.
    std::function<timespec()> now;
  };

  FolderNameCache();
  explicit FolderNameCache(Settings settings);
  ~FolderNameCache();
  FolderNameCache(const FolderNameCache&) = delete;
  FolderNameCache& operator=(const FolderNameCache&) = delete;

  // The one every search of the program shares.
  static FolderNameCache& Shared();

  // The name of the entry of `folder` ("" for the current folder) that
  // equals `name` without regard to ASCII letter case; of several, the least
  // in byte order, so that the answer does not hang on the order of a
  // listing. Nothing when there is none or the folder cannot be listed.
  std::optional<std::string> Match(const std::string& folder, const std::string& name);

  // The same answer from a fresh listing, kept nowhere.
  static std::optional<std::string> Listed(const std::string& folder, const std::string& name);

  // Listings read so far, and folders kept now.
  std::size_t Listings() const;
  std::size_t Folders() const;

  // How much older than a listing the folder's last change must be for the
  // listing to be kept without change notices: the coarsest grain of the
  // time stamps of this machine's disks (a FAT disk's two seconds).
  static constexpr long kStampGrainNs = 2'000'000'000L;

 private:
  struct Folder;

  std::optional<std::string> ReadAndMatch(const std::string& dir, const std::string& name);
  void ApplyNotices();
  void Forget(std::size_t index, bool unwatch);
  void ForgetAll();
  // Forgets the folders used longest ago till that many more fit.
  void MakeRoom(std::size_t folders, std::size_t names);
  int WatchOf(int fd);

  Settings settings_;
  mutable std::mutex lock_;
  std::vector<std::unique_ptr<Folder>> folders_;
  std::size_t names_ = 0;
  std::size_t listings_ = 0;
  std::size_t uses_ = 0;
  // The notice channel, and the process it belongs to: a child made by
  // fork shares its parent's, and must not read the parent's notices.
  int notices_ = -1;
  pid_t owner_ = 0;
  bool noticesRefused_ = false;
  std::vector<char> buffer_;
};

}  // namespace gv
