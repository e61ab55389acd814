#include "resources/ui/PictureStageDrawing.h"

#include <optional>

#include "common/Functions.h"
#include "common/ui/PictureBox.h"
#include "platform/FileLookup.h"
#include "resources/MessageLayout.h"
#include "resources/ResourceKind.h"
#include "resources/clsResUnit.h"
#include "resources/ui/MessageWindow.h"

namespace gv {
namespace {

// The file of a title inside the scenario folder; nothing for a title that
// would reach outside it or a file that is not there.
std::optional<std::string> ExistingFileIn(const std::string& folder, const std::string& name) {
  auto path = SafeJoin(folder, name);
  if (!path || !FileExists(*path)) return std::nullopt;
  return path;
}

// Loads the speaker's picture (its unit's picture companion) into the face
// box, which takes its size; a missing or unreadable unit, or a missing
// picture, leaves the box as it was.
void LoadPortrait(const std::string& folder, const std::string& unit, PictureBox& face) {
  auto path = ExistingFileIn(folder, unit + "." + ResourceExtension(ResourceKind::Unit));
  if (!path) return;
  clsResUnit speaker;
  if (speaker.InputFile(*path)) face.LoadPictureSized(speaker.TempFilePath());
}

}  // namespace

bool DrawMessage(clsResPictureStage& stage, PictureBox& aBGPicControl, PictureBox& aWindowPicControl,
                 PictureBox& aFacePicControl, PictureBox& aMessagePicControl, const std::string& aUnitFolder,
                 bool aFade, std::int16_t /*aPageNum*/, const std::string& /*aTempFolder*/, std::uint32_t aForeColor,
                 std::uint32_t aBackColor) {
  const std::int16_t page = stage.CurrentPage;
  const std::string text = stage.PageText(page);
  const std::string voice = stage.PageVoice(page);
  const std::string unit = stage.PageUnit(page);
  const std::int32_t x = stage.PagePositionX(page), y = stage.PagePositionY(page);

  aMessagePicControl.hide();
  if (text.empty() && voice.empty()) {
    stage.NextPage = true;
    return true;
  }
  const std::string folder = TrimFixedString(aUnitFolder);
  // A voice alone is heard to its end; a missing voice needs no click either.
  if (!voice.empty() && (!PlayMessageVoice(folder, voice, text.empty(), aBGPicControl) || text.empty())) stage.NextPage = true;
  if (text.empty()) return true;

  // A named speaker keeps the portrait's place even when the unit is missing.
  const bool portrait = !unit.empty();
  if (portrait) LoadPortrait(folder, unit, aFacePicControl);
  OpenMessageWindow(aBGPicControl, aMessagePicControl, x, y);
  clsPictureFunctions& pictures = stage.cPicBG();
  RevealRows(pictures, aWindowPicControl.Image(), 0, 0, aMessagePicControl, 0, 0, kMessageWindowWidth,
             kMessageWindowHeight, true, aFade);
  if (portrait)
    RevealRows(pictures, aFacePicControl.Image(), 0, 0, aMessagePicControl, kPortraitLeft, kPortraitTop, kPortraitWidth,
               kPortraitHeight, true, aFade);
  PrintMessageLines(aMessagePicControl, BreakMessageText(text, portrait), portrait, aForeColor, aBackColor);
  return true;
}

bool EraseMessage(clsResPictureStage& stage, PictureBox& aBGPicControl, PictureBox& /*aWindowPicControl*/,
                  PictureBox& aMessagePicControl, bool aFade) {
  const std::int16_t page = stage.CurrentPage;
  const std::int32_t x = stage.PagePositionX(page), y = stage.PagePositionY(page);
  CloseMessageWindow(stage.cPicBG(), aBGPicControl, aMessagePicControl, x, y, aFade);
  return true;
}

}  // namespace gv
