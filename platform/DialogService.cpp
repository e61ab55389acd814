/*
 * Chooses the dialog service in use: a silent one unless SetDialogs installed another. Also works
 * out the answer a message box's default button gives, and the free MsgBox goes through whichever
 * service is current.
 */
#include "platform/DialogService.h"

#include "platform/AppInfo.h"

namespace gv {

int DefaultAnswer(int style) {
  int buttons = style & 7;
  // Style 3 + 256 (YesNoCancel with DefaultButton2) picks answers[3][1], which is No;
  // DefaultButton3 wins when both flags are set.
  int which = (style & mb::DefaultButton3) ? 2 : (style & mb::DefaultButton2) ? 1 : 0;
  // Sets with fewer than three buttons repeat their last answer, so a default past the end gives
  // that button.
  static const int answers[6][3] = {{mb::Ok, mb::Ok, mb::Ok},
                                    {mb::Ok, mb::Cancel, mb::Cancel},
                                    {mb::Abort, mb::Retry, mb::Ignore},
                                    {mb::Yes, mb::No, mb::Cancel},
                                    {mb::Yes, mb::No, mb::No},
                                    {mb::Retry, mb::Cancel, mb::Cancel}};
  // Values 6 and 7 of the low three bits have no row and answer Ok.
  return buttons < 6 ? answers[buttons][which] : mb::Ok;
}

namespace {

class SilentDialogs : public DialogService {
 public:
  int MsgBox(const std::string&, int style, const std::string&) override { return DefaultAnswer(style); }
  std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> OpenFile(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFile(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::uint32_t> PickColor(std::uint32_t) override { return std::nullopt; }
};

DialogService* g_service = nullptr;

}  // namespace

DialogService& Dialogs() {
  static SilentDialogs silent;
  return g_service ? *g_service : silent;
}

void SetDialogs(DialogService* service) { g_service = service; }

int MsgBox(const std::string& text, int style, const std::string& title) {
  return Dialogs().MsgBox(text, style, title.empty() ? AppTitle() : title);
}

}  // namespace gv
