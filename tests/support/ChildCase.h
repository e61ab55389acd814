#pragma once
// A case of a test run in a child process of the test program, with a sound
// server of its own to do with as the case says (stop it, kill it): the
// child runs the one disabled test `test`, the environment variable
// `variable` naming the case. It has a process group of its own, so that
// one that hangs is ended whole, its server included, a stopped one too.
#include <gtest/gtest.h>

#include <string>

namespace gvtest {

struct ChildEnd {
  bool ended = false;   // within its time; otherwise it was killed
  bool normal = false;  // it exited, not killed by a signal
  int code = -1;        // its exit code
  std::string said;     // all it wrote
};

ChildEnd RunCaseInChild(const std::string& test, const std::string& variable, const std::string& name, int ms);

// That the child ended within its time, by itself, and passed its case;
// with all it wrote when not.
::testing::AssertionResult Passed(const ChildEnd& end);

}  // namespace gvtest
