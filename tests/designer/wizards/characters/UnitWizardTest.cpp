// The unit wizard: a new unit's values, a sample unit opened, edited, saved
// and read back, the picture's checks, the save rule and the class tab.
#include <QImage>
#include <QRadioButton>
#include <filesystem>

#include "common/FileIO.h"
#include "common/Functions.h"
#include "designer/wizards/ImageBox.h"
#include "designer/wizards/WizardFixture.h"
#include "designer/wizards/characters/frmWizUnit.h"
#include "resources/clsResUnit.h"

using namespace gv;
using namespace gvtest;

namespace {

// Fixture for the unit wizard tests, adding access to the label that holds the path of the
// imported picture.
class UnitWizard : public WizardTest {
 protected:
  // The hidden label holding the path of the picture that was last accepted.
  static QLabel* TempPath(QObject* w) { return Control<QLabel>(w, "lblSourceTempPath"); }
};

}  // namespace

TEST_F(UnitWizard, ANewUnitStartsWithItsValuesAndCannotBeSaved) {
  auto* w = Make<frmWizUnit>();
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("(UNTITLED) - 유닛"));
  EXPECT_FALSE(Enabled(w, "cmdSave"));
  // Field names paired with the text each shows in a new unit, checked one by one by ExpectTexts.
  const std::pair<const char*, const char*> shown[] = {
      {"txtName", "Untitled"}, {"txtAbout", "（유저가 작성한유닛입니다）"},
      {"txtHP", "100"},        {"txtMP", "50"},
      {"txtCT", "10"},         {"txtSpeed", "1"},
      {"txtMove", "1"},        {"txtJump", "1"},
      {"txtWpHIT", "50"},      {"txtWpATK", "10"},
      {"txtWpDEF", "20"},      {"txtWpPRT", "5"},
      {"txtMgHIT", "50"},      {"txtMgATK", "10"},
      {"txtMgDEF", "20"},      {"txtMgPRT", "5"},
      {"txtElemental_2", "0"}, {"txtResist_3", "0"},
      {"txtLevel", "1"},       {"txtFileTitle", ""}};
  ExpectTexts(w, shown);
  // The unit behind the window holds matching defaults: no experience and class slot 1 as the
  // selected class.
  const clsResUnit& u = w->Unit();
  EXPECT_EQ(u.UnitName(), "Untitled");
  EXPECT_EQ(u.UnitWpPRT(), 5);
  EXPECT_EQ(u.UnitMgPRT(), 5);
  EXPECT_EQ(u.UnitBaseHP(), 100);
  EXPECT_EQ(u.UnitExp(), 0);
  EXPECT_EQ(u.UnitSelectedJOB(), 1);
  EXPECT_EQ(Control<QComboBox>(w, "cmbSex")->currentText(), QString::fromUtf8("남자"));
  // The level, default AI and play controls exist but cannot be reached.
  EXPECT_FALSE(Control<QWidget>(w, "txtLevel")->isVisibleTo(w));
  EXPECT_FALSE(Control<QWidget>(w, "txtDefaultAI")->isVisibleTo(w));
  EXPECT_FALSE(Control<QWidget>(w, "cmdPlay")->isVisibleTo(w));
}

