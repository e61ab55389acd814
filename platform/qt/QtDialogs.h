#pragma once
// The dialog service of the programs: Qt message boxes and dialogs. Their
// buttons and captions are the toolkit's own, in the language the program
// installed (InstallProgramLanguage).
#include <memory>
#include <utility>
#include <vector>

#include "platform/DialogService.h"

class QFileDialog;
class QMessageBox;
class QPushButton;

namespace gv {

class QtDialogs : public DialogService {
 public:
  int MsgBox(const std::string& text, int style, const std::string& title) override;
  std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                      const std::string& defaultText) override;
  std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
  std::optional<std::uint32_t> PickColor(std::uint32_t initial) override;
};

// "Bitmap (*.bmp)|*.bmp|All|*.*" to Qt's "Bitmap (*.bmp);;All (*.*)".
std::string ToQtFilter(const std::string& filter);
// The extension a name typed without one gets: that of the first pattern of
// the filter's first entry ("비트맵 파일 (*.bmp)|*.bmp": "bmp"); none for "*.*".
std::string DefaultSuffixOf(const std::string& filter);

// The question a save dialog asks before it names an existing file, in the
// toolkit's words and the program's language: its text about the file
// `fileName`, and its caption, which is the save dialog's own.
std::string OverwriteQuestion(const std::string& fileName);
std::string SaveDialogCaption();

// The message box of `style` made ready, not shown: caption, text, icon,
// and its buttons with the answer each gives, the default one set.
std::vector<std::pair<QPushButton*, int>> SetUpMessageBox(QMessageBox& box, const std::string& text, int style,
                                                          const std::string& title);
// The open (or save) dialog of a request made ready, not shown.
std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogRequest& request, bool save);

}  // namespace gv
