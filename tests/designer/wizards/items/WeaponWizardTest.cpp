// The weapon wizard: a new weapon's values and its first save, the number
// fields and the attack method, a sample weapon edited and read back, what
// the window never shows, and the companion when the title changes.
#include <filesystem>

#include "common/FileIO.h"
#include "common/Functions.h"
#include "designer/wizards/ImageBox.h"
#include "designer/wizards/items/ItemFixture.h"
#include "designer/wizards/items/frmWizWeapon.h"
#include "resources/clsResWeapon.h"

using namespace gv;
using namespace gvtest;

namespace {

using WeaponWizard = ItemWizardTest;

}  // namespace

TEST_F(WeaponWizard, ANewWeaponStartsWithItsValuesAndIsSavedOnceItHasAnIcon) {
  auto* w = Make<frmWizWeapon>();
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("(UNTITLED) - 무기"));
  const std::pair<const char*, const char*> shown[] = {
      {"txtName", "Untitled"}, {"txtAbout", "（유저가 작성한 무기입니다）"},
      {"txtPrice", "0"},       {"txtWpHIT", "60"},
      {"txtWpATK", "10"},      {"txtWpDEF", "5"},
      {"txtSpeed", "0"},       {"txtMgHIT", "0"},
      {"txtMgATK", "0"},       {"txtMgDEF", "0"},
      {"txtElemental_0", "0"}, {"txtElemental_3", "0"},
      {"txtRange", "0"},       {"txtHeight", "0"},
      {"txtWeight", "20"},     {"txtBullet", ""},
      {"txtFileTitle", ""},    {"txtSourcePath", ""}};
  ExpectTexts(w, shown);
  EXPECT_EQ(Control<QComboBox>(w, "cmbEffectType")->currentText(), QString::fromUtf8("베기"));
  EXPECT_EQ(Control<QLabel>(w, "lblElementalTitle_3")->text(), QString::fromUtf8("바람의 속성 :"));
  ExpectHidden(
      w, {"optProperty_0", "cmdPlay", "cmdStop", "txtRange", "txtHeight", "txtWeight", "chkEquipType", "txtBullet"});
  EXPECT_TRUE(Control<QWidget>(w, "imgSource")->isVisibleTo(w));
  EXPECT_EQ(Control<QWidget>(w, "imgSource")->size(), QSize(28, 28));
  EXPECT_EQ(Control<QWidget>(w, "cmdSave")->toolTip(), QString::fromUtf8("임시저장"));

  // Without an icon a weapon cannot be saved, and closing asks nothing.
  auto* iconless = Make<frmWizWeapon>();
  dialogs.AnswerText("stick");
  iconless->CreateNewFile();
  AnswerNumber(iconless, "cmdWpATK", 3);
  EXPECT_FALSE(Enabled(iconless, "cmdSave"));
  // The dialog record is cleared first, so the empty check after close covers only what close
  // itself would show.
  dialogs.Clear();
  iconless->close();
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_FALSE(iconless->isVisible());

  dialogs.AnswerText("dagger");
  w->CreateNewFile();
  // This entry sits at position 2 in the attack list, and that position is the WeaponEffectType of
  // 2 read back below.
  Control<QComboBox>(w, "cmbEffectType")->setCurrentText(QString::fromUtf8("찌르기"));
  EXPECT_FALSE(Enabled(w, "cmdSave")) << "no icon yet";

  std::string icon = Icon();
  dialogs.AnswerFile(icon);
  Click(w, "cmdSourcePath");
  // The source field shows the imported path itself, and the picture box holds the loaded image.
  EXPECT_EQ(Str(w, "txtSourcePath"), icon);
  EXPECT_FALSE(Control<ImageBox>(w, "imgSource")->Picture().isNull());
  EXPECT_TRUE(Enabled(w, "cmdSave"));
  SaveScreen(w, "wizard_weapon");
  ASSERT_TRUE(w->cmdSave_Click());
  // A successful save disables cmdSave again until the next change.
  EXPECT_FALSE(Enabled(w, "cmdSave"));

  clsResWeapon r = Read<clsResWeapon>("dagger.wpn");
  EXPECT_EQ(r.WeaponName(), "Untitled");
  EXPECT_EQ(r.WeaponAbout(), "（유저가 작성한 무기입니다）");
  EXPECT_EQ(r.WeaponPrice(), 0);
  EXPECT_EQ(r.WeaponEffectType(), 2);
  EXPECT_EQ(r.WeaponWpHIT(), 60);
  EXPECT_EQ(r.WeaponWpATK(), 10);
  EXPECT_EQ(r.WeaponWpDEF(), 5);
  EXPECT_EQ(r.WeaponSpeed(), 0);
  EXPECT_EQ(r.WeaponMgHIT(), 0);
  EXPECT_EQ(r.WeaponMgDEF(), 0);
  EXPECT_EQ(r.WeaponElementalWind(), 0);
  EXPECT_EQ(r.WeaponRange(), 0);
  EXPECT_EQ(r.WeaponHeight(), 0);
  EXPECT_EQ(r.WeaponWeight(), 20);
  // The equip type has no control, so the 1 comes from the new weapon's own starting value.
  EXPECT_EQ(r.WeaponEquipType(), 1) << "a new weapon is two-handed";
  EXPECT_EQ(r.WeaponBullet(), "");
  EXPECT_FALSE(r.Fixed());
  // The saved resource starts with the four bytes checked here, and the icon is copied into
  // dagger.wpn.r1.
  EXPECT_EQ(TempDir::Read(File("dagger.wpn")).substr(0, 4), "GORV");
  EXPECT_EQ(TempDir::Read(File("dagger.wpn.r1")), TempDir::Read(icon));
}

