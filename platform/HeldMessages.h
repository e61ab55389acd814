#pragma once
// While it lives, the message boxes of whatever runs are held instead of
// shown: their texts are kept, each answered with its default button, and
// every other dialog is cancelled. For a step that has nobody to show a
// message to, or whose failure the caller words itself.
#include <string>

#include "platform/DialogService.h"

namespace gv {

class HeldMessages : public DialogService {
 public:
  HeldMessages();            // installs itself
  ~HeldMessages() override;  // puts back the service it replaced
  HeldMessages(const HeldMessages&) = delete;
  HeldMessages& operator=(const HeldMessages&) = delete;

  // The texts held so far, each followed by a line break.
  const std::string& Texts() const { return texts_; }

  int MsgBox(const std::string& text, int style, const std::string& title) override;
  std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                      const std::string& defaultText) override;
  std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
  std::optional<std::uint32_t> PickColor(std::uint32_t initial) override;

 private:
  DialogService* previous_;
  std::string texts_;
};

}  // namespace gv
