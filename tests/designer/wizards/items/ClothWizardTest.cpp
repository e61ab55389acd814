// The armour wizard: a new armour's values and its first save, the number
// fields and the equip place, a sample armour edited and read back, and an
// equip place the list cannot show.
#include "common/Functions.h"
#include "designer/wizards/items/ItemFixture.h"
#include "designer/wizards/items/frmWizCloth.h"
#include "resources/clsResCloth.h"

using namespace gv;
using namespace gvtest;

namespace {

using ClothWizard = ItemWizardTest;

}  // namespace

TEST_F(ClothWizard, ANewArmourStartsWithItsValuesAndIsSavedOnceItHasAnIcon) {
  auto* w = Make<frmWizCloth>();
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("(UNTITLED) - 방어기구"));
  // Field names paired with the text each shows in new armour.
  const std::pair<const char*, const char*> shown[] = {
      {"txtName", "Untitled"}, {"txtAbout", "（유저가 작성한 방어기구입니다）"},
      {"txtPrice", "0"},       {"txtMove", "0"},
      {"txtWeight", "0"},      {"txtWpDEF", "5"},
      {"txtMgDEF", "0"},       {"txtWpPRT", "5"},
      {"txtMgPRT", "0"},       {"txtElemental_1", "0"},
      {"txtResist_2", "0"},    {"txtResist_3", "0"}};
  ExpectTexts(w, shown);
  EXPECT_EQ(Control<QLabel>(w, "lblResistTitle_2")->text(), QString::fromUtf8("마비저항 :"));
  EXPECT_EQ(Control<QLabel>(w, "lblEquipTypeTitle")->text(), QString::fromUtf8("장비장소(E) :"));
  // The armour wizard has no first tab and no play or stop buttons.
  ExpectHidden(w, {"optProperty_0", "cmdPlay", "cmdStop"});

  dialogs.AnswerText("mail");
  w->CreateNewFile();
  // Without an icon this edit does not enable saving.
  AnswerNumber(w, "cmdWeight", 2);
  EXPECT_FALSE(Enabled(w, "cmdSave")) << "no icon yet";
  // A 24 by 24 icon dropped on the image box completes what saving needs.
  DropFiles(w, "imgSource", {Icon("MAIL.BMP")});
  EXPECT_TRUE(Enabled(w, "cmdSave"));
  SaveScreen(w, "wizard_armour");
  ASSERT_TRUE(w->cmdSave_Click());

  clsResCloth r = Read<clsResCloth>("mail.clt");
  EXPECT_EQ(r.ClothName(), "Untitled");
  EXPECT_EQ(r.ClothAbout(), "（유저가 작성한 방어기구입니다）");
  EXPECT_EQ(r.ClothPrice(), 0);
  // A new armour's equip place is stored as 0.
  EXPECT_EQ(r.ClothEquipType(), 0);
  EXPECT_EQ(r.ClothMove(), 0);
  EXPECT_EQ(r.ClothWeight(), 2);
  EXPECT_EQ(r.ClothWpDEF(), 5);
  EXPECT_EQ(r.ClothMgDEF(), 0);
  EXPECT_EQ(r.ClothWpPRT(), 5);
  EXPECT_EQ(r.ClothMgPRT(), 0);
  EXPECT_EQ(r.ClothElementalFire(), 0);
  EXPECT_EQ(r.ClothResistConfusion(), 0);
  // The icon is copied byte for byte into the ".r1" companion.
  EXPECT_EQ(TempDir::Read(File("mail.clt.r1")), Bitmap(24, 24));
  EXPECT_EQ(TempDir::Read(File("mail.clt")).substr(0, 4), "GORV");
}

