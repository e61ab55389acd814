// The consumable item wizard: a new item's values and its first save, the
// force-type and defence lists with their stored values, the flags and
// effects, the number fields, and what a loaded item keeps.
#include "common/Functions.h"
#include "designer/shell/appEditor.h"
#include "designer/wizards/items/ItemFixture.h"
#include "designer/wizards/items/frmWizUsableItem.h"
#include "resources/clsResUsableItem.h"

using namespace gv;
using namespace gvtest;

namespace {

using UsableItemWizard = ItemWizardTest;

}  // namespace

TEST_F(UsableItemWizard, ANewItemStartsWithItsValuesAndIsSavedOnceItHasAnIcon) {
  auto* w = Make<frmWizUsableItem>();
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("(UNTITLED) - 소모품"));
  const std::pair<const char*, const char*> shown[] = {
      {"txtName", "Untitled"}, {"txtAbout", "（유저가 작성한 소모품입니다 ）"},
      {"txtPrice", "0"},       {"txtPowerLevel", "1"},
      {"txtRange", "0"},       {"txtExtent", "0"},
      {"txtEffectUser", ""},   {"txtEffectDisplay", ""},
      {"txtEffectTarget", ""}};
  ExpectTexts(w, shown);
  EXPECT_EQ(Control<QComboBox>(w, "cmbForceType")->currentText(), QString::fromUtf8("효과없음"));
  EXPECT_EQ(Control<QComboBox>(w, "cmbDefType")->currentText(), QString::fromUtf8("회피불능"));
  EXPECT_FALSE(Control<QCheckBox>(w, "chkNotUs")->isChecked());
  EXPECT_EQ(Control<QCheckBox>(w, "chkNotUs")->text(), QString::fromUtf8("같은편에 영향 없음"));
  EXPECT_FALSE(Control<QCheckBox>(w, "chkNotEnemy")->isChecked());
  ExpectHidden(w, {"optProperty_0", "cmdPlay", "cmdStop"});

  // The text answer is queued before CreateNewFile because CreateNewFile takes the new file's
  // title from that answer, and the save later writes potion.ius.
  dialogs.AnswerText("potion");
  w->CreateNewFile();
  // Two clicks return chkNotEnemy to unchecked, so the ItemNotEnemy of 0 read back below shows
  // that a toggle pair leaves the flag where it started.
  Click(w, "chkNotEnemy");
  Click(w, "chkNotEnemy");
  // After CreateNewFile, save stays disabled until an icon has been imported through
  // cmdSourcePath.
  EXPECT_FALSE(Enabled(w, "cmdSave")) << "no icon yet";
  std::string icon = Icon("potion.bmp");
  dialogs.AnswerFile(icon);
  Click(w, "cmdSourcePath");
  EXPECT_TRUE(Enabled(w, "cmdSave"));
  SaveScreen(w, "wizard_usable_item");
  ASSERT_TRUE(w->cmdSave_Click());

  clsResUsableItem r = Read<clsResUsableItem>("potion.ius");
  EXPECT_EQ(r.ItemName(), "Untitled");
  EXPECT_EQ(r.ItemAbout(), "（유저가 작성한 소모품입니다 ）");
  EXPECT_EQ(r.ItemPrice(), 0);
  EXPECT_EQ(r.ItemForceType(), 0);
  EXPECT_EQ(r.ItemForceLevel(), 1);
  EXPECT_EQ(r.ItemRange(), 0);
  EXPECT_EQ(r.ItemExtent(), 0);
  EXPECT_EQ(r.ItemDefenseType(), 0);
  EXPECT_EQ(r.ItemNotUs(), 0);
  EXPECT_EQ(r.ItemNotEnemy(), 0);
  EXPECT_EQ(r.ItemEffectUser(), "");
  EXPECT_EQ(r.ItemEffectDisplay(), "");
  EXPECT_EQ(r.ItemEffectTarget(), "");
  // The imported icon is stored byte for byte as the item's companion, the item's file name with
  // ".r1" added.
  EXPECT_EQ(TempDir::Read(File("potion.ius.r1")), TempDir::Read(icon));
}

// The expected list is built from clsResForce itself rather than written out, so the test follows
// whatever types the table marks as used.
TEST_F(UsableItemWizard, TheForceTypeListOffersNoWeaponAttackAndStoresTheTypesNumber) {
  auto* w = Make<frmWizUsableItem>();
  auto* list = Control<QComboBox>(w, "cmbForceType");
  clsResForce table;
  std::vector<int> offered;
  for (int n = 0; n <= 255; ++n)
    if (table.Used(static_cast<std::uint8_t>(n)) && (n == 0 || n > 20)) offered.push_back(n);
  ASSERT_EQ(list->count(), 53);
  ASSERT_EQ(offered.size(), 53u);
  EXPECT_EQ(list->itemText(0), QString::fromUtf8("효과없음"));
  EXPECT_EQ(list->itemText(1), QString::fromUtf8("무속성 데미지")) << "the name trimmed";
  EXPECT_EQ(list->itemText(52), QString::fromUtf8("마법방어력증가"));
  for (int i = 0; i < list->count(); ++i) {
    // Besides mapping each index to its number, no entry may contain the checked text, whichever
    // index it sits at.
    EXPECT_FALSE(list->itemText(i).contains(QString::fromUtf8("손으로"))) << i;
    list->setCurrentIndex(i);
    EXPECT_EQ(w->Item().ItemForceType(), offered[static_cast<std::size_t>(i)]) << i;
  }
  // Choosing by text stores the table's type number, 131 here, not the entry's position in the
  // list.
  list->setCurrentText(QString::fromUtf8("MP회복"));
  EXPECT_EQ(w->Item().ItemForceType(), 131);

  // Each defence entry is chosen by its exact text, trailing space included, and the stored value
  // belongs to the entry, not to its place in this array: 2, 0 and 1.
  const std::pair<const char*, int> defences[] = {{"마법으로 판정 ", 2}, {"회피불능", 0}, {"무기로서 판정 ", 1}};
  for (const auto& [item, stored] : defences) {
    Control<QComboBox>(w, "cmbDefType")->setCurrentText(QString::fromUtf8(item));
    EXPECT_EQ(w->Item().ItemDefenseType(), stored) << item;
  }
}

