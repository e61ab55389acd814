/*
 * Gives range-checked access to twenty stored texts. Index 1 maps to slot 0; a read returns the
 * text trimmed, and a write stores the value unchanged.
 */
#include "resources/CommandTextList.h"

#include "common/Arith.h"
#include "common/Functions.h"

namespace gv {

std::string CommandTextList::At(std::int16_t index) const {
  CheckIndex(index, 1, Count);
  return TrimFixedString(texts_[index - 1]);
}

void CommandTextList::Set(std::int16_t index, const std::string& value) {
  CheckIndex(index, 1, Count);
  texts_[index - 1] = value;
}

}  // namespace gv