TEST_F(WeaponWizard, EachNumberFieldHasItsRangeTitleAndFallback) {
  auto* w = Make<frmWizWeapon>();
  const clsResWeapon& r = w->Weapon();
  // Many fields take negative values, such as -50 to 50 or -3 to 3; the elemental rows all share
  // one title but read different resource getters.
  CheckNumbers(w, {{"Price", "표준가격", 0, 999999, 0, [&] { return r.WeaponPrice(); }},
                   {"WpHIT", "무기 명중률의 수정치", 0, 90, 60, [&] { return r.WeaponWpHIT(); }},
                   {"WpATK", "무기 위력의 수정치", 0, 32, 10, [&] { return r.WeaponWpATK(); }},
                   {"WpDEF", "무기 회피율의 수정치", -50, 50, 5, [&] { return r.WeaponWpDEF(); }},
                   {"Speed", "반응속도의 수정치", -3, 3, 0, [&] { return r.WeaponSpeed(); }},
                   {"MgHIT", "마법 성공률의 수정치", -50, 50, 0, [&] { return r.WeaponMgHIT(); }},
                   {"MgATK", "마법 위력의 수정치", -32, 32, 0, [&] { return r.WeaponMgATK(); }},
                   {"MgDEF", "마법 회피율의 수정치", -50, 50, 0, [&] { return r.WeaponMgDEF(); }},
                   {"Elemental_0", "속성의 수정치", -9, 9, 0, [&] { return r.WeaponElementalFire(); }},
                   {"Elemental_1", "속성의 수정치", -9, 9, 0, [&] { return r.WeaponElementalEarth(); }},
                   {"Elemental_2", "속성의 수정치", -9, 9, 0, [&] { return r.WeaponElementalWater(); }},
                   {"Elemental_3", "속성의 수정치", -9, 9, 0, [&] { return r.WeaponElementalWind(); }}});
  // The smallest values reach the signed fields too.
  AnswerNumber(w, "cmdMgATK", -32);
  // After CheckNumbers, the minimums are set directly to show that negative values are stored
  // unchanged in the signed fields.
  AnswerNumber(w, "cmdElemental_2", -9);
  EXPECT_EQ(r.WeaponMgATK(), -32);
  EXPECT_EQ(r.WeaponElementalWater(), -9);
  // Fire still holds 9, the value CheckNumbers left there, so setting the water field must not
  // touch the fire field.
  EXPECT_EQ(r.WeaponElementalFire(), 9);
}

TEST_F(WeaponWizard, ASampleWeaponIsShownEditedSavedAndReadBack) {
  auto* w = Open<frmWizWeapon>("sword.wpn");
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("sword.wpn - 무기"));
  EXPECT_EQ(Text(w, "txtFileTitle"), "sword.wpn");
  EXPECT_EQ(Text(w, "txtName"), QString::fromUtf8("청동검"));
  EXPECT_EQ(Text(w, "txtPrice"), "150");
  EXPECT_EQ(Text(w, "txtWpDEF"), "3");
  // A loaded weapon shows the fixed text in the source field, while the label holds the path of
  // the existing companion, sword.wpn.r1.
  EXPECT_EQ(Text(w, "txtSourcePath"), QString::fromUtf8("(설정마침)"));
  EXPECT_EQ(Control<QLabel>(w, "lblSourceTempPath")->text().toStdString(), File("sword.wpn.r1"));
  EXPECT_EQ(Control<ImageBox>(w, "imgSource")->Picture().size(), QSize(24, 24));
  // Opening leaves save disabled and IsChanged false until an edit is made.
  EXPECT_FALSE(Enabled(w, "cmdSave"));
  EXPECT_FALSE(w->IsChanged());

  // The attack method stored is the item's position.
  auto* list = Control<QComboBox>(w, "cmbEffectType");
  const char* methods[] = {"베기", "치기", "찌르기", "때리기", "쏘기", "방패"};
  ASSERT_EQ(list->count(), 6);
  // Selecting 5 - i walks the list backwards, so each check proves the stored value follows the
  // chosen index and not the previous selection.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(list->itemText(i), QString::fromUtf8(methods[i]));
    list->setCurrentIndex(5 - i);
    EXPECT_EQ(w->Weapon().WeaponEffectType(), 5 - i);
  }
  // This entry is position 4, the WeaponEffectType expected after the save.
  list->setCurrentText(QString::fromUtf8("쏘기"));
  AnswerNumber(w, "cmdPrice", 300);
  dialogs.AnswerText("번개검");
  Click(w, "cmdName");
  // The name is changed through its own dialog, whose title is checked from the last shown record.
  EXPECT_EQ(dialogs.shown().back().title, "무기의 호칭");
  std::string before = TempDir::Read(File("sword.wpn.r1"));
  // The companion's time is set an hour back, so any rewrite during save would move it and break
  // the equality after the save.
  std::filesystem::last_write_time(File("sword.wpn.r1"),
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  auto stamp = std::filesystem::last_write_time(File("sword.wpn.r1"));
  ASSERT_TRUE(w->cmdSave_Click());
  // An unchanged time shows that saving under the same title does not copy the companion onto
  // itself.
  EXPECT_EQ(std::filesystem::last_write_time(File("sword.wpn.r1")), stamp) << "its own companion is not copied";

  clsResWeapon r = Read<clsResWeapon>("sword.wpn");
  EXPECT_EQ(r.WeaponEffectType(), 4);
  EXPECT_EQ(r.WeaponPrice(), 300);
  EXPECT_EQ(r.WeaponName(), "번개검");
  EXPECT_EQ(r.WeaponWpDEF(), 3);
  // Reopening proves the new attack method and name come back from the file, not from the live
  // window.
  auto* again = Open<frmWizWeapon>("sword.wpn");
  EXPECT_EQ(Control<QComboBox>(again, "cmbEffectType")->currentText(), QString::fromUtf8("쏘기"));
  EXPECT_EQ(Text(again, "txtName"), QString::fromUtf8("번개검"));
}

