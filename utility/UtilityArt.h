#pragma once
// The look of the list utility and the episode starter: their fonts, and the
// small pictures drawn here since no artwork ships with them.
#include <QFont>
#include <QIcon>
#include <QPixmap>

#include "utility/frmOption.h"

class QLineEdit;
class QPlainTextEdit;

namespace gv {

// The windows' 9-point font: the old name asked for (by default "굴림" or
// "ＭＳ Ｐゴシック"), then the fonts the system has for the language.
QFont UtilityFont(UtilityLanguage language, const QString& family = {});

// A read-only text box that wraps its lines and is no tab stop, on the
// button face or on white.
enum class BoxFace { Button, White };
void MakeReadOnlyBox(QPlainTextEdit* box, BoxFace face);
void MakeReadOnlyBox(QLineEdit* box, BoxFace face);
// The colour of a box's text.
void SetBoxTextColor(QPlainTextEdit* box, const QColor& color);

// The 32 x 32 program icons.
QIcon RegistProgramIcon();
QIcon Add1ProgramIcon();
// The 13 x 13 picture of the switch between the two lists.
QPixmap ScenarioTypePicture();
// The starter's 500 x 56 banner.
QPixmap SeriesBanner();
// The 64 x 64 portrait of episode 1 to 5's hero.
QPixmap HeroPortrait(int episode);

}  // namespace gv
