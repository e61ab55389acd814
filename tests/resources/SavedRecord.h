#pragma once
// The record of a resource object as it would write it now.
#include <gtest/gtest.h>

#include <string>

#include "resources/clsResBase.h"
#include "support/TempDir.h"

namespace gvtest {

inline std::string SavedRecord(const gv::clsResBase& r, const TempDir& dir) {
  std::string p = dir.File("saved.bin");
  EXPECT_TRUE(r.OutputFile(p));
  return TempDir::Read(p);
}

}  // namespace gvtest
