#pragma once
// The dialog service of the programs: Qt message boxes and dialogs.
#include "platform/DialogService.h"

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

}  // namespace gv
