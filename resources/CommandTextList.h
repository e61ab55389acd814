#pragma once
// Twenty texts a stage screen keeps for its command rows (captions or hover
// texts), indexed 1 to 20: read back trimmed, stored as given. Memory only.
#include <cstdint>
#include <string>

namespace gv {

class CommandTextList {
 public:
  static constexpr std::int16_t Count = 20;
  // Raises 9 outside 1 to 20.
  std::string At(std::int16_t index) const;
  void Set(std::int16_t index, const std::string& value);

 private:
  std::string texts_[Count];
};

}  // namespace gv
