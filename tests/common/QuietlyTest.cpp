// The one way a step's error is passed over: what the step did before the
// error stays, the caller learns whether it ran through, and only errors
// are swallowed.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "common/Quietly.h"
#include "common/RunError.h"

using namespace gv;

TEST(Quietly, AStepThatRunsThroughSaysSoAndOneThatGivesATruthValuePassesItOn) {
  int done = 0;
  EXPECT_TRUE(Quietly([&] { ++done; }));
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(Quietly([] { return true; }));
  EXPECT_FALSE(Quietly([] { return false; }));
  // A value that is not a bool is read as a truth value.
  EXPECT_TRUE(Quietly([] { return 7; }));
  EXPECT_FALSE(Quietly([]() -> const char* { return nullptr; }));
}

TEST(Quietly, EveryErrorEndsTheStepWhereItWasRaisedAndReadsAsFalse) {
  struct Case {
    const char* name;
    void (*raise)();
  } const cases[] = {
      {"overflow", [] { RaiseOverflow(); }},
      {"subscript", [] { RaiseSubscript(); }},
      {"run-time error 91", [] { throw RunError(err::ObjectNotSet); }},
      {"out of range", [] { throw std::out_of_range("bar"); }},
      {"out of memory", [] { throw std::bad_alloc(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int before = 0, after = 0;
    EXPECT_FALSE(Quietly([&] {
      ++before;
      c.raise();
      ++after;
    }));
    EXPECT_EQ(before, 1) << "what the step did before the error stays done";
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(Quietly([&] {
      c.raise();
      return true;
    }));
  }
}

// An exception that is no error is control flow (a cancelled choice, say):
// it goes on to the caller that waits for it.
TEST(Quietly, WhatIsNoErrorPassesOn) {
  struct Cancelled {};
  EXPECT_THROW(Quietly([] { throw Cancelled{}; }), Cancelled);
  EXPECT_THROW(Quietly([] { throw 5; }), int);
}
