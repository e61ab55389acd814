#pragma once
// What the publishing pages and the preview windows share: text at the
// window toolkit's edge, the designer's message boxes and the system beep.
#include <QString>
#include <string>

#include "platform/DialogService.h"

namespace gv {

inline QString Q(const std::string& text) { return QString::fromStdString(text); }
inline std::string S(const QString& text) { return text.toStdString(); }

// A message box captioned with the designer's title unless a caption is given.
int Say(const std::string& text, int style = mb::OkOnly, const std::string& caption = "");
void Beep();

}  // namespace gv
