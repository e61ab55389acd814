#pragma once
// A call that must raise the run-time error `number`.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/RunError.h"

namespace gvtest {

inline void ExpectRunError(int number, const std::function<void()>& call, const std::string& what) {
  try {
    call();
    ADD_FAILURE() << what << ": no error";
  } catch (const gv::RunError& e) {
    EXPECT_EQ(e.Number(), number) << what;
  }
}

}  // namespace gvtest