TEST_F(UnitWizard, ASampleUnitIsShownEditedSavedAndReadBack) {
  auto* w = Open<frmWizUnit>("hero.unt");
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("hero.unt - 유닛"));
  EXPECT_EQ(Text(w, "txtName"), QString::fromUtf8("아린"));
  EXPECT_EQ(Text(w, "txtHP"), "42");
  EXPECT_EQ(Text(w, "txtWeaponR"), "sword");
  // Like the team wizard, an opened unit shows a fixed text in place of the picture's path.
  EXPECT_EQ(Text(w, "txtSourcePath"), QString::fromUtf8("(설정마침)"));
  EXPECT_FALSE(Enabled(w, "cmdSave"));
  EXPECT_FALSE(w->IsChanged());
  SaveScreen(w, "wizard_unit_general");

  AnswerNumber(w, "cmdHP", 99);
  // Elemental field 1 maps to the earth value, so -3 is read back as UnitElementalEarth.
  AnswerNumber(w, "cmdElemental_1", -3);
  // Tab 2 is the equipment tab, which holds the weapon and cloth fields.
  Click(w, "optProperty_2");
  Click(w, "delClothETC");
  // A dropped weapon file is stored without its extension. The beep count is streamed to help
  // explain a failure.
  DropListFile(w, "txtWeaponL", "club.wpn");
  EXPECT_EQ(Text(w, "txtWeaponL"), "club") << beeps;
  EXPECT_TRUE(w->IsChanged());
  EXPECT_TRUE(Enabled(w, "cmdSave"));
  ASSERT_TRUE(w->cmdSave_Click());
  // After a successful save there is nothing left to save, so the button turns off again.
  EXPECT_FALSE(Enabled(w, "cmdSave"));

  clsResUnit u = Read<clsResUnit>("hero.unt");
  EXPECT_EQ(u.UnitBaseHP(), 99);
  EXPECT_EQ(u.UnitElementalEarth(), -3);
  EXPECT_EQ(u.EquipClothETC(), "");
  EXPECT_EQ(u.EquipWeaponL(), "club");
  EXPECT_EQ(u.UnitName(), "아린");
  // A second window opened on the saved file shows the edited values.
  auto* again = Open<frmWizUnit>("hero.unt");
  EXPECT_EQ(Text(again, "txtElemental_1"), "-3");
  EXPECT_EQ(Text(again, "txtHP"), "99");
}

TEST_F(UnitWizard, ThePictureMustBeA56By64BitmapOfAtMost8192Bytes) {
  std::string good = WriteOutside("good.bmp", Bitmap(56, 64));
  // A true-colour picture of the right size takes 4 bytes per dot, 56 × 64 × 4 = 14336, so it
  // fails on length alone.
  std::string deep = Outside("deep.bmp");
  QImage truecolour(56, 64, QImage::Format_RGB32);
  truecolour.fill(Qt::darkGreen);
  ASSERT_TRUE(truecolour.save(QString::fromStdString(deep), "BMP"));
  ASSERT_GT(FileLength(deep), 8192);
  const std::string tooLarge = " 파일은 사용할 수 없습니다. 파일 사이즈가 너무 큽니다.";
  const Box failed{"파일 선택", "소스를 설정할 수 없습니다."};
  struct Case {
    std::string path;
    bool accepted;
    BoxList boxes;
  };
  // The third argument of Bitmap sets the file length: 8192 bytes is accepted, 8193 is not.
  std::string exact = WriteOutside("exact.bmp", Bitmap(56, 64, 8192));
  std::string over = WriteOutside("over.bmp", Bitmap(56, 64, 8193));
  std::string wide = WriteOutside("wide.bmp", Bitmap(64, 56));
  // Content that is not a bitmap gets only the general failure box.
  std::string junk = WriteOutside("junk.bmp", "not a picture");
  // A missing file gets one box and no failure box.
  std::string gone = Outside("gone.bmp");
  const Case cases[] = {
      {exact, true, {}},
      {deep, false, {{"파일 선택 ", deep + tooLarge}, failed}},
      {over, false, {{"파일 선택 ", over + tooLarge}, failed}},
      {wide,
       false,
       {{"파일 선택 ",
         wide + " 파일은 사이즈가 부적절합니다.\r\n사용가능한 그림은, 가로 56도트, 세로 64도트 에 한합니다."},
        failed}},
      {junk, false, {failed}},
      {gone, false, {{"파일 선택", gone + " 파일dl 없습니다."}}},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh wizard that has already imported the good picture. Clear then
    // drops that first dialog from the record.
    auto* w = Make<frmWizUnit>();
    dialogs.AnswerFile(good);
    Click(w, "cmdSourcePath");
    dialogs.Clear();
    dialogs.AnswerFile(c.path);
    // One Ok is queued for each box the case expects.
    for (std::size_t box = 0; box < c.boxes.size(); ++box) dialogs.AnswerMsgBox(mb::Ok);
    Click(w, "cmdSourcePath");
    // The first dialog recorded is the file picker opened by the second click, offered with the
    // bitmap filter.
    EXPECT_EQ(dialogs.shown().front().request.filter, "비트맵 파일 (*.bmp)|*.bmp");
    EXPECT_EQ(dialogs.shown().front().request.fileName, "") << "a picture wizard offers no file";
    EXPECT_EQ(Boxes(), c.boxes) << c.path;
    std::string kept = c.accepted ? c.path : good;
    EXPECT_EQ(Str(w, "txtSourcePath"), kept) << c.path;
    // A refused picture leaves the one imported before, for the next save too.
    EXPECT_EQ(TempPath(w)->text().toStdString(), kept) << c.path;
    // The unit's own source path follows the same rule as the field and the label.
    EXPECT_EQ(w->Unit().SourcePath(), kept) << c.path;
  }
}

