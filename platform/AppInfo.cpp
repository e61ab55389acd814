/*
 * Holds the program's process-wide folders, title and language in function-local statics, each
 * reached only through its slot function and so built on first use. The setters overwrite those
 * slots, and the getters return copies.
 */
#include "platform/AppInfo.h"

#include <filesystem>
#include <system_error>

namespace gv {
namespace {

std::string& PathSlot() {
  static std::string path = [] {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // When the executable's link cannot be read, the current folder stands in; if that fails too,
    // the path is empty.
    if (ec) return std::filesystem::current_path(ec).string();
    return exe.parent_path().string();
  }();
  return path;
}

const std::string& StartSlot() {
  static const std::string folder = [] {
    std::error_code ec;
    return std::filesystem::current_path(ec).string();
  }();
  return folder;
}

// Taken while the program loads, before its start-up changes the current folder.
[[maybe_unused]] const std::string& kStartFolderTaken = StartSlot();

std::string& TitleSlot() {
  static std::string title;
  return title;
}

AppLanguage& LanguageSlot() {
  static AppLanguage language = AppLanguage::Korean;
  return language;
}

}  // namespace

std::string AppPath() { return PathSlot(); }

void SetAppPath(const std::string& folder) {
  std::string f = folder;
  while (f.size() > 1 && (f.back() == '/' || f.back() == '\\')) f.pop_back();
  PathSlot() = f;
}

std::string StartFolder() { return StartSlot(); }

bool IsAbsolutePath(const std::string& path) {
  // Leading blanks are skipped, so " /x" counts as absolute, while an empty or all-blank path does
  // not.
  std::size_t first = path.find_first_not_of(' ');
  return first != std::string::npos && path[first] == '/';
}

std::string AbsolutePath(const std::string& path, const std::string& base) {
  if (path.empty() || IsAbsolutePath(path)) return path;
  // The joined path is normalised, so base "/a/b" with "../c" gives "/a/c".
  return (std::filesystem::path(base) / path).lexically_normal().string();
}

std::string AppTitle() { return TitleSlot(); }

void SetAppTitle(const std::string& title) { TitleSlot() = title; }

AppLanguage GetAppLanguage() { return LanguageSlot(); }

void SetAppLanguage(AppLanguage language) { LanguageSlot() = language; }

}  // namespace gv
