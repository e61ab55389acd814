#include "battle/BattleMessages.h"

#include "common/Arith.h"

namespace gv {

std::string FixedCharacters(const std::string& text, int length) {
  std::string out;
  int characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // A character starts at every byte that does not continue one.
    if ((byte & 0xC0) != 0x80 && ++characters > length) break;
    out += text[i];
  }
  if (characters < length) out.append(static_cast<std::size_t>(length - characters), ' ');
  return out;
}

const BattleMessage& BattleMessages::At(std::int16_t index) const {
  CheckIndex(index, 1, Count);
  return messages_[static_cast<std::size_t>(index - 1)];
}

BattleMessage& BattleMessages::Slot(std::int16_t index) {
  CheckIndex(index, 1, Count);
  return messages_[static_cast<std::size_t>(index - 1)];
}

void BattleMessages::SetText(std::int16_t index, const std::string& text) {
  Slot(index).text = FixedCharacters(text, TextLength);
}

void BattleMessages::SetVoice(std::int16_t index, const std::string& voice) {
  Slot(index).voice = FixedCharacters(voice, VoiceLength);
}

void BattleMessages::SetUnitNumber(std::int16_t index, std::uint8_t member) { Slot(index).unitNumber = member; }

void BattleMessages::SetIsEnemy(std::int16_t index, bool value) { Slot(index).isEnemy = value; }

void BattleMessages::SetNoImage(std::int16_t index, bool value) { Slot(index).noImage = value; }

}  // namespace gv
