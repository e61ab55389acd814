#pragma once
// The message window of a picture stage's page: DrawMessage shows page
// CurrentPage (its voice, its window with the portrait, its text) and
// EraseMessage takes the window away again. Both work on the picture boxes
// of the picture stage screen and raise 9 for a page outside 1 to 64 before
// they change anything.
#include <cstdint>
#include <string>

#include "resources/clsResPictureStage.h"

namespace gv {

class PictureBox;

// aBGPicControl holds the screen's background; the top left 288 x 96 of
// aWindowPicControl the window picture and the top left 56 x 64 of
// aFacePicControl the portrait (black is transparent in both);
// aMessagePicControl is the window itself. Voice and unit files are looked
// for in aUnitFolder (the scenario's folder), by safe titles only. With
// aFade every reveal pass is shown as it is drawn. aPageNum and aTempFolder
// are taken for the callers' sake and not read. Sets NextPage when the page
// needs no click: it holds nothing, its voice is missing, or it is a voice
// alone (played to its end). Always true.
bool DrawMessage(clsResPictureStage& stage, PictureBox& aBGPicControl, PictureBox& aWindowPicControl,
                 PictureBox& aFacePicControl, PictureBox& aMessagePicControl, const std::string& aUnitFolder,
                 bool aFade, std::int16_t aPageNum, const std::string& aTempFolder, std::uint32_t aForeColor,
                 std::uint32_t aBackColor);

// Restores the page's window area from the background in four passes, then
// hides the window. aWindowPicControl is not read. Always true.
bool EraseMessage(clsResPictureStage& stage, PictureBox& aBGPicControl, PictureBox& aWindowPicControl,
                  PictureBox& aMessagePicControl, bool aFade);

}  // namespace gv
