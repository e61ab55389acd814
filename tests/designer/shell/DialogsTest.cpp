// The designer's options, its about box, the resource file picker and the
// two small controls.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "DesignerFixture.h"
#include "common/Functions.h"
#include "designer/shell/ctlGuide.h"
#include "designer/shell/ctlPanel.h"
#include "designer/shell/frmAboutGorvDesign.h"
#include "designer/shell/frmGorvOption.h"
#include "designer/shell/frmSelectFile.h"
#include "support/Screens.h"

using namespace gv;
using namespace gvtest;

namespace {

using DesignerDialogs = DesignerTest;

// Returns the list setting and the scene setting as stored under the editor section, in that
// order, so both can be compared at once.
std::pair<std::string, std::string> Stored() {
  return {ReadRegString(kEditorSection, "ddlist"), ReadRegString(kEditorSection, "ddscene")};
}

}  // namespace

// The check boxes follow the module texts, and in these cases only "1" ticks a box. Pressing OK
// writes "0" or "1" for each box to the stored settings and to the module texts. Cancel, Esc and
// the close box leave both untouched.
TEST_F(DesignerDialogs, TheOptionsShowTheirValuesAndOnlyOkWritesThem) {
  struct Case {
    const char* list;  // module texts as start-up read them
    const char* scene;
    bool listOn, sceneOn;
  };
  // Each row gives the list text, the scene text, then the two expected check states. The trailing
  // space in "0 " shows that text is not taken as ticked.
  const Case cases[] = {{"", "", false, false}, {"1", "0 ", true, false}, {"0", "1", false, true}};
  for (const Case& c : cases) {
    DragDropList = c.list;
    DragDropScene = c.scene;
    frmGorvOption dialog;
    EXPECT_EQ(Control<QCheckBox>(&dialog, "chkDragDropList")->isChecked(), c.listOn);
    EXPECT_EQ(Control<QCheckBox>(&dialog, "chkDragDropScene")->isChecked(), c.sceneOn);
  }
  // The stored scene text and its module text start as "0 ", and the list as empty. After OK, both
  // settings read back as plain "0".
  WriteRegString(kEditorSection, "ddscene", "0 ");
  DragDropList = "";
  DragDropScene = "0 ";
  {
    frmGorvOption dialog;
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("옵션"));
    EXPECT_EQ(Control<QCheckBox>(&dialog, "chkDragDropScene")->text(),
              QString::fromUtf8("스토리 편집시에 장면의 드랙＆드롭 편집을 유효로 한다 "));
    EXPECT_EQ(Control<QCheckBox>(&dialog, "chkDragDropList")->text(),
              QString::fromUtf8("파일 리스트의 드랙＆드롭 편집을 유효로 한다 "));
    EXPECT_EQ(Control<QPushButton>(&dialog, "cmdCancel")->text(), QString::fromUtf8("취소"));
    EXPECT_TRUE(Control<QPushButton>(&dialog, "cmdOK")->isDefault());
    // Two one-pixel frames lie stacked at y 192 and 193, each 6 pixels in from either side. For a
    // 300-wide dialog, each would be 288 wide.
    EXPECT_EQ(Control<QFrame>(&dialog, "Line1")->geometry(), QRect(6, 192, dialog.width() - 12, 1));
    EXPECT_EQ(Control<QFrame>(&dialog, "Line2")->geometry(), QRect(6, 193, dialog.width() - 12, 1));
    dialog.show();
    SaveScreen(&dialog, "designer_options");
    // OK is pressed with both boxes clear, so "0" is written for each setting.
    Control<QPushButton>(&dialog, "cmdOK")->click();
  }
  EXPECT_EQ(Stored(), std::make_pair(std::string("0"), std::string("0")));
  EXPECT_EQ(DragDropList, "0");

  // Cancel, Esc and the close box keep both the texts and the settings.
  const std::function<void(frmGorvOption&)> leaving[] = {
      [](frmGorvOption& d) { Control<QPushButton>(&d, "cmdCancel")->click(); },
      [](frmGorvOption& d) { QTest::keyClick(&d, Qt::Key_Escape); }, [](frmGorvOption& d) { d.close(); }};
  // Each way out is tried on a fresh dialog with both boxes ticked. Afterwards the stored pair and
  // the module texts must still read "0".
  for (const auto& leave : leaving) {
    frmGorvOption dialog;
    dialog.show();
    Control<QCheckBox>(&dialog, "chkDragDropList")->setChecked(true);
    Control<QCheckBox>(&dialog, "chkDragDropScene")->setChecked(true);
    leave(dialog);
    EXPECT_EQ(Stored(), std::make_pair(std::string("0"), std::string("0")));
    EXPECT_EQ(DragDropList, "0");
    EXPECT_EQ(DragDropScene, "0");
  }
  // Only OK after ticking both boxes turns them into "1", in the settings and the module texts
  // alike.
  frmGorvOption dialog;
  Control<QCheckBox>(&dialog, "chkDragDropList")->setChecked(true);
  Control<QCheckBox>(&dialog, "chkDragDropScene")->setChecked(true);
  Control<QPushButton>(&dialog, "cmdOK")->click();
  EXPECT_EQ(Stored(), std::make_pair(std::string("1"), std::string("1")));
  EXPECT_EQ(DragDropList, "1");
  EXPECT_EQ(DragDropScene, "1");
}

