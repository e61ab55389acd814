#pragma once
// What the publishing pages and the preview windows share: text at the
// window toolkit's edge, event handlers that never pass an exception on,
// the designer's message boxes and the system beep.
#include <QString>
#include <functional>
#include <string>

#include "platform/DialogService.h"

namespace gv {

inline QString Q(const std::string& text) { return QString::fromStdString(text); }
inline std::string S(const QString& text) { return text.toStdString(); }

// Runs an event handler; whatever it throws is shown in a message box.
void HandleEvent(const std::function<void()>& handler);
// A message box captioned with the designer's title unless a caption is given.
int Say(const std::string& text, int style = mb::OkOnly, const std::string& caption = "");
void Beep();

}  // namespace gv
