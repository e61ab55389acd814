#pragma once
// Saves killed at moments spread over the time a save takes: a child process
// saves two versions in turn, again and again, until it is killed, and the
// test then looks at what the kill left.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace gvtest {

// `save(version)` saves version 0 or 1. It runs once here, which times the
// kills, and then in each round's child with 1, 0, 1 and so on; `look(round)`
// runs after each kill. Even rounds kill at moments spread over about four
// saves from the child's start; odd rounds wait for the child's first whole
// save and kill within the next one, so some kills fall during a save and
// some after a whole one however slow the machine is.
inline void KillSavesAtSpreadMoments(int rounds, const std::function<void(int version)>& save,
                                     const std::function<void(int round)>& look) {
  const auto started = std::chrono::steady_clock::now();
  save(0);
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
  // A child starts its first save late, after its copy of this process.
  const long spread = 4 * took.count() + 5000;
  const long within = took.count() / 2 + 1;
  for (int round = 0; round < rounds; ++round) {
    int saved[2];
    ASSERT_EQ(pipe(saved), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(saved[0]);
      for (int k = 1;; ++k) {
        save(k % 2);
        if (write(saved[1], "s", 1) != 1) _exit(1);
      }
    }
    close(saved[1]);
    if (round % 2) {
      pollfd first{saved[0], POLLIN, 0};
      char byte = 0;
      const bool told = poll(&first, 1, 60000) == 1 && read(saved[0], &byte, 1) == 1;
      EXPECT_TRUE(told) << "round " << round << ": the child's first save never ended";
      std::this_thread::sleep_for(std::chrono::microseconds((round * 7919L) % within));
    } else {
      std::this_thread::sleep_for(std::chrono::microseconds(100 + (round * 7919L) % spread));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(saved[0]);
    look(round);
    if (::testing::Test::HasFatalFailure()) return;
  }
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
