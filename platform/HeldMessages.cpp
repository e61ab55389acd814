/*
 * For as long as it lives, it takes the place of the current dialog service: message texts are
 * collected in texts_ and every other dialog comes back cancelled.
 */
#include "platform/HeldMessages.h"

namespace gv {

// The service it replaces is saved first, so nested holders must be destroyed in reverse order of
// creation.
HeldMessages::HeldMessages() : previous_(&Dialogs()) { SetDialogs(this); }

HeldMessages::~HeldMessages() { SetDialogs(previous_); }

int HeldMessages::MsgBox(const std::string& text, int style, const std::string&) {
  texts_ += text + "\n";
  // DefaultAnswer picks the answer from the style, so callers go on as if the default button had
  // been pressed.
  return DefaultAnswer(style);
}

std::optional<std::string> HeldMessages::InputBox(const std::string&, const std::string&, const std::string&) {
  return std::nullopt;
}

std::optional<std::string> HeldMessages::OpenFile(const FileDialogRequest&) { return std::nullopt; }

std::optional<std::string> HeldMessages::SaveFile(const FileDialogRequest&) { return std::nullopt; }

std::optional<std::uint32_t> HeldMessages::PickColor(std::uint32_t) { return std::nullopt; }

}  // namespace gv