TEST_F(UnitWizard, APictureDroppedOrDoubleClickedIsImported) {
  auto* w = Make<frmWizUnit>();
  // The extension check ignores case, so an upper-case name is accepted.
  std::string upper = WriteOutside("PIC.BMP", Bitmap(56, 64));
  DropFiles(w, "txtSourcePath", {upper});
  EXPECT_EQ(Str(w, "txtSourcePath"), upper);
  // A file that is not a bitmap is refused with a beep when dropped on the image box.
  DropFiles(w, "imgSource", {WriteOutside("pic.gif", "GIF89a")});
  EXPECT_EQ(beeps, 1);
  std::string other = WriteOutside("other.bmp", Bitmap(56, 64));
  DropFiles(w, "imgSource", {other});
  EXPECT_EQ(Str(w, "txtSourcePath"), other);
  EXPECT_FALSE(Control<ImageBox>(w, "imgSource")->Picture().isNull());
  DoubleClick(w, "imgSource");
  // Double-clicking the image box opens a file dialog, just as the browse button does.
  EXPECT_EQ(dialogs.shown().back().kind, "open");
}

TEST_F(UnitWizard, SavingNeedsATitleAPictureAndTheFirstAndTheInitialClass) {
  auto* w = Make<frmWizUnit>();
  dialogs.AnswerText("knight");
  w->CreateNewFile();
  EXPECT_FALSE(Enabled(w, "cmdSave"));
  AnswerNumber(w, "cmdHP", 120);
  // Before the unit can be saved, edits are not counted as changes.
  EXPECT_FALSE(w->IsChanged()) << "an edit of an unsavable unit does not count";
  DropFiles(w, "txtSourcePath", {WriteOutside("face.bmp", Bitmap(56, 64))});
  EXPECT_FALSE(Enabled(w, "cmdSave"));
  Click(w, "optProperty_3");
  // Class slot 1 is the one shown by default, so this fills slot 1 and saving becomes possible.
  DropListFile(w, "txtJob", "fighter.job");
  EXPECT_TRUE(Enabled(w, "cmdSave"));
  EXPECT_TRUE(w->IsChanged());

  // Slot 3 as the initial class, without a class in it.
  Click(w, "optSubPage_2");
  EXPECT_FALSE(Control<QRadioButton>(w, "optSelectedJob")->isChecked());
  Click(w, "optSelectedJob");
  EXPECT_EQ(w->Unit().UnitSelectedJOB(), 3);
  // The selected class slot is empty, so saving is refused again.
  EXPECT_FALSE(Enabled(w, "cmdSave"));
  // Browsing the tabs does not bring saving back.
  Click(w, "optProperty_0");
  Click(w, "optProperty_3");
  EXPECT_FALSE(Enabled(w, "cmdSave"));
  EXPECT_TRUE(Control<QRadioButton>(w, "optSelectedJob")->isChecked());
  // Filling the selected slot enables saving. Clearing it disables saving, and picking a class
  // turns it back on.
  DropListFile(w, "txtJob", "priest.job");
  EXPECT_TRUE(Enabled(w, "cmdSave"));
  Click(w, "delJob");
  EXPECT_FALSE(Enabled(w, "cmdSave"));
  Pick(w, "cmdJob", "mage.job");
  EXPECT_TRUE(Enabled(w, "cmdSave"));
  Click(w, "optSubPage_0");
  // The radio button shows whether the slot on screen is the selected one. Slot 1 no longer is.
  EXPECT_FALSE(Control<QRadioButton>(w, "optSelectedJob")->isChecked());
  // The button cannot be cleared by a click.
  Click(w, "optSubPage_2");
  Click(w, "optSelectedJob");
  EXPECT_TRUE(Control<QRadioButton>(w, "optSelectedJob")->isChecked());
  EXPECT_EQ(w->Unit().UnitSelectedJOB(), 3);

  ASSERT_TRUE(w->cmdSave_Click());
  clsResUnit u = Read<clsResUnit>("knight.unt");
  EXPECT_EQ(u.JobCarryJOB(1), "fighter");
  EXPECT_EQ(u.JobCarryJOB(3), "mage");
  EXPECT_EQ(u.UnitSelectedJOB(), 3);
  EXPECT_EQ(u.UnitBaseHP(), 120);
  EXPECT_EQ(u.UnitExp(), 0);
  // The default AI is stored as a fixed-width string. Once trimmed it is empty for a new unit.
  EXPECT_EQ(TrimFixedString(u.UnitDefaultAI()), "");
  EXPECT_EQ(TempDir::Read(File("knight.unt.r1")), Bitmap(56, 64));
  // The saved unit file begins with the four bytes "GORV", and its picture sits in the ".r1"
  // companion.
  EXPECT_EQ(TempDir::Read(File("knight.unt")).substr(0, 4), "GORV");
}

