#pragma once
// What the tests of replaced files and replaced sets of files look at: the
// names and contents of a folder, and writers run as another process.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/AtomicFile.h"
#include "support/TempDir.h"

namespace gvtest {

inline int Replace(const std::string& path, const std::string& bytes) {
  return gv::ReplaceFileAtomically(path, bytes.data(), bytes.size());
}

inline mode_t ModeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// Every name in the folder but the ones given.
inline std::vector<std::string> Others(const std::string& folder, std::initializer_list<std::string> known) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    std::string name = e.path().filename().string();
    if (std::find(known.begin(), known.end(), name) == known.end()) names.push_back(name);
  }
  return names;
}

// A process id that no process holds any more.
inline pid_t EndedProcess() {
  pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

// `save` as the next run of the program makes it: in a process of its own,
// which has looked at no folder yet. 0 when it gave 0.
inline int InANewRun(const std::function<int()>& save) {
  const pid_t child = fork();
  if (child == 0) _exit(save() == 0 ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

using Files = std::map<std::string, std::string>;

// Every file of the folder and of its folders, by path within it.
inline Files Tree(const std::string& folder) {
  Files files;
  namespace fs = std::filesystem;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    files[fs::relative(e.path(), folder).string()] = e.is_regular_file() ? TempDir::Read(e.path().string()) : "/";
  return files;
}

inline void WriteIn(const std::string& folder, const std::string& name, const std::string& bytes) {
  ASSERT_EQ(Replace(folder + "/" + name, bytes), 0) << name;
}

inline bool IsUnit(const std::string& name) { return name.size() > 4 && name.substr(name.size() - 4) == ".unt"; }

}  // namespace gvtest
