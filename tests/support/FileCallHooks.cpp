/*
 * Intercepts the C library's link, rename, unlink, sync, close and flock calls so that a test can
 * act at those moments or make them fail. Each wrapper looks up the library's own function once,
 * runs whatever hook or refusal a gvtest setter has installed, and then calls through. The hooks
 * and flags are process-wide globals shared by the setters and the wrappers. A thread-local flag
 * lets a hook's own file calls bypass the hooks. errno is saved around hooks and path building, so
 * the caller sees only the library's own errno.
 */
#include "support/FileCallHooks.h"

#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <string>

namespace {

// An empty std::function means no hook is set, and each wrapper tests for that before doing any
// extra work.
std::function<void(const std::string&)> g_beforeLink, g_beforeUnlink;
std::function<void(int)> g_beforeSync;
std::function<int(int)> g_onClose;
std::function<void(const std::string&, const std::string&)> g_beforeRename, g_afterRename;
// These are atomic because flock and renameat2 read them on whichever thread makes the call.
std::atomic<bool> g_refuseFlock{false}, g_refuseRenameFlags{false};
// A hook's own calls pass straight through.
thread_local bool t_inHook = false;

template <typename Function>
Function Library(const char* name) {
  // RTLD_NEXT finds the next definition after this object, which is the library's own, so the
  // wrapper does not call itself.
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

template <typename Hook, typename... Names>
void Run(const Hook& hook, const Names*... names) {
  // The fold skips the hook when any name is null, so no std::string is ever built from a null
  // pointer.
  if (!hook || t_inHook || ((names == nullptr) || ...)) return;
  // The hook may change errno, so the caller's errno is restored after it runs.
  const int saved = errno;
  t_inHook = true;
  hook(names...);
  t_inHook = false;
  errno = saved;
}

// The full path of `name` taken relative to the folder open as `folder`,
// as a hook is given it whichever call the code made.
std::string PathAt(int folder, const char* name) {
  // A name relative to a folder fd becomes the folder's path plus the name. For example, with fd 5
  // open on /tmp/a and the name "b", readlink of "/proc/self/fd/5" gives "/tmp/a", and the result
  // is "/tmp/a/b".
  if (folder == AT_FDCWD || name[0] == '/') return name;
  char link[64], target[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", folder);
  // readlink does not add a terminator, so its length n builds the string; on failure the name is
  // returned as given.
  const ssize_t n = ::readlink(link, target, sizeof target - 1);
  if (n <= 0) return name;
  return std::string(target, static_cast<std::size_t>(n)) + "/" + name;
}

// Runs the sync hook, if any, for `fd`.
void BeforeSync(int fd) {
  if (!g_beforeSync || t_inHook) return;
  const int saved = errno;
  t_inHook = true;
  g_beforeSync(fd);
  t_inHook = false;
  errno = saved;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int link(const char* from, const char* to) noexcept {
  // Because this is a static local, dlsym runs only on the first call.
  static const auto library = Library<int (*)(const char*, const char*)>("link");
  Run(g_beforeLink, to);
  return library(from, to);
}

__attribute__((visibility("default"))) int linkat(int fromFolder, const char* from, int toFolder, const char* to,
                                                  int flags) noexcept {
  static const auto library = Library<int (*)(int, const char*, int, const char*, int)>("linkat");
  // The path is built only when a link hook exists, and readlink may set errno, so errno is
  // restored before the hook runs.
  if (g_beforeLink) {
    const int saved = errno;
    const std::string toPath = PathAt(toFolder, to);
    errno = saved;
    Run(g_beforeLink, toPath.c_str());
  }
  return library(fromFolder, from, toFolder, to, flags);
}

__attribute__((visibility("default"))) int rename(const char* from, const char* to) noexcept {
  static const auto library = Library<int (*)(const char*, const char*)>("rename");
  Run(g_beforeRename, from, to);
  const int result = library(from, to);
  // The after-hook runs only when the library's rename returned 0.
  if (result == 0) Run(g_afterRename, from, to);
  return result;
}

__attribute__((visibility("default"))) int renameat(int fromFolder, const char* from, int toFolder,
                                                    const char* to) noexcept {
  static const auto library = Library<int (*)(int, const char*, int, const char*)>("renameat");
  // With neither rename hook set, the call passes straight through without resolving paths.
  if (!g_beforeRename && !g_afterRename) return library(fromFolder, from, toFolder, to);
  const int saved = errno;
  const std::string fromPath = PathAt(fromFolder, from), toPath = PathAt(toFolder, to);
  errno = saved;
  Run(g_beforeRename, fromPath.c_str(), toPath.c_str());
  const int result = library(fromFolder, from, toFolder, to);
  if (result == 0) Run(g_afterRename, fromPath.c_str(), toPath.c_str());
  return result;
}

__attribute__((visibility("default"))) int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                                                     unsigned int flags) noexcept {
  static const auto library = Library<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
  // The refusal comes before any hook or library call; flags of 0 still go through.
  if (g_refuseRenameFlags && flags != 0) {
    errno = EINVAL;
    return -1;
  }
  if (!g_beforeRename && !g_afterRename) return library(fromFolder, from, toFolder, to, flags);
  const int saved = errno;
  const std::string fromPath = PathAt(fromFolder, from), toPath = PathAt(toFolder, to);
  errno = saved;
  Run(g_beforeRename, fromPath.c_str(), toPath.c_str());
  const int result = library(fromFolder, from, toFolder, to, flags);
  if (result == 0) Run(g_afterRename, fromPath.c_str(), toPath.c_str());
  return result;
}

__attribute__((visibility("default"))) int unlink(const char* path) noexcept {
  static const auto library = Library<int (*)(const char*)>("unlink");
  Run(g_beforeUnlink, path);
  return library(path);
}

__attribute__((visibility("default"))) int unlinkat(int folder, const char* name, int flags) noexcept {
  static const auto library = Library<int (*)(int, const char*, int)>("unlinkat");
  if (g_beforeUnlink) {
    const int saved = errno;
    const std::string path = PathAt(folder, name);
    errno = saved;
    Run(g_beforeUnlink, path.c_str());
  }
  return library(folder, name, flags);
}

__attribute__((visibility("default"))) int fsync(int fd) {
  static const auto library = Library<int (*)(int)>("fsync");
  BeforeSync(fd);
  return library(fd);
}

__attribute__((visibility("default"))) int fdatasync(int fd) {
  static const auto library = Library<int (*)(int)>("fdatasync");
  BeforeSync(fd);
  return library(fd);
}

__attribute__((visibility("default"))) int close(int fd) {
  static const auto library = Library<int (*)(int)>("close");
  // Inside a hook, close goes straight to the library, so a hook that closes descriptors does not
  // run itself again.
  if (!g_onClose || t_inHook) return library(fd);
  const int saved = errno;
  t_inHook = true;
  const int fails = g_onClose(fd);
  t_inHook = false;
  errno = saved;
  const int result = library(fd);
  // The library's failure wins, with its own errno. For example, if the hook returns EIO and the
  // library returns 0, the wrapper returns -1 with errno set to EIO.
  if (result != 0 || fails == 0) return result;
  errno = fails;
  return -1;
}

__attribute__((visibility("default"))) int flock(int fd, int operation) noexcept {
  static const auto library = Library<int (*)(int, int)>("flock");
  // The lock is never asked of the library while refusal is on.
  if (g_refuseFlock) {
    errno = ENOLCK;
    return -1;
  }
  return library(fd, operation);
}

}  // extern "C"

namespace gvtest {

// Each setter replaces the previous hook, and passing an empty function removes it.
void BeforeEachLink(std::function<void(const std::string& to)> hook) { g_beforeLink = std::move(hook); }

void BeforeEachRename(std::function<void(const std::string& from, const std::string& to)> hook) {
  g_beforeRename = std::move(hook);
}

void AfterEachRename(std::function<void(const std::string& from, const std::string& to)> hook) {
  g_afterRename = std::move(hook);
}

void BeforeEachUnlink(std::function<void(const std::string& path)> hook) { g_beforeUnlink = std::move(hook); }

void BeforeEachSync(std::function<void(int fd)> hook) { g_beforeSync = std::move(hook); }

void OnEachClose(std::function<int(int fd)> hook) { g_onClose = std::move(hook); }

void RefuseFlock(bool refuse) { g_refuseFlock = refuse; }

void RefuseRenameFlags(bool refuse) { g_refuseRenameFlags = refuse; }

// Empties every hook and turns both refusals off.
void ClearFileCallHooks() {
  g_beforeLink = g_beforeUnlink = nullptr;
  g_beforeSync = nullptr;
  g_onClose = nullptr;
  g_beforeRename = g_afterRename = nullptr;
  g_refuseFlock = false;
  g_refuseRenameFlags = false;
}

}  // namespace gvtest
