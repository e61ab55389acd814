#pragma once
// Moments inside a save, reached from a test: the program defines the C
// library's link, linkat, rename, renameat, renameat2, unlink, unlinkat,
// fsync, fdatasync, close and flock itself, so every call of the code under
// test passes here on its way to the library's own. A test acts just before
// a file is linked, unlinked or synced, or just after one is renamed (a
// child process keeps the hooks of the test that forked it), makes a close
// report a failure, makes flock refuse as a file system without locks
// does, or makes renameat2 refuse its flags as a network file system does. Linked only into the test programs that use it (see
// tests/CMakeLists.txt).
#include <functional>
#include <string>

namespace gvtest {

// `hook(to)` runs before each link whose new name is `to`; none after Clear.
void BeforeEachLink(std::function<void(const std::string& to)> hook);
// `hook(from, to)` runs before each rename, and after each one that
// succeeded.
void BeforeEachRename(std::function<void(const std::string& from, const std::string& to)> hook);
void AfterEachRename(std::function<void(const std::string& from, const std::string& to)> hook);
// `hook(path)` runs before each unlink of `path`, on the thread that makes it.
void BeforeEachUnlink(std::function<void(const std::string& path)> hook);
// `hook(fd)` runs before each fsync or fdatasync of the descriptor `fd`, on
// the thread that makes it.
void BeforeEachSync(std::function<void(int fd)> hook);
// `hook(fd)` runs before each close of the descriptor `fd`; a result other
// than 0 is the errno the close then reports, as a file system that failed
// to write the file's bytes does (the descriptor is closed all the same).
void OnEachClose(std::function<int(int fd)> hook);
// flock fails with ENOLCK, as where the file system takes no locks.
void RefuseFlock(bool refuse);
// renameat2 given any flag fails with EINVAL, as where the file system
// takes none (a network or 9p one).
void RefuseRenameFlags(bool refuse);
// Removes the hooks and lets flock and renameat2's flags work again.
void ClearFileCallHooks();

// The hooks set for the lifetime of a test's scope.
struct FileCallHooksCleared {
  ~FileCallHooksCleared() { ClearFileCallHooks(); }
};

}  // namespace gvtest
