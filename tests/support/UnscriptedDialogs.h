#pragma once
// The dialog service every window test starts with: a message box no test
// scripted fails the test at once with its text and takes its default
// button, instead of waiting on a real modal window nobody will close. The
// other dialogs go to the window system's, which the tests drive while they
// are up. ScriptedDialogs hands its unanswered boxes to this one.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/DialogService.h"

namespace gvtest {

class UnscriptedDialogs : public gv::DialogService {
 public:
  // `windows`: the window system's dialogs, for all but the message box.
  explicit UnscriptedDialogs(gv::DialogService& windows) : windows_(windows) {}

  int MsgBox(const std::string& text, int style, const std::string& title) override;
  std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                      const std::string& defaultText) override {
    return windows_.InputBox(prompt, title, defaultText);
  }
  std::optional<std::string> OpenFile(const gv::FileDialogRequest& request) override {
    return windows_.OpenFile(request);
  }
  std::optional<std::string> SaveFile(const gv::FileDialogRequest& request) override {
    return windows_.SaveFile(request);
  }
  std::optional<std::uint32_t> PickColor(std::uint32_t initial) override { return windows_.PickColor(initial); }

 private:
  gv::DialogService& windows_;
};

}  // namespace gvtest
