/*
 * Builds the about box's caption, title block, user line, font and icon from the designer's title
 * and version constants, then hands them to AboutBox when it is constructed.
 */
#include "designer/shell/frmAboutGorvDesign.h"

#include "designer/shell/DesignerArt.h"
#include "designer/shell/appEditor.h"

namespace gv {
namespace {

AboutTexts DesignTexts(QWidget* owner) {
  const std::string title = kDesignerTitle;
  AboutTexts t;
  t.Caption = title + "의 버전 정보";
  t.TitleBlock = title + "\n" + VersionLine(kDesignerMajor, kDesignerMinor, kDesignerRevision) +
                 "\n\nVantorra 만들기\nCopyright (C) 2000 Talvenmoor. All rights reserved.\n"
                 "Published by Norva. Copyright (C) 2000 Norva. All rights reserved.\n";
  t.UserLine = "사용자 \n\n";
  t.Font = DesignerFont();
  // The main window's icon, as the box has always shown.
  t.Icon = owner && !owner->windowIcon().isNull() ? owner->windowIcon() : DesignerIcon();
  return t;
}

}  // namespace

frmAboutGorvDesign::frmAboutGorvDesign(QWidget* owner) : AboutBox(DesignTexts(owner), owner) {}

}  // namespace gv