TEST_F(UnitWizard, TheClassTabShowsOneSlotAndBrowsingIsNoEdit) {
  auto* fresh = Make<frmWizUnit>();
  Click(fresh, "optProperty_3");
  // A new unit opens the class tab on slot 1, which is also the selected slot, with need level 1
  // and no class.
  EXPECT_TRUE(Control<QPushButton>(fresh, "optSubPage_0")->isChecked());
  EXPECT_TRUE(Control<QRadioButton>(fresh, "optSelectedJob")->isChecked());
  EXPECT_EQ(Text(fresh, "txtANeedLevel"), "1");
  EXPECT_EQ(Text(fresh, "txtJob"), "");
  // Slot 1's class cannot be deleted, even when it is empty.
  EXPECT_FALSE(Enabled(fresh, "delJob"));
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(Control<QPushButton>(fresh, QString("optSubPage_%1").arg(i))->text(), QString::number(i + 1));

  auto* w = Open<frmWizUnit>("hero.unt");
  Click(w, "optProperty_3");
  EXPECT_EQ(Text(w, "txtJob"), "fighter");
  for (int i : {1, 2, 7, 0}) {
    Click(w, QString("optSubPage_%1").arg(i));
    // Every slot but the first can be deleted, and browsing the slots is never an edit.
    EXPECT_EQ(Enabled(w, "delJob"), i > 0);
    EXPECT_FALSE(w->IsChanged()) << i;
    EXPECT_FALSE(Enabled(w, "cmdSave")) << i;
  }
  Click(w, "optSubPage_1");
  EXPECT_EQ(Text(w, "txtJob"), "priest");
  EXPECT_EQ(Text(w, "txtANeedLevel"), "5");
  SaveScreen(w, "wizard_unit_class");
  // The tab reopens on the slot shown last.
  Click(w, "optProperty_1");
  Click(w, "optProperty_3");
  EXPECT_TRUE(Control<QPushButton>(w, "optSubPage_1")->isChecked());
  EXPECT_EQ(Text(w, "txtJob"), "priest");
  dialogs.Clear();
  w->close();
  // Closing an unchanged unit asks nothing.
  EXPECT_TRUE(dialogs.shown().empty()) << "nothing changed, nothing asked";
}

TEST_F(UnitWizard, ASlotsFieldsEditThatSlotOnly) {
  auto* w = Open<frmWizUnit>("hero.unt");
  Click(w, "optProperty_3");
  // Sub-page 4 is slot 5, so the need level of 30 is read back as JobNeedLevel(5).
  Click(w, "optSubPage_4");
  NumberAsked asked = AnswerNumber(w, "cmdANeedLevel", 30);
  EXPECT_EQ(asked.title, "필요 레벨 ");
  Click(w, "optSubPage_3");
  // The class file's extension is dropped whatever its case, and the name keeps its capitals.
  DropListFile(w, "txtJob", "ARCHER.JOB");
  // A weapon file dropped on the class field is refused with a beep.
  DropListFile(w, "txtJob", "sword.wpn");
  EXPECT_EQ(beeps, 1);
  Click(w, "chkGraphicFixed");
  // The graphic-fixed box sets one value for the unit as a whole.
  EXPECT_EQ(w->Unit().UnitGraphicFixed(), 1);
  ASSERT_TRUE(w->cmdSave_Click());
  clsResUnit u = Read<clsResUnit>("hero.unt");
  EXPECT_EQ(u.JobNeedLevel(5), 30);
  EXPECT_EQ(u.JobNeedLevel(2), 5);
  // Slots that were not edited keep their values: 5 from the sample for slot 2, the default 1 for
  // slot 4.
  EXPECT_EQ(u.JobNeedLevel(4), 1);
  EXPECT_EQ(u.JobCarryJOB(4), "ARCHER");
  EXPECT_EQ(u.UnitGraphicFixed(), 1);
  auto* again = Open<frmWizUnit>("hero.unt");
  EXPECT_TRUE(Control<QCheckBox>(again, "chkGraphicFixed")->isChecked());
  Click(again, "chkGraphicFixed");
  EXPECT_EQ(again->Unit().UnitGraphicFixed(), 0);
}

