/*
 * Builds the AboutTexts for the list utility's about box in Korean: a caption, a title block with
 * the version, a user line with no name after it, a fixed-pitch Korean font and the utility's
 * painted icon. The constructor passes them straight to AboutBox.
 */
#include "utility/frmAboutGorvRegister.h"

#include "utility/UtilityArt.h"
#include "utility/modUtility.h"

namespace gv {
namespace {

AboutTexts RegisterTexts() {
  const std::string title = kRegistTitle;
  AboutTexts t;
  t.Caption = title + "의 버전 정보";
  t.TitleBlock = title + "\n" + VersionLine(kRegistVersion.Major, kRegistVersion.Minor, kRegistVersion.Revision) +
                 "\n\nVantorra 만들기\nCopyright (C) 2000 Talvenmoor. All rights reserved.\n"
                 "Published by Norva. Copyright (C) 2000 Norva. All rights reserved.\n";
  // Unlike the starter's box, no computer name follows the label.
  t.UserLine = "사용자 \n\n";
  // The 체 ending makes UtilityFont fall back to NanumGothicCoding.
  t.Font = UtilityFont(UtilityLanguage::Korean, QString::fromUtf8("굴림체"));
  // The list window's own icon, so the image is not left empty.
  t.Icon = RegistProgramIcon();
  return t;
}

}  // namespace

frmAboutGorvRegister::frmAboutGorvRegister(QWidget* parent) : AboutBox(RegisterTexts(), parent) {}

}  // namespace gv
