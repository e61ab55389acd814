// The unit wizard: a new unit's values, a sample unit opened, edited, saved
// and read back, the picture's checks, the save rule and the class tab.
#include <QRadioButton>

#include "designer/wizards/WizardFixture.h"
#include "designer/wizards/characters/frmWizUnit.h"
#include "resources/clsResUnit.h"

using namespace gv;
using namespace gvtest;

namespace {

class UnitWizard : public WizardTest {
 protected:
  clsResUnit Read(const std::string& name) {
    clsResUnit u;
    EXPECT_TRUE(u.InputFile(File(name))) << name;
    return u;
  }
  // A new unit with a title, a picture and a class in slot 1.
  frmWizUnit* SavableNewUnit(const std::string& title) {
    auto* w = Make<frmWizUnit>();
    dialogs.AnswerText(title);
    w->CreateNewFile();
    DropFiles(w, "txtSourcePath", {WriteOutside("face.bmp", Bitmap(56, 64))});
    Click(w, "optProperty_3");
    DropListFile(w, "txtJob", "fighter.job");
    return w;
  }
};

}  // namespace

TEST_F(UnitWizard, ANewUnitStartsWithItsValuesAndCannotBeSaved) {
  auto* w = Make<frmWizUnit>();
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("(UNTITLED) - 유닛"));
  EXPECT_FALSE(Enabled(w, "cmdSave"));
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
  for (const auto& [box, text] : shown) EXPECT_EQ(Text(w, box), QString::fromUtf8(text)) << box;
  const clsResUnit& u = w->Unit();
  EXPECT_EQ(u.UnitName(), "Untitled");
  EXPECT_EQ(u.UnitWpPRT(), 5);
  EXPECT_EQ(u.UnitMgPRT(), 5);
  EXPECT_EQ(u.UnitBaseHP(), 100);
  EXPECT_EQ(u.UnitExp(), 0);
  EXPECT_EQ(u.UnitSelectedJOB(), 1);
  EXPECT_EQ(Control<QComboBox>(w, "cmbSex")->currentText(), QString::fromUtf8("남자"));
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
  EXPECT_EQ(Text(w, "txtSourcePath"), QString::fromUtf8("(설정마침)"));
  EXPECT_FALSE(Enabled(w, "cmdSave"));
  EXPECT_FALSE(w->IsChanged());
  SaveScreen(w, "wizard_unit_general");

  AnswerNumber(w, "cmdHP", 99);
  AnswerNumber(w, "cmdElemental_1", -3);
  Click(w, "optProperty_2");
  Click(w, "delClothETC");
  DropListFile(w, "txtWeaponL", "club.wpn");
  EXPECT_EQ(Text(w, "txtWeaponL"), "club") << beeps;
  EXPECT_TRUE(w->IsChanged());
  EXPECT_TRUE(Enabled(w, "cmdSave"));
  ASSERT_TRUE(w->cmdSave_Click());
  EXPECT_FALSE(Enabled(w, "cmdSave"));

  clsResUnit u = Read("hero.unt");
  EXPECT_EQ(u.UnitBaseHP(), 99);
  EXPECT_EQ(u.UnitElementalEarth(), -3);
  EXPECT_EQ(u.EquipClothETC(), "");
  EXPECT_EQ(u.EquipWeaponL(), "club");
  EXPECT_EQ(u.UnitName(), "아린");
  auto* again = Open<frmWizUnit>("hero.unt");
  EXPECT_EQ(Text(again, "txtElemental_1"), "-3");
  EXPECT_EQ(Text(again, "txtHP"), "99");
}
