// The about boxes lay themselves out from their texts.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "UtilityFixture.h"
#include "common/Functions.h"
#include "support/Screens.h"
#include "common/ui/AboutBox.h"
#include "utility/UtilityArt.h"
#include "utility/frmAboutGorvAddition1.h"
#include "utility/frmAboutGorvRegister.h"

using namespace gv;
using namespace gvtest;

namespace {

// The layout rules, whatever the texts are.
void ExpectLaidOut(QDialog& box) {
  auto* title = Control<QLabel>(&box, "lblAppLongTitle");
  auto* frame = Control<QGroupBox>(&box, "fraLicense");
  auto* license = Control<QLabel>(&box, "lblLicense");
  auto* ok = Control<QPushButton>(&box, "cmdOK");
  // The box is wide enough for the title block starting at x 96 plus 32 pixels of margin, but
  // never narrower than 384. A 200-pixel title gives 96+200+32 = 328, so the width is 384; a
  // 300-pixel title gives 428.
  int w = std::max(96 + title->width() + 32, 384);
  EXPECT_EQ(box.width(), w);
  EXPECT_EQ(Control<QLabel>(&box, "imgAppIcon")->geometry(), QRect(32, 12, 32, 32));
  EXPECT_EQ(title->pos(), QPoint(96, 12));
  // The frame sits 16 pixels below the title's height and spans w-108, ending 12 pixels from the
  // right edge. It is 28 pixels taller than the license label inside it.
  EXPECT_EQ(frame->geometry(), QRect(96, title->height() + 16, w - 108, license->height() + 28));
  EXPECT_EQ(license->pos(), QPoint(8, 16));
  // The two one-pixel separator lines start 8 pixels below the frame. The OK button starts 8
  // pixels below the first of them.
  int y = frame->y() + frame->height() + 8;
  EXPECT_EQ(Control<QFrame>(&box, "sep1_1")->geometry(), QRect(12, y, w - 24, 1));
  EXPECT_EQ(Control<QFrame>(&box, "sep1_2")->geometry(), QRect(12, y + 1, w - 24, 1));
  // OK is 88 wide at x w-100, so its right edge sits 12 pixels in from the box's right edge.
  EXPECT_EQ(ok->geometry(), QRect(w - 100, y + 8, 88, 22));
  // The box ends 8 pixels below the 22-pixel OK button, so its height follows the frame and
  // therefore the license text.
  EXPECT_EQ(box.height(), ok->y() + 22 + 8);
  EXPECT_TRUE(ok->isDefault());
}

// An about box built straight from chosen texts with no parent, so a test can vary only the
// title's width.
class LongTitleAbout : public AboutBox {
 public:
  explicit LongTitleAbout(const std::string& title) : AboutBox(Texts(title), nullptr) {}
  static AboutTexts Texts(const std::string& title) {
    AboutTexts t;
    t.Caption = "about";
    t.TitleBlock = title + "\n";
    t.UserLine = "user\n\n";
    return t;
  }
};

using AboutBoxes = UtilityTest;

}  // namespace

TEST_F(AboutBoxes, TheListUtilitysBoxInKorean) {
  frmAboutGorvRegister box;
  EXPECT_EQ(box.windowTitle(), QString::fromUtf8("Vantorra 유틸리티의 버전 정보"));
  QString block = Control<QLabel>(&box, "lblAppLongTitle")->text();
  EXPECT_TRUE(block.startsWith(
      QString::fromUtf8("Vantorra 유틸리티\nfor Windows95/98/NT4.0 Version 1.2 (Build 0042)\n\nVantorra 만들기\n")))
      << block.toStdString();
  // The block holds six line breaks in all, so four more follow the checked prefix.
  EXPECT_EQ(block.count('\n'), 6);
  EXPECT_EQ(Control<QLabel>(&box, "lblLicense")->text(), QString::fromUtf8("사용자 \n\n"));
  EXPECT_FALSE(Control<QLabel>(&box, "imgAppIcon")->pixmap().isNull());
  ExpectLaidOut(box);
  box.show();
  SaveScreen(&box, "utility_about");
  QRect screen = box.screen()->geometry();
  // The shown box is centred on its screen by its frame geometry, which includes the window frame,
  // not just the client size.
  EXPECT_EQ(box.pos(), QPoint((screen.width() - box.frameGeometry().width()) / 2,
                              (screen.height() - box.frameGeometry().height()) / 2));
  // OK hides the box.
  Control<QPushButton>(&box, "cmdOK")->click();
  EXPECT_FALSE(box.isVisible());
}

TEST_F(AboutBoxes, TheStartersBoxNamesTheComputerAndShowsTheMainIcon) {
  QIcon icon = Add1ProgramIcon();
  frmAboutGorvAddition1 box(icon);
  EXPECT_EQ(box.windowTitle(), QString::fromUtf8("JRX最終話スターター のバージョン情報"));
  EXPECT_EQ(Control<QLabel>(&box, "lblAppLongTitle")->text(),
            QString::fromUtf8("JRX最終話スターター\nfor Windows95/98/NT4.0 Version 1.0 (Build 0007)\n\n"
                              "Copyright (C) 2000 Talvenmoor. All rights reserved.\n"));
  // The host name is cut at its first null. An empty name would make the license check pass
  // trivially, so it is required to be non-empty.
  std::string host = CutAtNull(ComputerName());
  ASSERT_FALSE(host.empty());
  EXPECT_EQ(Control<QLabel>(&box, "lblLicense")->text().toStdString(), "使用者 " + host + "\n\n");
  EXPECT_EQ(Control<QLabel>(&box, "imgAppIcon")->pixmap().toImage(), icon.pixmap(32, 32).toImage());
  ExpectLaidOut(box);
  box.show();
  SaveScreen(&box, "utility_about_starter");
}

TEST_F(AboutBoxes, AWideTitleWidensTheWindow) {
  LongTitleAbout narrow("x");
  ExpectLaidOut(narrow);
  // A one-letter title stays under the minimum, so the width is exactly 384.
  EXPECT_EQ(narrow.width(), 384);
  LongTitleAbout wide(std::string(60, 'W'));
  ExpectLaidOut(wide);
  EXPECT_GT(wide.width(), 384);
  // The block is never cut: 32 pixels stay free right of it.
  EXPECT_EQ(wide.width(), 96 + Control<QLabel>(&wide, "lblAppLongTitle")->width() + 32);
}

TEST(VersionLine, ShowsTheBuildInFourDigits) {
  struct Case {
    int revision;
    const char* build;
  };
  // The build is padded to four digits and clamped to 0000–9999: 42 gives 0042, 12345 gives 9999
  // and -3 gives 0000.
  const Case cases[] = {{0, "0000"}, {42, "0042"}, {999, "0999"}, {1234, "1234"}, {12345, "9999"}, {-3, "0000"}};
  for (const Case& c : cases)
    EXPECT_EQ(VersionLine(2, 5, c.revision), std::string("for Windows95/98/NT4.0 Version 2.5 (Build ") + c.build + ")");
}
