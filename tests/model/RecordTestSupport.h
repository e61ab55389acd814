#pragma once
// Small helpers for the record tests: file bytes and CP949 text.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "common/RecordBlock.h"
#include "common/RunError.h"
#include "platform/Ansi.h"
#include "support/TempDir.h"

namespace gvtest {

inline std::string BytesOf(const gv::RecordBlock& block) {
  return std::string(block.Bytes().begin(), block.Bytes().end());
}

// `text` in the file's code page, blank-padded to `width`.
inline std::string Field(const std::string& utf8, std::size_t width) {
  std::string s = gv::ToAnsi(utf8);
  s.resize(width, ' ');
  return s;
}

// Writes `field` into `bytes` at `offset`.
inline void Put(std::string& bytes, std::size_t offset, const std::string& field) {
  bytes.replace(offset, field.size(), field);
}

// The number of the RunError that `f` raises; 0 when it raises none.
inline int ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const gv::RunError& e) {
    return e.Number();
  }
  return 0;
}

}  // namespace gvtest
