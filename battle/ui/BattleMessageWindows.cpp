/*
 * Draws and erases two kinds of window over the field picture: the story message that the field
 * prepares, with an optional face, frame and voice, and a one-line banner written one character at
 * a time. Each draw hides the message box and places it over the background. It then reveals a
 * frame image into the box with RevealRows on the field's picture functions, and only then writes
 * the text. Each erase reveals the background back over the box and clears it. EraseMessage reads
 * the box's position, so it must follow the DrawMessage that placed it.
 */
#include "battle/ui/BattleMessageWindows.h"

#include <QApplication>

#include "battle/clsGorvBattleField.h"
#include "common/Functions.h"
#include "common/ui/PictureBox.h"
#include "common/ui/PictureText.h"
#include "platform/FileLookup.h"
#include "resources/MessageLayout.h"
#include "resources/ui/MessageWindow.h"

namespace gv {
namespace {

// Top-left corner of the message window: the low pair for a speaker at height 1 or less, the high
// pair above that.
constexpr std::int32_t kLowLeft = 4, kLowTop = 4, kHighLeft = 188, kHighTop = 156;
constexpr std::int32_t kBannerLeft = 40, kBannerTop = 16, kBannerWidth = 400, kBannerHeight = 32;
// The banner's characters sit 18 pixels apart, with a 25 ms pause after each one; 20 characters
// take about 500 ms.
constexpr std::int32_t kBannerCharacters = 20, kBannerStep = 18, kBannerTextTop = 8, kStepPause = 25;
constexpr double kBannerFontSize = 12;

}  // namespace

bool DrawMessage(clsGorvBattleField& field, PictureBox& aBGPicControl, PictureBox& aWindowPicControl,
                 PictureBox& aFacePicControl, PictureBox& aMessagePicControl, const std::string& aUnitFolder,
                 bool aFade, std::int16_t /*aPageNum*/, const std::string& /*aTempFolder*/, std::uint32_t aForeColor,
                 std::uint32_t aBackColor) {
  aMessagePicControl.hide();
  // An empty result returns at once and leaves NextMessage untouched here.
  const std::optional<StoryMessage> message = field.PrepareMessage();
  if (!message) return true;
  const std::string folder = TrimFixedString(aUnitFolder);
  // The voice player is told whether the message has any text, so a voice with nothing to read can
  // be handled apart.
  if (!message->voice.empty()) PlayMessageVoice(folder, message->voice, message->text.empty(), aBGPicControl);
  // A voice alone, heard or missing, waits for no click on a window never shown.
  if (message->text.empty()) {
    field.NextMessage = true;
    return true;
  }

  // For example, height 2 gives (188, 156) and the second frame file, while height 0 or 1 gives
  // (4, 4).
  const bool high = message->height > 1;
  const std::int32_t x = high ? kHighLeft : kLowLeft, y = high ? kHighTop : kLowTop;
  const bool portrait = !message->facePath.empty();
  // A face or frame whose file is gone leaves its place to the field, not
  // to what its holder held before; its passes still take their time.
  const bool face = portrait && ShowPictureFile(aFacePicControl, message->facePath, true);
  // When SafeJoin yields no path, the empty string makes the load fail, so the frame counts as
  // missing and beeps.
  const auto framePath = SafeJoin(folder, high ? "gorvfk2.rg" : "gorvfk1.rg");
  const bool frame = ShowPictureFile(aWindowPicControl, framePath.value_or(""), true);
  if (!frame) QApplication::beep();
  const TrueColorImage nothing;

  // The box is placed before any reveal, because RevealRows draws into it at its new spot.
  OpenMessageWindow(aBGPicControl, aMessagePicControl, x, y);
  clsPictureFunctions& pictures = field.cPicBG();
  // The frame is revealed over the whole window first and the portrait after it, so the face lands
  // on top of the frame.
  RevealRows(pictures, frame ? aWindowPicControl.Image() : nothing, 0, 0, aMessagePicControl, 0, 0,
             kMessageWindowWidth, kMessageWindowHeight, true, aFade);
  if (portrait)
    RevealRows(pictures, face ? aFacePicControl.Image() : nothing, 0, 0, aMessagePicControl, kPortraitLeft,
               kPortraitTop, kPortraitWidth, kPortraitHeight, true, aFade);
  // BreakMessageText is told whether a portrait is shown, since the portrait shares the window
  // with the text.
  PrintMessageLines(aMessagePicControl, BreakMessageText(message->text, portrait), portrait, aForeColor, aBackColor);
  return true;
}

bool EraseMessage(clsGorvBattleField& field, PictureBox& aBGPicControl, PictureBox& aWindowPicControl,
                  PictureBox& aMessagePicControl, bool aFade) {
  // The position comes from the box itself, where OpenMessageWindow put it.
  CloseMessageWindow(field.cPicBG(), aBGPicControl, aMessagePicControl, aMessagePicControl.x(),
                     aMessagePicControl.y(), aFade);
  // Only the frame holder is cleared; the face box keeps its picture.
  aWindowPicControl.ClearPicture();
  return true;
}

bool DrawBattleMessage(clsGorvBattleField& field, PictureBox& aBGPicControl, PictureBox& aWindowPicControl,
                       PictureBox& aMessagePicControl, const std::string& aMessage, std::uint32_t aForeColor,
                       std::uint32_t aBackColor) {
  aMessagePicControl.hide();
  OpenPictureWindow(aBGPicControl, aMessagePicControl, kBannerLeft, kBannerTop, kBannerWidth, kBannerHeight);
  // The banner frame is whatever aWindowPicControl already holds; nothing is loaded here.
  RevealRows(field.cPicBG(), aWindowPicControl.Image(), 0, 0, aMessagePicControl, 0, 0, kBannerWidth, kBannerHeight,
             true, true);
  aMessagePicControl.SetFontSize(kBannerFontSize);
  const std::string text = TrimFixedString(aMessage);
  // Centred as the whole text, of which 20 characters show.
  const std::int32_t n = CharacterCount(text);
  // CharAt counts from 1, and an empty result means the text ran out before 20 characters.
  for (std::int16_t j = 1; j <= kBannerCharacters; ++j) {
    const std::string character = CharAt(text, j);
    if (character.empty()) break;
    // Each character steps 18 pixels right of the one before, so the third starts 36 pixels right
    // of the first.
    PrintShadowText(ToFullWidth(character), aMessagePicControl, CentredLeft(kBannerWidth, kBannerStep, n) + kBannerStep * (j - 1),
                    kBannerTextTop, aForeColor, aBackColor);
    WaitMilliseconds(kStepPause);
    // The refresh after each pause makes the characters appear one by one, not all at the end.
    aMessagePicControl.Refresh();
  }
  return true;
}

bool EraseBattleMessage(clsGorvBattleField& field, PictureBox& aBGPicControl, PictureBox& /*aWindowPicControl*/,
                        PictureBox& aMessagePicControl) {
  // The background is copied from the banner's own position, at the banner's full size, onto the
  // box.
  RevealRows(field.cPicBG(), aBGPicControl.Image(), aMessagePicControl.x(), aMessagePicControl.y(), aMessagePicControl,
             0, 0, kBannerWidth, kBannerHeight, true, true);
  // The box is hidden only after the reveal, so the dissolve is seen.
  aMessagePicControl.hide();
  aMessagePicControl.ClearPicture();
  return true;
}

}  // namespace gv
