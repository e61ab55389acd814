#pragma once
// File names come from a case-insensitive system: a name stored in a record
// is found in its folder whatever its letter case. And a file title from a
// record is a name inside its folder, never a path.
#include <array>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace gv {

// The two names are the same without regard to (ASCII) letter case, as file
// names compare. Other bytes compare as they are, whatever the locale.
bool EqualNoCase(const std::string& a, const std::string& b);

// The name with its ASCII capitals made small: two names are the same
// without regard to case when these are equal.
std::string FoldCase(std::string name);

// The path of an existing entry (file or folder) that `path` names: the path
// itself when it exists, else the entry of its folder whose name equals the
// last part without regard to (ASCII) letter case (of several, the least in
// byte order). Folders along the way are matched the same way. Nothing when
// no such entry exists. The folders' names are kept from one look to the
// next (FolderNameCache), so a new name costs no listing of its folder.
std::optional<std::string> FindNoCase(const std::string& path);

// `path` itself, or the differently cased existing entry it names.
std::string ResolveNoCase(const std::string& path);

// True when `title` can be used as a file name inside a folder: not empty,
// not "." or "..", and without "/", "\" or NUL.
bool IsSafeTitle(const std::string& title);

// The path of file `title` inside `folder` (found without regard to case when
// it exists), or nothing when the title is not a safe name.
std::optional<std::string> SafeJoin(const std::string& folder, const std::string& title);

// An entry as a listing found it: its path, and whether it was a plain file
// (or a link to one) when listed.
struct ListedEntry {
  std::string path;
  bool plain = false;
};

// The entries of one folder, listed once, for work that looks up many
// names in it: each look-up then gives what SafeJoin gives, without a search
// of the folder. Entries made meanwhile are noted with Add.
class FolderListing {
 public:
  explicit FolderListing(const std::string& folder);
  // The path of `title` in the folder: the entry of that name, else one
  // whose name equals it without regard to case, else the name joined to
  // the folder; nothing when the title is not a safe name.
  std::optional<std::string> Path(const std::string& title) const;
  // The folder holds an entry of that name, without regard to case.
  bool Has(const std::string& title) const;
  // The entry Path gives was a plain file (or a link to one) when listed.
  bool IsPlainFile(const std::string& title) const;
  // Path and IsPlainFile in one look.
  std::optional<ListedEntry> Entry(const std::string& title) const;
  void Add(const std::string& title);
  // The name the look-ups match `title` by: two titles with the same key
  // name the same entry.
  static std::string Key(const std::string& title);

 private:
  // The names alike without regard to case, kept together: every look-up
  // of a title touches only the share of its key, so that copies side by
  // side wait on each other only for names alike.
  struct Share {
    std::mutex lock;
    std::unordered_set<std::string> names;
    // The names of plain files, as listed.
    std::unordered_set<std::string> plain;
    // Each name in lower case, with the entry FindNoCase would pick for it:
    // of several of that name, the least.
    std::unordered_map<std::string, std::string> folded;
  };
  static constexpr std::size_t kShares = 16;
  Share& ShareOf(const std::string& key) const;
  // The path Path gives, with the share of the title's key held.
  std::optional<std::string> PathIn(const Share& share, const std::string& title, const std::string& key) const;
  static void AddTo(Share& share, const std::string& title, const std::string& key);

  std::string folder_;
  mutable std::array<Share, kShares> shares_;
};

}  // namespace gv
