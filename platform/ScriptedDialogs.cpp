/*
 * A test dialog service that installs itself, records every dialog in shown_ and answers each from
 * the queue of its kind. Construction and destruction keep a chain of installed services, so that
 * an unanswered message box reaches a service that is not scripted.
 */
#include "platform/ScriptedDialogs.h"

namespace gv {

ScriptedDialogs::ScriptedDialogs() : previous_(&Dialogs()) {
  // A scripted service made while another lives (a fixture's, replaced)
  // hands on to what that one hands on to, which outlives them both.
  if (auto* scripted = dynamic_cast<ScriptedDialogs*>(previous_)) previous_ = scripted->previous_;
  SetDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs() {
  // Puts back the earlier service only while this one is still installed, so a scripted service
  // replaced by another does not undo that one.
  if (&Dialogs() == this) SetDialogs(previous_);
}

std::vector<std::string> ScriptedDialogs::Messages() const {
  std::vector<std::string> out;
  for (const auto& s : shown_)
    if (s.kind == "msgbox") out.push_back(s.text);
  return out;
}

int ScriptedDialogs::MsgBox(const std::string& text, int style, const std::string& title) {
  shown_.push_back({"msgbox", text, title, style, {}, {}});
  // A queued answer comes before the default-button mode, which comes before handing the box on.
  if (!msgAnswers_.empty()) {
    int a = msgAnswers_.front();
    msgAnswers_.pop_front();
    return a;
  }
  if (defaultMsgAnswers_) return DefaultAnswer(style);
  return previous_->MsgBox(text, style, title);
}

std::optional<std::string> ScriptedDialogs::InputBox(const std::string& prompt, const std::string& title,
                                                     const std::string& defaultText) {
  shown_.push_back({"input", prompt, title, 0, defaultText, {}});
  // An empty queue answers nullopt, the cancelled dialog.
  if (textAnswers_.empty()) return std::nullopt;
  auto a = textAnswers_.front();
  textAnswers_.pop_front();
  return a;
}

std::optional<std::string> ScriptedDialogs::OpenFile(const FileDialogRequest& request) {
  shown_.push_back({"open", request.title, request.title, 0, {}, request});
  if (fileAnswers_.empty()) return std::nullopt;
  auto a = fileAnswers_.front();
  fileAnswers_.pop_front();
  return a;
}

std::optional<std::string> ScriptedDialogs::SaveFile(const FileDialogRequest& request) {
  shown_.push_back({"save", request.title, request.title, 0, {}, request});
  if (fileAnswers_.empty()) return std::nullopt;
  auto a = fileAnswers_.front();
  fileAnswers_.pop_front();
  return a;
}

std::optional<std::uint32_t> ScriptedDialogs::PickColor(std::uint32_t) {
  shown_.push_back({"color", "", "", 0, {}, {}});
  if (colorAnswers_.empty()) return std::nullopt;
  auto a = colorAnswers_.front();
  colorAnswers_.pop_front();
  return a;
}

}  // namespace gv
