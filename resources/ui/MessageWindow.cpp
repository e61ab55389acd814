/*
 * Runs a message window's life on picture boxes. OpenMessageWindow lays the background's rectangle
 * into the window and shows it. RevealRows draws pictures into it in interlaced passes, and
 * PrintMessageLines types the text. CloseMessageWindow wipes the window by revealing the
 * background over it, then hides it. PlayMessageVoice stands apart from these and may be called
 * before them.
 */
#include "resources/ui/MessageWindow.h"

#include <algorithm>
#include <cstdint>

#include "common/Functions.h"
#include "common/ui/PictureBox.h"
#include "common/ui/PictureText.h"
#include "platform/FileLookup.h"
#include "resources/ResourceKind.h"
#include "resources/clsResMusic.h"

namespace gv {
namespace {

constexpr std::int32_t kOpenPause = 50, kStepPause = 25, kVoiceLeadIn = 1000;
// Colour value 0 is the one PTDC leaves undrawn when a reveal is masked.
constexpr std::uint32_t kTransparent = 0;  // black

}  // namespace

void OpenMessageWindow(PictureBox& background, PictureBox& window, std::int32_t x, std::int32_t y) {
  OpenPictureWindow(background, window, x, y, kMessageWindowWidth, kMessageWindowHeight);
}

void OpenPictureWindow(PictureBox& background, PictureBox& window, std::int32_t x, std::int32_t y,
                       std::int32_t width, std::int32_t height) {
  window.resize(width, height);
  window.SetBackColor(0);
  window.move(x, y);
  // The background is copied in before show, so the window's first paint already carries it.
  window.Image().Copy(background.Image(), x, y, width, height, 0, 0);
  window.show();
  window.Refresh();
  WaitMilliseconds(kOpenPause);
}

bool PlayMessageVoice(const std::string& folder, const std::string& voice, bool wait, PictureBox& background) {
  auto path = SafeJoin(folder, AddFileExtension(voice, ResourceExtension(ResourceKind::Sound)));
  // Returning here leaves the playing wave and the pointer untouched. Past this point the call
  // returns true, even when the file cannot be read.
  if (!path || !FileExists(*path)) return false;
  clsResMusic sound;
  const bool readable = sound.InputFile(*path);
  StopWave();
  WaitMilliseconds(kVoiceLeadIn);
  background.setCursor(Qt::WaitCursor);
  background.Refresh();
  // The hourglass is set before the play, so when `wait` is set it stays up for the whole sound.
  if (readable) PlayWave(sound.TempFilePath(), wait, false);
  background.unsetCursor();
  background.Refresh();
  return true;
}

void RevealRows(clsPictureFunctions& pictures, const TrueColorImage& source, std::int32_t srcX, std::int32_t srcY,
                PictureCanvas& target, std::int32_t destX, std::int32_t destY, std::int32_t width, std::int32_t height,
                bool masked, bool refreshEachPass) {
  // Each row falls in exactly one pass. For height 10 the passes draw rows 0, 4, 8, then 2, 6,
  // then 1, 5, 9, then 3, 7.
  for (std::int32_t offset : {0, 2, 1, 3}) {
    TrueColorImage& image = target.Image();
    for (std::int32_t row = offset; row < height; row += 4) {
      // Rows past the largest coordinate lie outside any picture.
      if (static_cast<std::int64_t>(std::max(srcY, destY)) + row > INT32_MAX) break;
      if (masked)
        pictures.PTDC(image, destX, destY + row, width, 1, source, srcX, srcY + row, kTransparent);
      else
        image.Copy(source, srcX, srcY + row, width, 1, destX, destY + row);
    }
    if (refreshEachPass) target.Refresh();
    WaitMilliseconds(kStepPause);
  }
  // This last refresh shows the result even when no pass refreshed.
  target.Refresh();
}

void PrintMessageLines(PictureBox& window, const MessageLines& lines, bool portrait, std::uint32_t foreColor,
                       std::uint32_t backColor) {
  window.SetFontSize(kMessageFontSize);
  // Line numbers and columns count from 1 for the layout helpers, while `lines` itself is indexed
  // from 0.
  for (int line = 1; line <= kMessageLineCount; ++line) {
    int column = 1;
    for (const std::string& character : lines[line - 1]) {
      PrintEdgeText(ToFullWidth(character), window, MessageCharacterLeft(column++, portrait), MessageLineTop(line),
                    foreColor, backColor);
      WaitMilliseconds(kStepPause);
      window.Refresh();
    }
  }
}

void CloseMessageWindow(clsPictureFunctions& pictures, PictureBox& background, PictureBox& window, std::int32_t x,
                        std::int32_t y, bool refreshEachPass) {
  RevealRows(pictures, background.Image(), x, y, window, 0, 0, kMessageWindowWidth, kMessageWindowHeight, false,
             refreshEachPass);
  window.hide();
  window.ClearPicture();
}

}  // namespace gv