TEST_F(ClothWizard, EachNumberFieldHasItsRangeTitleAndFallback) {
  auto* w = Make<frmWizCloth>();
  const clsResCloth& r = w->Cloth();
  // Each row is field suffix, dialog title, minimum, maximum, fallback and the property it writes.
  // CheckNumbers leaves each field at its maximum.
  CheckNumbers(w, {{"Price", "표준가격", 0, 999999, 0, [&] { return r.ClothPrice(); }},
                   {"Move", "이동력의 수정치", -3, 3, 0, [&] { return r.ClothMove(); }},
                   {"Weight", "중량  (반응속도의 마이너스 수정치)", -3, 3, 0, [&] { return r.ClothWeight(); }},
                   {"WpDEF", "무기 회피율의 수정치", -50, 50, 5, [&] { return r.ClothWpDEF(); }},
                   {"MgDEF", "마법 회피율의 수정치", -50, 50, 0, [&] { return r.ClothMgDEF(); }},
                   {"WpPRT", "무기 방어력의 수정치", 0, 32, 5, [&] { return r.ClothWpPRT(); }},
                   {"MgPRT", "마법 방어력의 수정치", 0, 32, 0, [&] { return r.ClothMgPRT(); }},
                   {"Elemental_0", "속성의 수정치", -9, 9, 0, [&] { return r.ClothElementalFire(); }},
                   {"Elemental_1", "속성의 수정치", -9, 9, 0, [&] { return r.ClothElementalEarth(); }},
                   {"Elemental_2", "속성의 수정치", -9, 9, 0, [&] { return r.ClothElementalWater(); }},
                   {"Elemental_3", "속성의 수정치", -9, 9, 0, [&] { return r.ClothElementalWind(); }},
                   {"Resist_0", "저항력의 수정치", -9, 9, 0, [&] { return r.ClothResistPoison(); }},
                   {"Resist_1", "저항력의 수정치", -9, 9, 0, [&] { return r.ClothResistSleep(); }},
                   {"Resist_2", "저항력의 수정치", -9, 9, 0, [&] { return r.ClothResistStone(); }},
                   {"Resist_3", "저항력의 수정치", -9, 9, 0, [&] { return r.ClothResistConfusion(); }}});
  // The minimum values are also accepted and reach the properties.
  AnswerNumber(w, "cmdMove", -3);
  AnswerNumber(w, "cmdResist_1", -9);
  EXPECT_EQ(r.ClothMove(), -3);
  EXPECT_EQ(r.ClothResistSleep(), -9);
}

TEST_F(ClothWizard, ASampleArmourIsShownEditedSavedAndReadBack) {
  auto* w = Open<frmWizCloth>("buckler.clt");
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("buckler.clt - 방어기구"));
  EXPECT_EQ(Text(w, "txtName"), QString::fromUtf8("버클러"));
  EXPECT_EQ(Text(w, "txtWeight"), "1");
  EXPECT_EQ(Text(w, "txtWpDEF"), "4");
  EXPECT_EQ(Text(w, "txtSourcePath"), QString::fromUtf8("(설정마침)"));
  auto* list = Control<QComboBox>(w, "cmbEquipType");
  EXPECT_EQ(list->currentText(), QString::fromUtf8("그 외 "));
  EXPECT_FALSE(w->IsChanged());

  // Each list entry is stored as its own number. The list ends back on "양쪽", so 2 is what gets
  // saved.
  const std::pair<const char*, int> places[] = {{"양쪽", 2}, {"동체", 0}, {"그 외 ", 1}, {"양쪽", 2}};
  for (const auto& [item, stored] : places) {
    list->setCurrentText(QString::fromUtf8(item));
    EXPECT_EQ(w->Cloth().ClothEquipType(), stored) << item;
  }
  AnswerNumber(w, "cmdMgPRT", 3);
  ASSERT_TRUE(w->cmdSave_Click());
  clsResCloth r = Read<clsResCloth>("buckler.clt");
  EXPECT_EQ(r.ClothEquipType(), 2);
  EXPECT_EQ(r.ClothMgPRT(), 3);
  EXPECT_EQ(r.ClothName(), "버클러");
  // Values that were not edited come back as the sample stored them.
  EXPECT_EQ(r.ClothWpPRT(), 2);
  // The companion is named from the file title plus ".r1", so the extension is not doubled.
  EXPECT_FALSE(FileExists(File("buckler.clt.clt.r1")));
  EXPECT_EQ(TempDir::Read(File("buckler.clt.r1")).substr(0, 2), "BM");
}

TEST_F(ClothWizard, AnEquipPlaceTheListCannotShowIsKeptUntilOneIsChosen) {
  Variant<clsResCloth>("robe.clt", "odd.clt", [](clsResCloth& r) { r.SetClothEquipType(7); });
  auto* w = Open<frmWizCloth>("odd.clt");
  // An equip place of 7 matches no list entry, so nothing is selected, and opening the file is no
  // edit.
  EXPECT_EQ(Control<QComboBox>(w, "cmbEquipType")->currentIndex(), -1);
  EXPECT_FALSE(w->IsChanged());
  AnswerNumber(w, "cmdPrice", 99);
  ASSERT_TRUE(w->cmdSave_Click());
  // Saving keeps the unshown 7 until an entry is chosen. Choosing index 0 then stores 0.
  EXPECT_EQ(Read<clsResCloth>("odd.clt").ClothEquipType(), 7);
  Control<QComboBox>(w, "cmbEquipType")->setCurrentIndex(0);
  ASSERT_TRUE(w->cmdSave_Click());
  EXPECT_EQ(Read<clsResCloth>("odd.clt").ClothEquipType(), 0);
}
