#pragma once
// The story messages of a battle stage: up to four lines of dialogue, each
// spoken by a member of either party, with an optional recorded voice. The
// scene flow fills them when the battle scene starts; the battle screens
// show them one at a time before the battle.
#include <array>
#include <cstdint>
#include <string>

namespace gv {

struct BattleMessage {
  std::uint8_t unitNumber = 0;  // the speaker's member number; 0 = no message
  bool isEnemy = false;         // the speaker belongs to the enemy party
  bool noImage = false;         // kept with the message; the drawing does not read it
  std::string text;             // 64 characters, blank padded; ";" breaks a line
  std::string voice;            // 32 characters, blank padded: a sound resource title
};

class BattleMessages {
 public:
  static constexpr std::int16_t Count = 4;
  static constexpr int TextLength = 64, VoiceLength = 32;

  // Message 1 to 4; another number raises 9.
  const BattleMessage& At(std::int16_t index) const;
  // Texts are cut or padded with blanks to their length in characters.
  void SetText(std::int16_t index, const std::string& text);
  void SetVoice(std::int16_t index, const std::string& voice);
  void SetUnitNumber(std::int16_t index, std::uint8_t member);
  void SetIsEnemy(std::int16_t index, bool value);
  void SetNoImage(std::int16_t index, bool value);

 private:
  BattleMessage& Slot(std::int16_t index);

  std::array<BattleMessage, Count> messages_;
};

// What the message window shows of a message whose speaker is present.
struct StoryMessage {
  std::string text, voice;  // trimmed; at least one is not empty
  std::int16_t height = 0;  // of the speaker's cell; 0 off the field
  std::string facePath;     // the speaker unit's picture; empty for no face
};

}  // namespace gv