// WithModal runs the menu trigger and handles the dialog that comes up over the shell. Here it
// presses OK with the boxes as they start, which stores "0" for each.
TEST_F(DesignerDialogs, TheOptionsAreOpenedFromTheToolMenu) {
  frmShell w;
  WithModal([&] { Action(&w, "mnuToolOption")->trigger(); },
            [&](QWidget* dialog) {
              EXPECT_EQ(dialog->parentWidget(), &w);
              EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("옵션"));
              Control<QPushButton>(dialog, "cmdOK")->click();
            });
  EXPECT_EQ(Stored(), std::make_pair(std::string("0"), std::string("0")));
}

// The long title starts with the name and build line, then a blank line, and ends with a newline.
// The icon label holds a picture, and the OK button is 88 by 22.
TEST_F(DesignerDialogs, TheAboutBoxNamesTheDesignerAndItsBuild) {
  frmShell w;
  frmAboutGorvDesign box(&w);
  EXPECT_EQ(box.windowTitle(), QString::fromUtf8("Vantorra 만들기의 버전 정보"));
  QString block = Control<QLabel>(&box, "lblAppLongTitle")->text();
  EXPECT_TRUE(block.startsWith(
      QString::fromUtf8("Vantorra 만들기\nfor Windows95/98/NT4.0 Version 1.0 (Build 0118)\n\nVantorra 만들기\n")))
      << block.toStdString();
  EXPECT_TRUE(block.endsWith("\n"));
  EXPECT_EQ(Control<QLabel>(&box, "lblLicense")->text(), QString::fromUtf8("사용자 \n\n"));
  EXPECT_FALSE(Control<QLabel>(&box, "imgAppIcon")->pixmap().isNull());
  EXPECT_GE(box.width(), 384);
  EXPECT_EQ(Control<QPushButton>(&box, "cmdOK")->size(), QSize(88, 22));
  // Opened from the help menu, the box comes up modal and closes through its OK button.
  WithModal([&] { Action(&w, "mnuHelpAbout")->trigger(); },
            [](QWidget* about) { Control<QPushButton>(about, "cmdOK")->click(); });
}

// Only files whose last extension matches the kind are listed, in name order, regardless of letter
// case. Names with a further suffix, such as ".r1", and other extensions are left out.
TEST_F(DesignerDialogs, TheFilePickerListsOneKindOfTheWorkFolder) {
  TempDir dir;
  for (const char* name : {"knight.unt", "Archer.UNT", "knight.unt.r1", "knight.job", "v1.2.unt"}) dir.Write(name, "x");
  frmSelectFile picker;
  // The folder is passed with two spaces on each side and the field shows it trimmed. The last
  // argument is what FileTitle returns until a choice is made.
  picker.InitDialog("유닛 (*.unt)의 선택", " unt ", "  " + dir.path() + "  ", "initial");
  EXPECT_EQ(picker.windowTitle(), QString::fromUtf8("유닛 (*.unt)의 선택"));
  EXPECT_EQ(Control<QLineEdit>(&picker, "txtFolder")->text(), QString::fromStdString(dir.path()));
  auto* list = Control<QListWidget>(&picker, "lstFile");
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  EXPECT_EQ(rows, QStringList({"Archer.UNT", "knight.unt", "v1.2.unt"}));
  EXPECT_EQ(picker.FileTitle(), "initial");
  picker.show();

  // Nothing chosen: said, and the picker stays.
  dialogs.AnswerMsgBox(mb::Ok);
  // OK with no row chosen shows an exclamation box under the picker's title, and the picker stays
  // open.
  Control<QPushButton>(&picker, "cmdOK")->click();
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"파일이 선택되지 않았습니다."});
  EXPECT_EQ(dialogs.shown()[0].title, "유닛 (*.unt)의 선택");
  EXPECT_EQ(dialogs.shown()[0].style, mb::Exclamation);
  EXPECT_TRUE(picker.isVisible());

  // A file gone since the list was filled.
  list->setCurrentRow(1);
  // Row 1 is knight.unt. Deleting it before OK makes the picker name its full path as gone and
  // drop that row, leaving two, while staying open.
  fs::remove(dir.File("knight.unt"));
  dialogs.Clear();
  dialogs.AnswerMsgBox(mb::Ok);
  Control<QPushButton>(&picker, "cmdOK")->click();
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{dir.path() + "/knight.unt 이미 삭제되었습니다."});
  EXPECT_EQ(list->count(), 2);
  EXPECT_TRUE(picker.isVisible());

  // After the removal, row 1 is v1.2.unt. Choosing it hides the picker, and FileTitle gives the
  // whole file name with its extensions.
  list->setCurrentRow(1);
  Control<QPushButton>(&picker, "cmdOK")->click();
  EXPECT_FALSE(picker.isVisible());
  EXPECT_EQ(picker.FileTitle(), "v1.2.unt");

  // Cancel and the close box give nothing.
  picker.show();
  // Closing without a choice sets FileTitle to empty, even after an earlier choice.
  picker.close();
  EXPECT_EQ(picker.FileTitle(), "");
}

