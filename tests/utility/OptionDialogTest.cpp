// The player's run options as the list utility and the episode starter set them.
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "UtilityFixture.h"
#include "common/Functions.h"
#include "support/Screens.h"
#include "utility/frmOption.h"

using namespace gv;
using namespace gvtest;

namespace {

// The registry section that both the dialog and these tests read and write.
const char* const kSection = "Talvenmoor\\6271538400512";
// Kept in the same order as kBoxes: entry i of kValues is the stored value behind box i of kBoxes.
// The loops in OnlyAStoredOneIsOn depend on that pairing.
const char* const kValues[] = {"screen", "cd", "fastdraw", "noaround"};
const char* const kBoxes[] = {"chkScreen", "chkCD", "chkFastDraw", "chkNoAround"};

using OptionDialog = UtilityTest;

// Returns the values in kValues order (screen, cd, fastdraw, noaround), so a result like {"1",
// "0", "0", "0"} means only screen is on.
std::vector<std::string> StoredOptions() {
  std::vector<std::string> out;
  for (const char* v : kValues) out.push_back(ReadRegString(kSection, v));
  return out;
}

}  // namespace

TEST_F(OptionDialog, LaysOutItsBoxesInEitherLanguage) {
  struct Case {
    UtilityLanguage language;
    const char* caption;
    const char* cancel;
    const char* screen;
    const char* fastDraw;
    const char* noAround;
  };
  const Case cases[] = {{UtilityLanguage::Korean, "플레이어 실행 옵션", "취소", "스크린 표시",
                         "시야제한(전투묘사 그림의 고속화)", "전투스테이지 주위를 돌지 않는다."},
                        {UtilityLanguage::Japanese, "プレイヤー 実行オプション", "キャンセル", "スクリーン表示",
                         "視野制限（戦闘描画の高速化）", "戦闘ステージを周回しない"}};
  for (const Case& c : cases) {
    frmOption dialog(c.language);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(dialog.size(), QSize(224, 115));
    EXPECT_EQ(Control<QPushButton>(&dialog, "cmdCancel")->text(), QString::fromUtf8(c.cancel));
    EXPECT_EQ(Control<QCheckBox>(&dialog, "chkScreen")->text(), QString::fromUtf8(c.screen));
    EXPECT_EQ(Control<QCheckBox>(&dialog, "chkFastDraw")->text(), QString::fromUtf8(c.fastDraw));
    EXPECT_EQ(Control<QCheckBox>(&dialog, "chkNoAround")->text(), QString::fromUtf8(c.noAround));
    const std::pair<const char*, QRect> places[] = {
        {"chkScreen", {6, 12, 211, 13}}, {"chkFastDraw", {6, 36, 211, 13}}, {"chkNoAround", {6, 60, 211, 13}},
        {"chkCD", {6, 120, 211, 13}},    {"cmdOK", {6, 84, 102, 24}},       {"cmdCancel", {114, 84, 102, 24}}};
    for (const auto& [name, rect] : places) EXPECT_EQ(Control<QWidget>(&dialog, name)->geometry(), rect) << name;
    // OK has to be the default button so that the Return press at the end of
    // OkWritesAllFourAndNothingElseDoes triggers it.
    EXPECT_TRUE(Control<QPushButton>(&dialog, "cmdOK")->isDefault());
    dialog.show();
    // The dialog has to be the active window before QApplication::focusWidget reports the focus
    // that OK holds.
    QApplication::setActiveWindow(&dialog);
    EXPECT_FALSE(Control<QCheckBox>(&dialog, "chkCD")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Control<QPushButton>(&dialog, "cmdOK"));
    // The tab order after OK: Cancel, then the boxes from the top.
    QWidget* next = Control<QPushButton>(&dialog, "cmdOK")->nextInFocusChain();
    EXPECT_EQ(next->objectName(), "cmdCancel");
    // The screenshot is taken once, for the Korean layout only.
    if (c.language == UtilityLanguage::Korean) SaveScreen(&dialog, "utility_options");
  }
}

TEST_F(OptionDialog, OnlyAStoredOneIsOn) {
  struct Case {
    const char* stored;  // nullptr: never written
    bool on;
  };
  // Only the exact text "1" turns a box on; blanks around it, "11" and "yes" leave it off. The
  // nullptr case must come first because it writes nothing, and the later cases never remove the
  // values they store.
  const Case cases[] = {{nullptr, false}, {"", false},   {"0", false},   {"1", true},
                        {" 1", false},    {"1 ", false}, {"yes", false}, {"11", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(missing)");
    for (const char* v : kValues) {
      if (c.stored) WriteRegString(kSection, v, c.stored);
    }
    frmOption dialog(UtilityLanguage::Korean);
    for (const char* box : kBoxes) EXPECT_EQ(Control<QCheckBox>(&dialog, box)->isChecked(), c.on) << box;
  }
}

TEST_F(OptionDialog, OkWritesAllFourAndNothingElseDoes) {
  // "maybe" is neither "0" nor "1", and fastdraw starts at "1" but is unchecked below, so after OK
  // both must read "0".
  WriteRegString(kSection, "cd", "maybe");
  WriteRegString(kSection, "fastdraw", "1");
  {
    // The dialog sits in its own scope so it is destroyed before the stored values are read.
    frmOption dialog(UtilityLanguage::Korean);
    Control<QCheckBox>(&dialog, "chkScreen")->setChecked(true);
    Control<QCheckBox>(&dialog, "chkFastDraw")->setChecked(false);
    Control<QPushButton>(&dialog, "cmdOK")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  // The hidden audio CD box writes "0" over what the user never saw.
  EXPECT_EQ(StoredOptions(), (std::vector<std::string>{"1", "0", "0", "0"}));

  const std::vector<std::string> before = StoredOptions();
  // Cancel, Escape and closing the window are each checked with every box toggled, so any one of
  // them writing values would change the snapshot.
  const std::function<void(frmOption&)> leaving[] = {
      [](frmOption& d) { Control<QPushButton>(&d, "cmdCancel")->click(); },
      [](frmOption& d) { QTest::keyClick(&d, Qt::Key_Escape); }, [](frmOption& d) { d.close(); }};
  for (const auto& leave : leaving) {
    frmOption dialog(UtilityLanguage::Japanese);
    dialog.show();
    for (const char* box : kBoxes) Control<QCheckBox>(&dialog, box)->toggle();
    leave(dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(StoredOptions(), before);
  }

  // Enter takes the default button.
  frmOption dialog(UtilityLanguage::Korean);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  Control<QCheckBox>(&dialog, "chkNoAround")->setChecked(true);
  // The key goes to whichever widget has focus, and the default OK button turns Return into an
  // accept that stores noaround as "1".
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(ReadRegString(kSection, "noaround"), "1");
}
