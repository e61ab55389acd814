#pragma once
// Saves killed at moments spread over the time a save takes: a child process
// saves two versions in turn, again and again, until it is killed, and the
// test then looks at what the kill left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <sched.h>
#include <string>
#include <thread>
#include <vector>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace gvtest {

// A child process: `worker` is the one to kill, `reap` the one to wait for.
struct Child {
  pid_t worker = -1;
  pid_t reap = -1;
};

// A child running `body`, which never returns (it ends with _exit or a kill).
inline Child StartChild(const std::function<void()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    body();
    _exit(0);
  }
  return {child, child};
}

namespace detail {

inline bool WriteWhole(const char* path, const std::string& text) {
  const int fd = open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool whole = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(fd);
  return whole;
}

}  // namespace detail

// A child running `body` as process 1 of a new process namespace, as every
// program started in a container runs: each such child has the number 1,
// which is always alive. An ordinary user makes the namespace inside a user
// namespace of its own, in which it is still itself to the file system.
// Where the machine makes no namespace, no child runs and `why` says why.
inline Child StartAsProcessOne(const std::function<void()>& body, std::string& why) {
  why.clear();
  int told[2];
  if (pipe(told) != 0) {
    why = std::string("pipe: ") + std::strerror(errno);
    return {};
  }
  const uid_t uid = geteuid();
  const gid_t gid = getegid();
  const pid_t middle = fork();
  if (middle < 0) {
    why = std::string("fork: ") + std::strerror(errno);
    return {};
  }
  if (middle == 0) {
    close(told[0]);
    // Single-threaded here, as a new user namespace requires.
    auto fail = [&](const char* step) {
      const std::string reason = std::string(step) + ": " + std::strerror(errno);
      const pid_t none = -1;
      if (write(told[1], &none, sizeof none) > 0 && write(told[1], reason.data(), reason.size()) > 0) _exit(2);
      _exit(2);
    };
    if (uid != 0) {
      if (unshare(CLONE_NEWUSER) != 0) fail("a user namespace");
      if (!detail::WriteWhole("/proc/self/setgroups", "deny") ||
          !detail::WriteWhole("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
          !detail::WriteWhole("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
        fail("the user namespace's map");
    }
    if (unshare(CLONE_NEWPID) != 0) fail("a process namespace");
    const pid_t one = fork();
    if (one < 0) fail("its first process");
    if (one == 0) {
      close(told[1]);
      body();
      _exit(0);
    }
    if (write(told[1], &one, sizeof one) != sizeof one) _exit(2);
    close(told[1]);
    int status = 0;
    waitpid(one, &status, 0);
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  }
  close(told[1]);
  pid_t one = -1;
  if (read(told[0], &one, sizeof one) != sizeof one) one = -1;
  if (one < 0) {
    char reason[256] = {};
    const ssize_t got = read(told[0], reason, sizeof reason - 1);
    why = got > 0 ? std::string(reason, static_cast<std::size_t>(got)) : "no process namespace";
    close(told[0]);
    waitpid(middle, nullptr, 0);
    return {};
  }
  close(told[0]);
  return {one, middle};
}

// Why this machine cannot run a process as process 1 of a new namespace;
// empty when it can.
inline std::string NoProcessNamespace() {
  std::string why;
  const Child probe = StartAsProcessOne([] { _exit(getpid() == 1 ? 0 : 3); }, why);
  if (probe.reap < 0) return why;
  int status = 0;
  waitpid(probe.reap, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : "its first process is not number 1";
}

// Runs `step` as process 1 of a new process namespace and waits for it;
// true when it ended by giving true.
inline bool RunAsProcessOne(const std::function<bool()>& step) {
  std::string why;
  const Child one = StartAsProcessOne([&] { _exit(step() ? 0 : 1); }, why);
  if (one.reap < 0) return false;
  int status = 0;
  waitpid(one.reap, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// `save(version)` saves version 0 or 1. It runs once here, which times the
// kills, and then in each round's child with 1, 0, 1 and so on; `look(round)`
// runs after each kill. Even rounds kill at moments spread over about four
// saves from the child's start; odd rounds wait for the child's first whole
// save and kill within the next one, so some kills fall during a save and
// some after a whole one however slow the machine is. `start` starts the
// child (StartChild when not given).
inline void KillSavesAtSpreadMoments(
    int rounds, const std::function<void(int version)>& save, const std::function<void(int round)>& look,
    const std::function<Child(const std::function<void()>& body)>& start = StartChild) {
  const auto started = std::chrono::steady_clock::now();
  save(0);
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
  // A child starts its first save late, after its copy of this process.
  const long spread = 4 * took.count() + 5000;
  const long within = took.count() / 2 + 1;
  for (int round = 0; round < rounds; ++round) {
    int saved[2];
    ASSERT_EQ(pipe(saved), 0);
    const Child child = start([&] {
      close(saved[0]);
      for (int k = 1;; ++k) {
        save(k % 2);
        if (write(saved[1], "s", 1) != 1) _exit(1);
      }
    });
    close(saved[1]);
    ASSERT_GE(child.worker, 0);
    if (round % 2) {
      pollfd first{saved[0], POLLIN, 0};
      char byte = 0;
      const bool told = poll(&first, 1, 60000) == 1 && read(saved[0], &byte, 1) == 1;
      EXPECT_TRUE(told) << "round " << round << ": the child's first save never ended";
      std::this_thread::sleep_for(std::chrono::microseconds((round * 7919L) % within));
    } else {
      std::this_thread::sleep_for(std::chrono::microseconds(100 + (round * 7919L) % spread));
    }
    kill(child.worker, SIGKILL);
    waitpid(child.reap, nullptr, 0);
    close(saved[0]);
    look(round);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// The same with the killed writer and the reader that recovers what it left
// both process 1 of a new process namespace, as two runs in a container
// are: each round's `recover(round)` runs so after the kill, and `look(round)`
// then here, reading the files as they are without recovering them. A test
// first skips where NoProcessNamespace says why it must.
inline void KillSavesAsProcessOne(int rounds, const std::function<void(int version)>& save,
                                  const std::function<void(int round)>& recover,
                                  const std::function<void(int round)>& look) {
  KillSavesAtSpreadMoments(
      rounds, save,
      [&](int round) {
        ASSERT_TRUE(RunAsProcessOne([&] {
          recover(round);
          return true;
        })) << "round " << round << ": the reader did not end well";
        look(round);
      },
      [](const std::function<void()>& body) {
        std::string why;
        const Child one = StartAsProcessOne(body, why);
        EXPECT_GE(one.worker, 0) << why;
        return one;
      });
}

// Either of the two: after each kill `recover(round)` reads what the kill
// left as the programs read it, here or, with `asProcessOne`, as process 1
// of a new namespace; then `look(round)` here.
inline void KillSaves(int rounds, bool asProcessOne, const std::function<void(int version)>& save,
                      const std::function<void(int round)>& recover, const std::function<void(int round)>& look) {
  if (asProcessOne) {
    KillSavesAsProcessOne(rounds, save, recover, look);
    return;
  }
  KillSavesAtSpreadMoments(rounds, save, [&](int round) {
    recover(round);
    look(round);
  });
}

using FileContents = std::map<std::string, std::string>;

// The names whose files differ between the two sets, or are in one only.
inline std::vector<std::string> DifferingNames(const FileContents& a, const FileContents& b) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : a)
    if (!b.count(name) || b.at(name) != bytes) names.push_back(name);
  for (const auto& entry : b)
    if (!a.count(entry.first)) names.push_back(entry.first);
  return names;
}

// Which of the two versions the folder's `files` are, 0 or 1, or -1 for a
// mix; `mix` then names, of the files the versions differ in, those that
// hold version 0 ("0:"), version 1 ("1:") or neither ("?:").
inline int WhichVersion(const FileContents& files, const FileContents (&versions)[2], std::string& mix) {
  for (int v = 0; v < 2; ++v)
    if (files == versions[v]) return v;
  FileContents names = versions[0];
  names.insert(versions[1].begin(), versions[1].end());
  names.insert(files.begin(), files.end());
  mix.clear();
  for (const auto& entry : names) {
    const std::string& name = entry.first;
    auto in = [&](const FileContents& set) { return set.count(name) ? set.at(name) : std::string("\x01none"); };
    if (in(versions[0]) == in(versions[1]) && in(files) == in(versions[0])) continue;
    mix += in(files) == in(versions[0]) ? " 0:" : in(files) == in(versions[1]) ? " 1:" : " ?:";
    mix += name;
  }
  return -1;
}

}  // namespace gvtest
