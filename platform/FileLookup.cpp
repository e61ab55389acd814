/*
 * Finds record names in folders whatever their ASCII letter case. FindNoCase walks a path part by
 * part, keeping parts that exist and matching missing ones through the shared FolderNameCache.
 * SafeJoin first rejects titles that are not plain names. FolderListing lists a folder once into
 * sixteen locked shares chosen by the folded name, so a look-up locks only its key's share.
 */
#include "platform/FileLookup.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/FolderNameCache.h"

namespace fs = std::filesystem;

namespace gv {
namespace {

// Bytes of non-ASCII characters pass unchanged, so "Ä" and "ä" stay different.
char FoldedChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool Exists(const fs::path& p) {
  std::error_code ec;
  // A dangling link still exists here; any error counts as absent.
  return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

// The entry of `folder` named `name` without regard to case.
std::optional<fs::path> MatchIn(const fs::path& folder, const std::string& name) {
  const std::optional<std::string> n = FolderNameCache::Shared().Match(folder.string(), name);
  if (!n) return std::nullopt;
  // While the first part of a relative path is matched, built is empty, which the cache reads as
  // the current folder.
  return folder.empty() ? fs::path(*n) : folder / *n;
}

}  // namespace

bool EqualNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldedChar(x) == FoldedChar(y); });
}

std::string FoldCase(std::string name) {
  for (char& c : name) c = FoldedChar(c);
  return name;
}

std::optional<std::string> FindNoCase(const std::string& path) {
  if (path.empty()) return std::nullopt;
  fs::path p(path);
  // An existing path comes back as given, even when differently cased entries exist beside it.
  if (Exists(p)) return path;
  // Rebuild the path part by part, matching each missing part without case.
  fs::path built;
  bool first = true;
  // Example: for "/home/u/Docs/READ.txt" with "docs" and "Read.TXT" on disk, "/home/u" exists,
  // "Docs" matches "docs", then "READ.txt" matches "Read.TXT".
  for (const auto& part : p) {
    std::string s = part.string();
    if (first && p.has_root_directory() && s == "/") {
      built = part;
      first = false;
      continue;
    }
    first = false;
    // A trailing slash yields an empty last part, skipped here.
    if (s.empty()) continue;
    fs::path next = built / part;
    if (Exists(next) || s == "." || s == "..") {
      built = next;
      continue;
    }
    auto m = MatchIn(built, s);
    // Any part without a match, file or folder, ends the search with nothing.
    if (!m) return std::nullopt;
    built = *m;
  }
  return built.string();
}

std::string ResolveNoCase(const std::string& path) {
  auto found = FindNoCase(path);
  // An unmatched path stays as given, so a file yet to be made still gets one.
  return found ? *found : path;
}

bool IsSafeTitle(const std::string& title) {
  if (title.empty() || title == "." || title == "..") return false;
  // The length of three keeps the NUL, which a plain literal would end at.
  return title.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::optional<std::string> SafeJoin(const std::string& folder, const std::string& title) {
  if (!IsSafeTitle(title)) return std::nullopt;
  std::string joined = folder;
  // An empty folder gives the bare title, relative to the current folder.
  if (!joined.empty() && joined.back() != '/' && joined.back() != '\\') joined += '/';
  joined += title;
  return ResolveNoCase(joined);
}

FolderListing::FolderListing(const std::string& folder) : folder_(ResolveNoCase(folder)) {
  // Read entry by entry, without a path made for each.
  if (DIR* d = ::opendir(folder_.empty() ? "." : folder_.c_str())) {
    // A folder that cannot be opened leaves every share empty; look-ups then join titles
    // unchecked.
    while (const dirent* entry = ::readdir(d)) {
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      const std::string key = FoldCase(name);
      Share& share = ShareOf(key);
      AddTo(share, name, key);
      // The type comes with the listing; only a link, or a system that
      // does not give it, is looked at further.
      bool plain = entry->d_type == DT_REG;
      if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
        struct stat st {};
        // Flags of zero follow a link, so one to a plain file counts and a dangling one does not.
        plain = ::fstatat(::dirfd(d), entry->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
      }
      if (plain) share.plain.insert(name);
    }
    ::closedir(d);
  }
  // The separator comes after listing so titles append directly; Entry strips folder_.size() back
  // off.
  if (!folder_.empty() && folder_.back() != '/' && folder_.back() != '\\') folder_ += '/';
}

FolderListing::Share& FolderListing::ShareOf(const std::string& key) const {
  // Every case variant of a name folds to one key and so lands in one share.
  return shares_[std::hash<std::string>{}(key) % kShares];
}

std::optional<std::string> FolderListing::Path(const std::string& title) const {
  const std::string key = FoldCase(title);
  Share& share = ShareOf(key);
  const std::lock_guard<std::mutex> hold(share.lock);
  return PathIn(share, title, key);
}

std::optional<std::string> FolderListing::PathIn(const Share& share, const std::string& title,
                                                 const std::string& key) const {
  if (!IsSafeTitle(title)) return std::nullopt;
  // An exact name wins; with "a.TXT" and "A.txt" listed, "a.txt" gives "A.txt", the least in byte
  // order.
  if (share.names.count(title)) return folder_ + title;
  const auto match = share.folded.find(key);
  return folder_ + (match != share.folded.end() ? match->second : title);
}

bool FolderListing::Has(const std::string& title) const {
  const std::string key = FoldCase(title);
  Share& share = ShareOf(key);
  const std::lock_guard<std::mutex> hold(share.lock);
  return share.names.count(title) || share.folded.count(key);
}

bool FolderListing::IsPlainFile(const std::string& title) const {
  const std::optional<ListedEntry> entry = Entry(title);
  return entry && entry->plain;
}

std::optional<ListedEntry> FolderListing::Entry(const std::string& title) const {
  const std::string key = FoldCase(title);
  Share& share = ShareOf(key);
  const std::lock_guard<std::mutex> hold(share.lock);
  std::optional<std::string> path = PathIn(share, title, key);
  if (!path) return std::nullopt;
  // The entry found has the title's key, and so is in its share.
  const bool plain = share.plain.count(path->substr(folder_.size())) > 0;
  return ListedEntry{std::move(*path), plain};
}

void FolderListing::Add(const std::string& title) {
  const std::string key = FoldCase(title);
  Share& share = ShareOf(key);
  const std::lock_guard<std::mutex> hold(share.lock);
  AddTo(share, title, key);
}

std::string FolderListing::Key(const std::string& title) { return FoldCase(title); }

void FolderListing::AddTo(Share& share, const std::string& title, const std::string& key) {
  share.names.insert(title);
  const auto [entry, added] = share.folded.emplace(key, title);
  // Keeping the least name makes the choice independent of listing order, as FindNoCase's is.
  if (!added && title < entry->second) entry->second = title;
}

}  // namespace gv
