#pragma once
// The dialog service of tests: records what was shown and answers from a
// script. A message box the script has no answer for goes to the service
// installed before it (past any other scripted one, which may die first):
// the silent one gives its default button, and the window tests' own fails
// the test with the box's text. Any other dialog without an answer is
// cancelled.
#include <deque>
#include <string>
#include <vector>

#include "platform/DialogService.h"

namespace gv {

class ScriptedDialogs : public DialogService {
 public:
  struct Shown {
    std::string kind;   // "msgbox", "input", "open", "save", "color"
    std::string text;   // message or prompt, or the file dialog's title
    std::string title;
    int style = 0;
    std::string defaultText;      // an input box's default answer
    FileDialogRequest request;    // a file dialog's settings
  };

  ScriptedDialogs();   // installs itself
  ~ScriptedDialogs() override;  // puts the service before it back

  // Queue answers, consumed in order by the dialogs of the matching kind.
  void AnswerMsgBox(int answer) { msgAnswers_.push_back(answer); }
  void AnswerText(std::optional<std::string> text) { textAnswers_.push_back(std::move(text)); }
  void AnswerFile(std::optional<std::string> path) { fileAnswers_.push_back(std::move(path)); }
  void AnswerColor(std::optional<std::uint32_t> color) { colorAnswers_.push_back(color); }
  // From now on a message box with no queued answer takes its default
  // button here, still recorded, instead of going to the service installed
  // before. Only for a test whose subject is a person who presses the
  // default of whatever box comes up; anywhere else an unscripted box is a
  // fault of the test and must fail it.
  void AnswerEveryMsgBoxWithItsDefault() { defaultMsgAnswers_ = true; }

  const std::vector<Shown>& shown() const { return shown_; }
  // The texts of the message boxes shown so far.
  std::vector<std::string> Messages() const;
  void Clear() { shown_.clear(); }

  int MsgBox(const std::string& text, int style, const std::string& title) override;
  std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                      const std::string& defaultText) override;
  std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
  std::optional<std::uint32_t> PickColor(std::uint32_t initial) override;

 private:
  std::vector<Shown> shown_;
  std::deque<int> msgAnswers_;
  std::deque<std::optional<std::string>> textAnswers_;
  std::deque<std::optional<std::string>> fileAnswers_;
  std::deque<std::optional<std::uint32_t>> colorAnswers_;
  bool defaultMsgAnswers_ = false;
  DialogService* previous_ = nullptr;
};

}  // namespace gv
