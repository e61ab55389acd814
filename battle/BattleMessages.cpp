/*
 * Keeps the four story messages in a fixed array numbered from 1; every accessor checks the number
 * first, and texts and voices are stored cut or padded to their fixed lengths.
 */
#include "battle/BattleMessages.h"

#include "common/Arith.h"
#include "common/Functions.h"

namespace gv {

const BattleMessage& BattleMessages::At(std::int16_t index) const {
  CheckIndex(index, 1, Count);
  // Numbers 1 to 4 map to array slots 0 to 3.
  return messages_[static_cast<std::size_t>(index - 1)];
}

BattleMessage& BattleMessages::Slot(std::int16_t index) {
  // The writable counterpart of At, with the same check, so every setter refuses numbers outside 1
  // to 4.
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
