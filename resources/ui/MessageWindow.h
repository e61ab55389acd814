#pragma once
// The steps of a dialogue message window on picture boxes, shared by every
// screen that shows one: opening it over the background, revealing a
// picture into it row by row, printing its lines, and closing it. Their
// pauses are busy waits on the program clock: the window neither repaints
// nor reacts while it is drawn.
#include <cstdint>
#include <string>

#include "common/clsPictureFunctions.h"
#include "platform/PictureCanvas.h"
#include "resources/MessageLayout.h"

namespace gv {

class PictureBox;

// Makes `window` the 288 x 96 message window at (x, y) of its parent, filled
// with the background's rectangle at the same place, shows it and pauses 50 ms.
void OpenMessageWindow(PictureBox& background, PictureBox& window, std::int32_t x, std::int32_t y);
// The same for a window of any size.
void OpenPictureWindow(PictureBox& background, PictureBox& window, std::int32_t x, std::int32_t y,
                       std::int32_t width, std::int32_t height);

// Plays the sound resource `voice` (a title, extension "sde" added) of the
// folder after stopping any wave and a one-second lead-in, to its end when
// `wait`, under the hourglass pointer over `background`. False, with
// nothing done, when the file is not there or the title would reach
// outside the folder. A resource that cannot be read has said why; it keeps
// its lead-in and plays nothing.
bool PlayMessageVoice(const std::string& folder, const std::string& voice, bool wait, PictureBox& background);

// Copies the width x height rectangle at (srcX, srcY) of `source` to (destX,
// destY) of `target` one row at a time in four interlaced passes (rows 4k,
// then 4k + 2, 4k + 1, 4k + 3), with black transparent when `masked`. After
// each pass the target is refreshed when `refreshEachPass`, then a 25 ms
// pause; a refresh at the end.
void RevealRows(clsPictureFunctions& pictures, const TrueColorImage& source, std::int32_t srcX, std::int32_t srcY,
                PictureCanvas& target, std::int32_t destX, std::int32_t destY, std::int32_t width, std::int32_t height,
                bool masked, bool refreshEachPass);

// Prints the lines one character at a time in its full-width form, in
// `foreColor` with an edge in `backColor`, pausing 25 ms and refreshing the
// window after each.
void PrintMessageLines(PictureBox& window, const MessageLines& lines, bool portrait, std::uint32_t foreColor,
                       std::uint32_t backColor);

// Restores the window from the background at (x, y) in the same four passes
// (plain copies), then hides it and clears its picture.
void CloseMessageWindow(clsPictureFunctions& pictures, PictureBox& background, PictureBox& window, std::int32_t x,
                        std::int32_t y, bool refreshEachPass);

}  // namespace gv