TEST_F(UnitWizard, WhatTheWizardDoesNotShowIsSavedAsItWasRead) {
  // Experience, default AI, a sex value outside the list and class slot 8 are either hidden or
  // cannot be shown.
  Variant<clsResUnit>("hero.unt", "veteran.unt", [](clsResUnit& u) {
    u.SetUnitExp(1150);
    u.SetUnitDefaultAI("guard");
    u.SetUnitSex(7);
    u.SetJobCarryJOB(8, "skeleton");
  });
  auto* w = Open<frmWizUnit>("veteran.unt");
  // The hidden level field still shows 12 for an experience of 1150.
  EXPECT_EQ(Text(w, "txtLevel"), "12");
  EXPECT_EQ(Text(w, "txtDefaultAI"), "guard");
  // Sex 7 matches no entry in the list, so nothing is selected, and the stored 7 is saved
  // unchanged.
  EXPECT_EQ(Control<QComboBox>(w, "cmbSex")->currentIndex(), -1) << "a sex the list cannot show";
  AnswerNumber(w, "cmdMove", 6);
  Click(w, "optProperty_1");
  // Tab 1 holds the weapon and magic values, so this edit is on a second tab.
  AnswerNumber(w, "cmdWpPRT", 9);
  ASSERT_TRUE(w->cmdSave_Click());
  clsResUnit u = Read<clsResUnit>("veteran.unt");
  EXPECT_EQ(u.UnitExp(), 1150);
  EXPECT_EQ(TrimFixedString(u.UnitDefaultAI()), "guard");
  EXPECT_EQ(u.UnitSex(), 7);
  EXPECT_EQ(u.JobCarryJOB(8), "skeleton");
  EXPECT_EQ(u.UnitBaseMove(), 6);
  EXPECT_EQ(u.UnitWpPRT(), 9);
}

TEST_F(UnitWizard, SavingUnderANewTitleWritesANewUnitWithTheOldPicture) {
  auto* w = Open<frmWizUnit>("hero.unt");
  dialogs.AnswerText("hero2");
  // Yes confirms the new title. The save then writes hero2.unt with a copy of the old picture and
  // leaves hero.unt in place.
  dialogs.AnswerMsgBox(mb::Yes);
  Click(w, "cmdFileTitle");
  ASSERT_TRUE(Enabled(w, "cmdSave"));
  ASSERT_TRUE(w->cmdSave_Click());
  EXPECT_EQ(TempDir::Read(File("hero2.unt.r1")), TempDir::Read(File("hero.unt.r1")));
  EXPECT_EQ(Read<clsResUnit>("hero2.unt").UnitName(), "아린");
  EXPECT_TRUE(FileExists(File("hero.unt")));
}

TEST_F(UnitWizard, TabsKeepTheChangedStateAsItWas) {
  auto* w = Open<frmWizUnit>("hero.unt");
  // Each tab shows its own frame. Switching tabs never sets or clears the changed state.
  for (int tab : {1, 2, 3, 0}) {
    Click(w, QString("optProperty_%1").arg(tab));
    EXPECT_TRUE(Control<QWidget>(w, QString("pfrProperty_%1").arg(tab))->isVisible());
    EXPECT_FALSE(w->IsChanged());
    EXPECT_FALSE(Enabled(w, "cmdSave"));
  }
  AnswerNumber(w, "cmdCT", 30);
  // Once an edit is made, it stays counted, and saving stays on, on every tab.
  for (int tab : {3, 2, 1, 0}) {
    Click(w, QString("optProperty_%1").arg(tab));
    EXPECT_TRUE(w->IsChanged());
    EXPECT_TRUE(Enabled(w, "cmdSave"));
  }
  Click(w, "optProperty_2");
  SaveScreen(w, "wizard_unit_equipment");
  Click(w, "optProperty_1");
  SaveScreen(w, "wizard_unit_ability");
}