TEST_F(UsableItemWizard, EffectsArePickedDroppedAndClearedAndTheFlagsWriteThrough) {
  // The sample opens with saved effects, a set chkNotUs and a force type, and must report no
  // change until something is edited.
  auto* w = Open<frmWizUsableItem>("firearrow.ius");
  EXPECT_EQ(Text(w, "txtEffectUser"), "arrow");
  EXPECT_EQ(Text(w, "txtEffectTarget"), "fire");
  EXPECT_TRUE(Control<QCheckBox>(w, "chkNotUs")->isChecked());
  EXPECT_EQ(Control<QComboBox>(w, "cmbForceType")->currentText(), QString::fromUtf8("불의 데미지"));
  EXPECT_EQ(Control<QComboBox>(w, "cmbDefType")->currentIndex(), 1);
  EXPECT_FALSE(w->IsChanged());

  EXPECT_EQ(Pick(w, "cmdEffectDisplay", "heal.efc"), "이펙트 (*.efc)의 선택");
  EXPECT_EQ(Text(w, "txtEffectDisplay"), "heal");
  // An upper-case .EFC drop is accepted, and the field keeps the name as dropped, without its
  // extension.
  DropListFile(w, "txtEffectUser", "FIRE.EFC");
  EXPECT_EQ(Text(w, "txtEffectUser"), "FIRE");
  // A dropped file of another kind is refused with one beep, and the target field keeps its
  // earlier value until delEffectTarget clears it.
  DropListFile(w, "txtEffectTarget", "sword.wpn");
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(Text(w, "txtEffectTarget"), "fire");
  Click(w, "delEffectTarget");
  Click(w, "chkNotUs");
  Click(w, "chkNotEnemy");
  EXPECT_TRUE(w->IsChanged());
  ASSERT_TRUE(w->cmdSave_Click());

  clsResUsableItem r = Read<clsResUsableItem>("firearrow.ius");
  EXPECT_EQ(r.ItemEffectUser(), "FIRE");
  EXPECT_EQ(r.ItemEffectDisplay(), "heal");
  EXPECT_EQ(r.ItemEffectTarget(), "");
  EXPECT_EQ(r.ItemNotUs(), 0);
  EXPECT_EQ(r.ItemNotEnemy(), 1);
  // 22 is the force type the sample was opened with, so editing the flags and effects leaves it
  // untouched.
  EXPECT_EQ(r.ItemForceType(), 22);
  // ItemHeight is read from the file and written back even though the window has no field for it.
  EXPECT_EQ(r.ItemHeight(), 2) << "kept without a control";

  // A cancelled pick is no edit.
  auto* again = Open<frmWizUsableItem>("firearrow.ius");
  // Passing std::nullopt cancels the pick, so the target stays empty as saved and the reopened
  // item does not count as changed.
  Pick(again, "cmdEffectTarget", std::nullopt);
  EXPECT_FALSE(again->IsChanged());
  EXPECT_EQ(Text(again, "txtEffectTarget"), "");
}

TEST_F(UsableItemWizard, EachNumberFieldHasItsRangeTitleAndFallback) {
  auto* w = Make<frmWizUsableItem>();
  const clsResUsableItem& r = w->Item();
  // Each row gives the control's suffix, its dialog title, the lowest and highest value, the
  // fallback and a getter that reads the wizard's live item.
  CheckNumbers(w, {{"Price", "표준가격", 0, 999999, 0, [&] { return r.ItemPrice(); }},
                   {"PowerLevel", "위력", 1, 32, 1, [&] { return r.ItemForceLevel(); }},
                   {"Range", "사정거리", 0, 9, 0, [&] { return r.ItemRange(); }},
                   {"Extent", "영향범위", 0, 9, 0, [&] { return r.ItemExtent(); }}});
}

TEST_F(UsableItemWizard, AForceTypeTheListDoesNotOfferIsKeptUntilOneIsChosen) {
  // Variant copies herb.ius to strange.ius with force type 13, which the list does not offer
  // because 13 lies between 1 and 20, and height 5.
  Variant<clsResUsableItem>("herb.ius", "strange.ius", [](clsResUsableItem& r) {
    r.SetItemForceType(13);
    r.SetItemHeight(5);
  });
  auto* w = Open<frmWizUsableItem>("strange.ius");
  // An index of -1 means nothing is selected, yet opening does not count as a change and the
  // stored type survives.
  EXPECT_EQ(Control<QComboBox>(w, "cmbForceType")->currentIndex(), -1);
  EXPECT_FALSE(w->IsChanged());
  // Only the power level is edited, so the save must write 13 back rather than a value taken from
  // the empty selection.
  AnswerNumber(w, "cmdPowerLevel", 7);
  ASSERT_TRUE(w->cmdSave_Click());
  clsResUsableItem r = Read<clsResUsableItem>("strange.ius");
  EXPECT_EQ(r.ItemForceType(), 13);
  EXPECT_EQ(r.ItemHeight(), 5);
  EXPECT_EQ(r.ItemForceLevel(), 7);
  // Picking any entry afterwards does replace the kept type, here with 0.
  Control<QComboBox>(w, "cmbForceType")->setCurrentIndex(0);
  EXPECT_EQ(w->Item().ItemForceType(), 0);
}
