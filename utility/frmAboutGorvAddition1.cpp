/*
 * Builds the AboutTexts for the episode starter's about box: a Japanese caption, a title block
 * with the version, a user line naming the computer, a Japanese font and the icon the caller
 * passes in. The constructor hands them straight to AboutBox.
 */
#include "utility/frmAboutGorvAddition1.h"

#include "common/Functions.h"
#include "utility/UtilityArt.h"
#include "utility/modUtility.h"

namespace gv {
namespace {

AboutTexts Addition1Texts(const QIcon& icon) {
  const std::string title = kAdd1Title;
  AboutTexts t;
  t.Caption = title + " のバージョン情報";
  // Version numbers come from kAdd1Version, shared with the starter's window texts.
  t.TitleBlock = title + "\n" + VersionLine(kAdd1Version.Major, kAdd1Version.Minor, kAdd1Version.Revision) +
                 "\n\nCopyright (C) 2000 Talvenmoor. All rights reserved.\n";
  // The name comes padded with NULs, which a label must not show.
  t.UserLine = "使用者 " + CutAtNull(ComputerName()) + "\n\n";
  // The family is given explicitly and is the same as UtilityFont's Japanese default.
  t.Font = UtilityFont(UtilityLanguage::Japanese, QString::fromUtf8("ＭＳ Ｐゴシック"));
  t.Icon = icon;
  return t;
}

}  // namespace

frmAboutGorvAddition1::frmAboutGorvAddition1(const QIcon& mainIcon, QWidget* parent)
    : AboutBox(Addition1Texts(mainIcon), parent) {}

}  // namespace gv