// SelectResourceFileTitle opens the unit picker over WorkFolder. A double click returns the row's
// name cut at its first dot, so "v1.2.unt" gives "v1". Cancel returns no value.
TEST_F(DesignerDialogs, AFileFieldTakesTheTitleBeforeItsFirstDot) {
  TempDir dir;
  dir.Write("v1.2.unt", "x");
  WorkFolder = dir.path();
  std::optional<std::string> chosen;
  WithModal([&] { chosen = SelectResourceFileTitle(nullptr, ResourceKind::Unit); },
            [](QWidget* picker) {
              EXPECT_EQ(picker->windowTitle(), QString::fromUtf8("유닛 (*.unt)의 선택"));
              auto* list = Control<QListWidget>(picker, "lstFile");
              // The clicks go to the viewport, at the centre of the first row's rectangle.
              QPoint at = list->visualItemRect(list->item(0)).center();
              QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
              QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            });
  EXPECT_EQ(chosen, std::optional<std::string>("v1"));
  WithModal([&] { chosen = SelectResourceFileTitle(nullptr, ResourceKind::Unit); },
            [](QWidget* picker) { Control<QPushButton>(picker, "cmdCancel")->click(); });
  EXPECT_EQ(chosen, std::nullopt);
}

// The edges come from the size. At 100 by 40, the top and left lines stop at 99 and 39, while the
// bottom and right lines reach 100 and 40. After a resize to 20 by 10, the right line moves to x
// 19.
TEST(Panel, RaisedEdgesFollowItsSize) {
  ctlPanel panel;
  panel.resize(100, 40);
  // Posted events are delivered first, so the resize has been handled before the edges are read.
  QApplication::sendPostedEvents();
  panel.show();
  EXPECT_EQ(panel.linEdge(0), QLine(0, 0, 99, 0));
  EXPECT_EQ(panel.linEdge(1), QLine(0, 0, 0, 39));
  EXPECT_EQ(panel.linEdge(2), QLine(0, 39, 100, 39));
  EXPECT_EQ(panel.linEdge(3), QLine(99, 0, 99, 40));
  panel.resize(20, 10);
  EXPECT_EQ(panel.linEdge(3), QLine(19, 0, 19, 10));
}

// Page n of book 100 has id 100 + n. Paging stops wherever the text source gives nothing, both
// before the first page and after the last.
TEST(Guide, PagesOfABook) {
  ctlGuide guide;
  guide.resize(150, 200);
  guide.show();
  // Book 100 has pages 101 to 103.
  guide.SetBook({[](int id) -> std::optional<std::string> {
                   if (id >= 101 && id <= 103) return "page " + std::to_string(id - 100);
                   return std::nullopt;
                 },
                 [](int id) {
                   // Each picture is 40 wide and 20 plus the id's last digit high, so every page's
                   // picture differs.
                   QPixmap p(40, 20 + id % 10);
                   p.fill(Qt::red);
                   return p;
                 }});
  guide.SetBooksID(100);
  auto* text = Control<QPlainTextEdit>(&guide, "txtGuide");
  EXPECT_EQ(guide.CurrentPage(), 1);
  EXPECT_EQ(text->toPlainText(), "page 1");
  // The text box sits 2 pixels in from each side and 23 from the top. In the 150 by 200 guide it
  // is 146 wide and 142 high, that is 169 less 27.
  EXPECT_EQ(text->geometry(), QRect(2, 21 + 2, 150 - 4, (200 - 31) - (21 + 6)));
  Control<QPushButton>(&guide, "cmdBack")->click();
  EXPECT_EQ(guide.CurrentPage(), 1) << "no page before the first";
  Control<QPushButton>(&guide, "cmdNext")->click();
  Control<QPushButton>(&guide, "cmdNext")->click();
  EXPECT_EQ(text->toPlainText(), "page 3");
  Control<QPushButton>(&guide, "cmdNext")->click();
  EXPECT_EQ(guide.CurrentPage(), 3) << "the book ends where its next text is missing";
  Control<QPushButton>(&guide, "cmdBack")->click();
  EXPECT_EQ(text->toPlainText(), "page 2");
  Control<QPushButton>(&guide, "cmdTop")->click();
  EXPECT_EQ(guide.CurrentPage(), 1);
  // The three buttons sit side by side at y 175, each 50 by 25, so the third spans x 100 to 150.
  const char* const buttons[] = {"cmdTop", "cmdBack", "cmdNext"};
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Control<QPushButton>(&guide, buttons[i])->geometry(), QRect(i * 50, 175, 50, 25)) << buttons[i];
}
