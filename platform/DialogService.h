#pragma once
// Every modal dialog the system shows goes through this service: the programs
// install the window implementation, tests install ScriptedDialogs so that no
// test ever waits on a modal window.
#include <cstdint>
#include <optional>
#include <string>

namespace gv {

// Message box styles and answers, with the values the programs have always used.
namespace mb {
constexpr int OkOnly = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5;
constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
constexpr int DefaultButton2 = 256, DefaultButton3 = 512;
constexpr int Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
}  // namespace mb

struct FileDialogRequest {
  std::string title;
  std::string filter;       // "Bitmap (*.bmp)|*.bmp|All (*.*)|*.*"
  std::string folder;       // initial folder
  std::string fileName;     // initial file name
  bool confirmOverwrite = true;  // a save dialog asks before naming an existing file
};

class DialogService {
 public:
  virtual ~DialogService() = default;
  // Returns one of the mb answers.
  virtual int MsgBox(const std::string& text, int style, const std::string& title) = 0;
  // The typed text, or nothing when cancelled.
  virtual std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                              const std::string& defaultText) = 0;
  // The chosen path, or nothing when cancelled.
  virtual std::optional<std::string> OpenFile(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> SaveFile(const FileDialogRequest& request) = 0;
  // The chosen packed colour (R + G*256 + B*65536), or nothing when cancelled.
  virtual std::optional<std::uint32_t> PickColor(std::uint32_t initial) = 0;
};

// The installed service. Until a program or test installs one, a silent
// service answers every message box with its default button and cancels
// every other dialog.
DialogService& Dialogs();
// Installs `service` (not owned); nullptr restores the silent one.
void SetDialogs(DialogService* service);

// The answer a box of `style` gives when its default button is pressed.
int DefaultAnswer(int style);

// MsgBox with the program's title when `title` is empty.
int MsgBox(const std::string& text, int style = mb::OkOnly, const std::string& title = "");

}  // namespace gv
