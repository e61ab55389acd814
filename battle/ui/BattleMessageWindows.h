#pragma once
// The battle field's message windows on the battle screen's picture boxes:
// the story message of the current slot (speaker's face, three lines of
// text, a voice) before the battle, and the one-line banner naming the
// action being carried out. Windows open over the field picture and appear
// and go in four interlaced passes with 25 ms pauses, busy waits that let
// no input through. Each returns true.
#include <cstdint>
#include <string>

namespace gv {

class PictureBox;
class clsGorvBattleField;

// Shows message CurrentMessage in aMessagePicControl over the field picture
// aBGPicControl: at (188, 156) with the frame "gorvfk2.rg" when the speaker
// stands higher than 1, else at (4, 4) with "gorvfk1.rg" (from aUnitFolder;
// a missing frame beeps and the window goes without). The frame is loaded
// into aWindowPicControl, the speaker's face into aFacePicControl. A voice
// (aUnitFolder's sound resource) plays after a second's pause; a voice
// alone is heard to its end. Sets NextMessage when the message needs no
// click: nothing to show, a voice alone, or no text and its voice missing.
// aFade shows every reveal pass; aPageNum and aTempFolder are not read.
bool DrawMessage(clsGorvBattleField& field, PictureBox& aBGPicControl, PictureBox& aWindowPicControl,
                 PictureBox& aFacePicControl, PictureBox& aMessagePicControl, const std::string& aUnitFolder,
                 bool aFade, std::int16_t aPageNum, const std::string& aTempFolder, std::uint32_t aForeColor,
                 std::uint32_t aBackColor);
// Dissolves the message window back into the field picture, hides it and
// clears it and the frame holder.
bool EraseMessage(clsGorvBattleField& field, PictureBox& aBGPicControl, PictureBox& aWindowPicControl,
                  PictureBox& aMessagePicControl, bool aFade);

// Opens the 400 x 32 banner at (40, 16) with the frame held in
// aWindowPicControl and writes the trimmed aMessage centred in it, at most
// 20 characters in their full-width forms with a shadow.
bool DrawBattleMessage(clsGorvBattleField& field, PictureBox& aBGPicControl, PictureBox& aWindowPicControl,
                       PictureBox& aMessagePicControl, const std::string& aMessage, std::uint32_t aForeColor,
                       std::uint32_t aBackColor);
// Lays the field picture back over the banner (black of the field
// transparent), hides and clears it. aWindowPicControl is not read.
bool EraseBattleMessage(clsGorvBattleField& field, PictureBox& aBGPicControl, PictureBox& aWindowPicControl,
                        PictureBox& aMessagePicControl);

}  // namespace gv