TEST_F(WeaponWizard, WhatTheWindowNeverShowsIsSavedAsItWasRead) {
  // crossbow.wpn takes longbow's other values, with every hidden field given a non-default value;
  // odd.wpn gets attack method 9, beyond the six entries, and equip type 3.
  Variant<clsResWeapon>("longbow.wpn", "crossbow.wpn", [](clsResWeapon& r) {
    r.SetWeaponRange(3);
    r.SetWeaponHeight(2);
    r.SetWeaponWeight(40);
    r.SetWeaponEquipType(0);
    r.SetWeaponBullet("firearrow");
  });
  Variant<clsResWeapon>("sword.wpn", "odd.wpn", [](clsResWeapon& r) {
    r.SetWeaponEffectType(9);
    r.SetWeaponEquipType(3);
  });
  struct Case {
    const char* file;
    std::int16_t range, height, weight;
    std::uint8_t equip, effect;
    const char* bullet;
  };
  // crossbow's expected effect of 4 is the value it inherits from longbow.wpn; odd's range,
  // height, weight and bullet are the values it inherits from sword.wpn.
  const Case cases[] = {{"crossbow.wpn", 3, 2, 40, 0, 4, "firearrow"}, {"odd.wpn", 0, 1, 20, 3, 9, ""}};
  for (const Case& c : cases) {
    auto* w = Open<frmWizWeapon>(c.file);
    EXPECT_FALSE(w->IsChanged()) << c.file;
    // Only an attack method outside 0 to 5 leaves the list with no selection, index -1.
    if (c.effect > 5) {
      EXPECT_EQ(Control<QComboBox>(w, "cmbEffectType")->currentIndex(), -1) << c.file;
    }
    // One visible field is edited so that the save really writes, and every hidden value must
    // still match what was read.
    AnswerNumber(w, "cmdWpATK", 12);
    ASSERT_TRUE(w->cmdSave_Click()) << c.file;
    clsResWeapon r = Read<clsResWeapon>(c.file);
    EXPECT_EQ(r.WeaponRange(), c.range) << c.file;
    EXPECT_EQ(r.WeaponHeight(), c.height) << c.file;
    EXPECT_EQ(r.WeaponWeight(), c.weight) << c.file;
    EXPECT_EQ(r.WeaponEquipType(), c.equip) << c.file;
    EXPECT_EQ(r.WeaponEffectType(), c.effect) << c.file;
    EXPECT_EQ(r.WeaponBullet(), c.bullet) << c.file;
    EXPECT_EQ(r.WeaponWpATK(), 12) << c.file;
  }
}

TEST_F(WeaponWizard, ANewTitleSavesASecondWeaponWithTheOldIcon) {
  // The Yes answer accepts the title change; the window then takes the new title, and save becomes
  // enabled although the fields are unchanged.
  auto* w = Open<frmWizWeapon>("club.wpn");
  dialogs.AnswerText("bat");
  dialogs.AnswerMsgBox(mb::Yes);
  Click(w, "cmdFileTitle");
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("bat - 무기"));
  ASSERT_TRUE(Enabled(w, "cmdSave"));
  ASSERT_TRUE(w->cmdSave_Click());
  // Saving under bat copies club's companion to bat.wpn.r1 and keeps the weapon's name, while
  // club.wpn itself stays on disk.
  EXPECT_EQ(TempDir::Read(File("bat.wpn.r1")), TempDir::Read(File("club.wpn.r1")));
  EXPECT_EQ(Read<clsResWeapon>("bat.wpn").WeaponName(), "몽둥이");
  EXPECT_TRUE(FileExists(File("club.wpn")));
}
