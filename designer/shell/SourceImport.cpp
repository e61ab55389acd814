/*
 * Runs a window's import checks. Each refusal is worded from the ImportWording that the object
 * holds by reference, so the wording must outlive the object. The usual order is ChooseFile, then
 * ReadPicture, then CheckSize or CheckFieldPicture. Any nothing or false that comes back has
 * already been shown to the user.
 */
#include "designer/shell/SourceImport.h"

#include "common/CWinG.h"
#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/ui/PictureBox.h"
#include "designer/shell/modEditor.h"
#include "platform/DialogService.h"
#include "platform/FileLookup.h"

namespace gv {

std::optional<std::string> SourceImport::ChooseFile(bool dropped, const std::string& given, const std::string& filter,
                                                    std::int32_t limit, std::string* lastName) const {
  std::string path;
  if (dropped) {
    path = TrimFixedString(given);
  } else {
    FileDialogRequest request;
    request.filter = filter;
    // The dialog opens in the project folder, or in the work folder when the trimmed project
    // folder is empty.
    request.folder = TrimFixedString(ProjectFolder).empty() ? WorkFolder : ProjectFolder;
    request.fileName = lastName ? *lastName : std::string();
    std::optional<std::string> chosen = Dialogs().OpenFile(request);
    if (!chosen) return std::nullopt;
    path = *chosen;
    // lastName changes only when a file is chosen in the dialog, never on a cancel or a drop.
    if (lastName) *lastName = path;
  }
  // A missing file gets its own message only; unlike a file that is too large, it does not get the
  // import failure as well.
  if (!FileExists(path)) {
    MsgBox(path + wording_.missingSource, mb::OkOnly, wording_.missingCaption);
    return std::nullopt;
  }
  // The length is read through ResolveNoCase, so a name that differs in letter case from the one
  // on disk is still measured; with a limit of 65536, a file of 70000 bytes shows two boxes.
  if (FileLength(ResolveNoCase(path)) > limit) {
    MsgBox(path + wording_.tooLargeEnd, mb::OkOnly, wording_.tooLargeCaption);
    Failed();
    return std::nullopt;
  }
  return path;
}

TrueColorImage SourceImport::ReadPicture(const std::string& path) {
  TrueColorImage picture;
  // Quiet: every import and preview says a refusal in its own words, once.
  if (auto found = FindNoCase(path)) PictureBox::ReadPicture(*found, picture, PictureBox::Refusal::Quiet);
  return picture;
}

bool SourceImport::CheckSize(const std::string& path, const TrueColorImage& picture, int width, int height) const {
  // Both sides must match exactly; a picture that is larger in one dimension is refused too.
  if (picture.Width() == width && picture.Height() == height) return true;
  MsgBox(path + wording_.badSizeEnd + "\r\n" + wording_.badSizeLead + std::to_string(width) + wording_.badSizeMiddle +
             std::to_string(height) + wording_.badSizeTail,
         mb::OkOnly, wording_.badSizeCaption);
  Failed();
  return false;
}

bool SourceImport::CheckFieldPicture(const std::string& path) const {
  if (SurfaceTakes(ResolveNoCase(path))) return true;
  MsgBox(path + wording_.notFieldPictureEnd, mb::OkOnly, wording_.badSizeCaption);
  Failed();
  return false;
}

void SourceImport::Failed(const std::string& description) const {
  // When failureNamesError is false, the description is ignored even when one is given.
  std::string text = wording_.failureNamesError ? description + "\r\n" + wording_.importFailedText
                                                : wording_.importFailedText;
  MsgBox(text, mb::OkOnly, wording_.importFailedCaption);
}

void SourceImport::PictureUnreadable(const std::string& path, const std::string& description) const {
  // With no lead set, the failure falls back to Failed, which passes the description on.
  if (wording_.unreadablePicture.empty()) {
    Failed(description);
    return;
  }
  MsgBox(wording_.unreadablePicture + "\r\n" + path + " 을 불러올 수 없습니다.", mb::OkOnly, wording_.badSizeCaption);
}

}  // namespace gv
