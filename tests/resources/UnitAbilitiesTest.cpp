// The unit's equipment files, the usability of its class abilities, the
// names and values of the chosen action, and the computer side's choice of
// an ability under a fixed random sequence.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/RecordTestSupport.h"
#include "platform/Random.h"
#include "platform/ScriptedDialogs.h"
#include "resources/PartyItemLists.h"
#include "resources/clsResUnit.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::ErrorOf;
using gvtest::TempDir;

namespace {

// A party holding the key items listed, entries numbered from 1.
class FakeParty : public PartyItemLists {
 public:
  // Keys are held as name and count, in order. Their 1-based position is the index TakeItemIndex
  // reports.
  FakeParty(std::vector<std::pair<std::string, std::uint8_t>> keys = {}) : keys_(std::move(keys)) {}
  // Only item type 4 is looked up. The first entry whose name matches exactly gives its position,
  // and anything else gives -1. Every call, whatever the type, adds to asked.
  std::int16_t TakeItemIndex(std::int32_t aType, const std::string& aFileName) const override {
    ++asked;
    if (aType != 4) return -1;
    for (std::size_t i = 0; i < keys_.size(); ++i)
      if (keys_[i].first == aFileName) return static_cast<std::int16_t>(i + 1);
    return -1;
  }
  // at() throws for an index no entry has, so a count asked for an index TakeItemIndex never gave
  // fails loudly.
  std::uint8_t TeamTakeKeyItemCount(std::int16_t index) const override {
    return keys_.at(static_cast<std::size_t>(index - 1)).second;
  }
  // mutable so that the const overrides can count the calls made on them.
  mutable int asked = 0;

 private:
  std::vector<std::pair<std::string, std::uint8_t>> keys_;
};

// Ability `n` of class slot 1, named and of force type `f`, reaching 1 cell.
clsResJob& Ability(clsResUnit& u, std::int16_t n, std::uint8_t f) {
  // Range 1 gives a hostile ability reach, because a hostile ability with range 0 is never a
  // candidate (ReachSideCostsAndUsability).
  clsResJob& job = u.ResJob(1);
  job.SetAbilityName(n, "Ability " + std::to_string(n));
  job.SetAbilityForceType(n, f);
  job.SetAbilityRange(n, 1);
  return job;
}

// Weapons of the kinds that attacks of force type `f` (11 to 20) need.
void ArmFor(clsResUnit& u, std::uint8_t f) {
  // The effect type is the offset from the first force type of the hand. For example, 13 gives
  // effect 2 in the right weapon and 18 gives effect 2 in the left.
  if (f >= 11 && f <= 15) {
    u.EnabledWeaponR = true;
    u.ResEquipWeapon(1).SetWeaponEffectType(static_cast<std::uint8_t>(f - 11));
  } else if (f >= 16 && f <= 20) {
    u.EnabledWeaponL = true;
    u.ResEquipWeapon(2).SetWeaponEffectType(static_cast<std::uint8_t>(f - 16));
  }
}

// The scenario folder, inside the test's folder so that a file can lie outside it.
std::string Scenario(const TempDir& dir) {
  // The folder is created before use, so equipment titles resolve against a directory that exists.
  std::filesystem::create_directories(dir.File("scenario"));
  return dir.File("scenario");
}

// Writes the resource to a file in the test folder, checks the write succeeded, and returns the
// path.
template <class T>
std::string Saved(T& resource, const TempDir& dir, const std::string& name) {
  std::string p = dir.File(name);
  EXPECT_TRUE(resource.OutputFile(p));
  return p;
}

}  // namespace

TEST(UnitEquipment, RefreshReadsEachTitledFileAndUsesOnlyWhatWasRead) {
  TempDir dir;
  ScriptedDialogs dialogs;
  const std::string folder = Scenario(dir);
  std::filesystem::create_directory(dir.File("scenario/sub"));
  clsResWeapon sword;
  sword.SetWeaponName("Sword");
  Saved(sword, dir, "scenario/sword.wpn");
  clsResCloth mail, outside;
  mail.SetClothName("Mail");
  Saved(mail, dir, "scenario/mail.CLT");
  outside.SetClothName("Outside");
  Saved(outside, dir, "outside.clt");
  Saved(outside, dir, "scenario/sub/inner.clt");
  clsResUsableItem potion;
  potion.SetItemName("Potion");
  Saved(potion, dir, "scenario/potion.ius");
  // The empty title of item 2 would find this file if it were joined with the extension, yet item
  // 2 is expected out of use.
  Saved(potion, dir, "scenario/.ius");  // what an empty title would name
  // Fifty bytes are present but too short to read as a consumable, which is what produces the one
  // message.
  const std::string shortFile = dir.Write("scenario/short.ius", std::string(50, 'x'));

  clsResUnit u;
  u.SetEquipWeaponR("sword");
  u.SetEquipWeaponL("bow");            // missing
  u.SetEquipClothBody("Mail");         // found without regard to case
  u.SetEquipClothETC("../outside");    // outside the scenario folder
  u.SetEquipUseItem1("short");         // cannot be read as a consumable
  u.SetEquipUseItem2("");
  u.SetEquipUseItem3("potion");
  u.SetEquipUseItem4("POTION.ius");    // already has its extension
  // A name set beforehand shows that the slot whose file is missing keeps its object untouched.
  u.ResEquipWeapon(2).SetWeaponName("Old");
  // Both flags start true so the refresh is seen turning them off.
  u.EnabledWeaponL = u.EnabledItem2 = true;

  u.RefreshEquipment(1, 3, folder, "/nowhere");
  // Expected flags in order: right and left weapon, body and other cloth, then consumables 1 to 4.
  const bool expected[] = {true, false, true, false, false, false, true, true};
  const bool flags[] = {u.EnabledWeaponR, u.EnabledWeaponL, u.EnabledClothBody, u.EnabledClothETC,
                        u.EnabledItem1,   u.EnabledItem2,   u.EnabledItem3,     u.EnabledItem4};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(flags[k], expected[k]) << "slot " << k + 1;
  EXPECT_EQ(u.ResEquipWeapon(1).WeaponName(), "Sword");
  EXPECT_EQ(u.ResEquipWeapon(2).WeaponName(), "Old");  // a missing file leaves the object
  EXPECT_EQ(u.ResEquipCloth(1).ClothName(), "Mail");
  // The title pointing outside the folder is never read, so the cloth keeps its empty name.
  EXPECT_EQ(u.ResEquipCloth(2).ClothName(), "");
  EXPECT_EQ(u.ResEquipItem(1).ItemName(), "");
  EXPECT_EQ(u.ResEquipItem(3).ItemName(), "Potion");
  EXPECT_EQ(u.ResEquipItem(4).ItemName(), "Potion");
  // Only the unreadable file is reported, by its reader.
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  // rfind with position 0 tests that the message begins with the path followed by the text.
  EXPECT_EQ(dialogs.Messages()[0].rfind(shortFile + " 열 수 없습니다.", 0), 0u) << dialogs.Messages()[0];

  // A title holding a separator names nothing, even inside the folder.
  u.SetEquipClothETC("sub/inner");
  // The file gone at the next refresh: the slot is out of use, the object kept.
  std::filesystem::remove(dir.File("scenario/sword.wpn"));
  // A trailing separator on the folder still finds mail.CLT and POTION.ius.
  u.RefreshEquipment(0, 0, folder + "/", "");
  EXPECT_FALSE(u.EnabledWeaponR);
  // The flag follows the file at each refresh, but the object read earlier is kept.
  EXPECT_EQ(u.ResEquipWeapon(1).WeaponName(), "Sword");
  EXPECT_TRUE(u.EnabledClothBody);
  EXPECT_FALSE(u.EnabledClothETC);
  EXPECT_TRUE(u.EnabledItem4);
}

// The check needs the file to exist and reads nothing, so a one-byte file passes and no message
// appears.
TEST(UnitEquipment, AConsumableSlotIsUsableWhenItsFileIsThere) {
  TempDir dir;
  ScriptedDialogs dialogs;
  const std::string folder = Scenario(dir);
  clsResUsableItem potion;
  Saved(potion, dir, "scenario/potion.ius");
  Saved(potion, dir, "scenario/herb.IUS");
  Saved(potion, dir, "outside.ius");
  dir.Write("scenario/broken.ius", "x");
  clsResUnit u;
  u.SetEquipUseItem1("potion");
  u.SetEquipUseItem2("");
  u.SetEquipUseItem3("herb");
  u.SetEquipUseItem4("broken");  // present is enough: nothing is read
  // Slots 0 and 5 answer false rather than raising an error. "herb" finds herb.IUS despite the
  // upper-case extension.
  const bool expected[] = {false, true, false, true, true, false};
  for (std::int16_t n = 0; n <= 5; ++n) EXPECT_EQ(u.EnabledEquipItem(n, folder), expected[n]) << n;

  // The file decides, not the flag of the last refresh.
  u.EnabledItem1 = false;
  // The refresh flags are ignored, and each call looks at the folder again.
  EXPECT_TRUE(u.EnabledEquipItem(1, folder));
  u.EnabledItem3 = true;
  std::filesystem::remove(dir.File("scenario/herb.IUS"));
  EXPECT_FALSE(u.EnabledEquipItem(3, folder));
  u.SetEquipUseItem1("../outside");
  // A title climbing out of the folder is not usable, even though outside.ius exists.
  EXPECT_FALSE(u.EnabledEquipItem(1, folder));
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST(UnitAbilities, WhenAnAbilityIsUsable) {
  struct Case {
    const char* what;
    std::function<void(clsResUnit&, clsResJob&)> setup;
    std::vector<std::pair<std::string, std::uint8_t>> keys;
    bool usable;
  };
  using U = clsResUnit;
  using J = clsResJob;
  // Every case starts from a named ability of force type 31 with range 1. Each setup changes one
  // thing from there.
  const std::vector<Case> cases = {
      {"named, of a force type", [](U&, J&) {}, {}, true},
      {"no name", [](U&, J& j) { j.SetAbilityName(1, ""); }, {}, false},
      {"a blank name", [](U&, J& j) { j.SetAbilityName(1, "   "); }, {}, false},
      {"force type 0", [](U&, J& j) { j.SetAbilityForceType(1, 0); }, {}, false},
      {"class level too low", [](U&, J& j) { j.SetAbilityNeedLevel(1, 3); j.SetJobExp(199); }, {}, false},
      {"class level reached", [](U&, J& j) { j.SetAbilityNeedLevel(1, 3); j.SetJobExp(200); }, {}, true},
      {"right thrust with a spear", [](U& u, J& j) { j.SetAbilityForceType(1, 13); ArmFor(u, 13); }, {}, true},
      {"right thrust with a sword",
       [](U& u, J& j) { j.SetAbilityForceType(1, 13); ArmFor(u, 13); u.ResEquipWeapon(1).SetWeaponEffectType(0); },
       {}, false},
      {"right thrust with a spear not in use",
       [](U& u, J& j) { j.SetAbilityForceType(1, 13); ArmFor(u, 13); u.EnabledWeaponR = false; }, {}, false},
      {"left thrust with a spear in the left hand", [](U& u, J& j) { j.SetAbilityForceType(1, 18); ArmFor(u, 18); },
       {}, true},
      {"left thrust with a spear in the right hand only",
       [](U& u, J& j) { j.SetAbilityForceType(1, 18); ArmFor(u, 13); }, {}, false},
      {"right slash with a sword", [](U& u, J& j) { j.SetAbilityForceType(1, 11); ArmFor(u, 11); }, {}, true},
      {"right shot with a bow", [](U& u, J& j) { j.SetAbilityForceType(1, 15); ArmFor(u, 15); }, {}, true},
      {"left shot with a bow", [](U& u, J& j) { j.SetAbilityForceType(1, 20); ArmFor(u, 20); }, {}, true},
      {"right slash with a shield",
       [](U& u, J& j) { j.SetAbilityForceType(1, 11); ArmFor(u, 11); u.ResEquipWeapon(1).SetWeaponEffectType(5); },
       {}, false},
      {"a hostile ability needs no weapon", [](U&, J& j) { j.SetAbilityForceType(1, 21); }, {}, true},
      {"key held", [](U&, J& j) { j.SetAbilityKey(1, "Gate"); }, {{"Gate", 2}}, true},
      {"key held in a later entry", [](U&, J& j) { j.SetAbilityKey(1, "Gate"); }, {{"Moon", 0}, {"Gate", 1}}, true},
      {"key held with count 0", [](U&, J& j) { j.SetAbilityKey(1, "Gate"); }, {{"Gate", 0}}, false},
      {"key not held", [](U&, J& j) { j.SetAbilityKey(1, "Gate"); }, {{"Moon", 3}}, false},
  };
  // Each case builds a fresh unit. Both entry points must agree, as the default selected class
  // slot is slot 1, the one Ability fills.
  for (const Case& c : cases) {
    clsResUnit u;
    clsResJob& job = Ability(u, 1, 31);
    c.setup(u, job);
    FakeParty party(c.keys);
    EXPECT_EQ(u.EnabledAbility(1, 1, party), c.usable) << c.what;
    EXPECT_EQ(u.EnabledSelectedJobAbility(1, party), c.usable) << c.what;
  }
}

// The party is asked only when the ability names a key, and exactly once then.
TEST(UnitAbilities, ThePartyIsAskedOnlyForAKeyAndSlotsAreChecked) {
  clsResUnit u;
  Ability(u, 1, 31);
  FakeParty party({{"Gate", 1}});
  EXPECT_TRUE(u.EnabledAbility(1, 1, party));
  EXPECT_EQ(party.asked, 0);
  u.ResJob(1).SetAbilityKey(1, "Gate");
  EXPECT_TRUE(u.EnabledAbility(1, 1, party));
  EXPECT_EQ(party.asked, 1);

  // A slot that never held a class has nothing usable.
  EXPECT_FALSE(u.EnabledAbility(4, 1, party));
  // The current slot's class decides.
  u.SetUnitSelectedJOB(4);
  // Slot 4 is selected but holds no class yet. Copying slot 1's class there makes the same ability
  // usable.
  EXPECT_FALSE(u.EnabledSelectedJobAbility(1, party));
  u.ResJob(4) = u.ResJob(1);
  EXPECT_TRUE(u.EnabledSelectedJobAbility(1, party));

  // Class slots run from 1 to 8 and abilities from 1 to 8. Anything else raises error 9.
  EXPECT_EQ(ErrorOf([&] { u.EnabledAbility(0, 1, party); }), 9) << "slot 0";
  EXPECT_EQ(ErrorOf([&] { u.EnabledAbility(9, 1, party); }), 9) << "slot 9";
  EXPECT_EQ(ErrorOf([&] { u.EnabledAbility(1, 9, party); }), 9) << "ability 9";
  EXPECT_EQ(ErrorOf([&] { u.EnabledSelectedJobAbility(0, party); }), 9) << "ability 0";
}

// %WR and %WL, which are case-sensitive, become the name of the right or left weapon when that
// hand is in use, or （비무장） otherwise. Text put in is not scanned again.
TEST(UnitAbilities, WeaponMarksInANameAreReplacedOnce) {
  struct Case {
    std::string ability, right, left, shown;  // an empty weapon name: that hand is not in use
  };
  const Case cases[] = {
      {"%WR 베기", "Axe", "", "Axe 베기"},
      {"%WR+%WR", "Axe", "", "Axe+Axe"},
      {"%WR+%WR", "", "", "（비무장）+（비무장）"},
      {"%WL 쏘기", "Axe", "Bow", "Bow 쏘기"},
      {"%WR/%WL", "", "Bow", "（비무장）/Bow"},
      {"%wr %W", "Axe", "Bow", "%wr %W"},
      // A weapon named with a mark is shown as named, never replaced again.
      {"%WR!", "%WR", "", "%WR!"},
      {"%WR/%WL", "%WL", "Bow", "%WL/Bow"},
      {"Slash", "Axe", "Bow", "Slash"},
  };
  for (const Case& c : cases) {
    clsResUnit u;
    u.ResJob(1).SetAbilityName(1, c.ability);
    // An unused hand still gets a name, so the test shows that the flag, not the name, decides.
    u.ResEquipWeapon(1).SetWeaponName(c.right.empty() ? "Unused" : c.right);
    u.ResEquipWeapon(2).SetWeaponName(c.left.empty() ? "Unused" : c.left);
    u.EnabledWeaponR = !c.right.empty();
    u.EnabledWeaponL = !c.left.empty();
    EXPECT_EQ(u.UnitSelectedJobAbilityName(1), c.shown) << c.ability;
  }
}

// With the item flag off, the selected action reads ability 3 of the selected class. With it on,
// the values come from consumable slot 3.
TEST(UnitAbilities, TheChosenActionAnswersFromTheAbilityOrFromTheItem) {
  clsResUnit u;
  u.SetUnitSelectedJOB(2);
  clsResJob& job = u.ResJob(2);
  job.SetAbilityName(3, "%WR Thrust");
  job.SetAbilityAbout(3, "Pierces");
  job.SetAbilityEffectUser(3, "swing");
  job.SetAbilityEffectDisplay(3, "flash");
  job.SetAbilityEffectTarget(3, "hit");
  job.SetAbilityForceType(3, 13);
  job.SetAbilityForceLevel(3, 7);
  job.SetAbilityCostHP(3, 4);
  job.SetAbilityCostMP(3, 9);
  job.SetAbilityRange(3, 2);
  job.SetAbilityStraight(3, 1);
  job.SetAbilityThrough(3, 1);
  job.SetAbilityExtent(3, 3);
  job.SetAbilityHeight(3, 5);
  job.SetAbilityNotUs(3, 1);
  job.SetAbilityNotEnemy(3, 0);
  job.SetAbilityPose(3, 6);
  job.SetAbilityDefenseType(3, 1);
  job.SetAbilityDelay(3, 40);
  u.EnabledWeaponR = true;
  u.ResEquipWeapon(1).SetWeaponName("Spear");

  // The same number 3 picks this consumable when the action is an item.
  clsResUsableItem& potion = u.ResEquipItem(3);
  potion.SetItemName("Potion");
  potion.SetItemEffectUser("drink");
  potion.SetItemEffectDisplay("glow");
  potion.SetItemEffectTarget("heal");
  potion.SetItemForceType(121);
  potion.SetItemForceLevel(20);
  potion.SetItemRange(4);
  potion.SetItemExtent(1);
  potion.SetItemHeight(8);
  potion.SetItemNotUs(0);
  potion.SetItemNotEnemy(1);
  potion.SetItemDefenseType(0);

  struct Expected {
    std::string name, user, display, target;
    int forceType, forceLevel, costHP, costMP, range, straight, through, extent, height, notUs, notEnemy, pose,
        defenseType, delay;
  };
  const Expected ability{"Spear Thrust", "swing", "flash", "hit", 13, 7, 4, 9, 2, 1, 1, 3, 5, 1, 0, 6, 1, 40};
  // An item costs nothing, waits for nothing and reaches in straight lines.
  const Expected item{"Potion", "drink", "glow", "heal", 121, 20, 0, 0, 4, 1, 0, 1, 8, 0, 1, 0, 0, 0};
  // Number, flag and position are set anew on each pass and read back unchanged, whichever source
  // is used.
  for (bool isItem : {false, true}) {
    SCOPED_TRACE(isItem ? "item" : "ability");
    u.SetSelectedAbilityNumber(3);
    u.SetSelectedAbilityIsItem(isItem);
    u.SetSelectedAbilityPosX(12);
    u.SetSelectedAbilityPosY(200);
    const Expected& e = isItem ? item : ability;
    EXPECT_EQ(u.SelectedAbilityName(), e.name);
    EXPECT_EQ(u.SelectedAbilityEffectUser(), e.user);
    EXPECT_EQ(u.SelectedAbilityEffectDisplay(), e.display);
    EXPECT_EQ(u.SelectedAbilityEffectTarget(), e.target);
    EXPECT_EQ(u.SelectedAbilityForceType(), e.forceType);
    EXPECT_EQ(u.SelectedAbilityForceLevel(), e.forceLevel);
    EXPECT_EQ(u.SelectedAbilityCostHP(), e.costHP);
    EXPECT_EQ(u.SelectedAbilityCostMP(), e.costMP);
    EXPECT_EQ(u.SelectedAbilityRange(), e.range);
    EXPECT_EQ(u.SelectedAbilityStraight(), e.straight);
    EXPECT_EQ(u.SelectedAbilityThrough(), e.through);
    EXPECT_EQ(u.SelectedAbilityExtent(), e.extent);
    EXPECT_EQ(u.SelectedAbilityHeight(), e.height);
    EXPECT_EQ(u.SelectedAbilityNotUs(), e.notUs);
    EXPECT_EQ(u.SelectedAbilityNotEnemy(), e.notEnemy);
    EXPECT_EQ(u.SelectedAbilityPose(), e.pose);
    EXPECT_EQ(u.SelectedAbilityDefenseType(), e.defenseType);
    EXPECT_EQ(u.SelectedAbilityDelay(), e.delay);
    EXPECT_EQ(u.SelectedAbilityNumber(), 3);
    EXPECT_EQ(u.SelectedAbilityIsItem(), isItem);
    EXPECT_EQ(u.SelectedAbilityPosX(), 12);
    EXPECT_EQ(u.SelectedAbilityPosY(), 200);
  }

  // The current class's accessors give the same ability values.
  EXPECT_EQ(u.UnitSelectedJobAbilityAbout(3), "Pierces");
  EXPECT_EQ(u.UnitSelectedJobAbilityCostHP(3), 4);
  EXPECT_EQ(u.UnitSelectedJobAbilityCostMP(3), 9);
  EXPECT_EQ(u.UnitSelectedJobAbilityForceLevel(3), 7);
  EXPECT_EQ(u.UnitSelectedJobAbilityExtent(3), 3);
  EXPECT_EQ(u.UnitSelectedJobAbilityHeight(3), 5);
  EXPECT_EQ(u.UnitSelectedJobAbilityStraight(3), 1);
  EXPECT_EQ(u.UnitSelectedJobAbilityThrough(3), 1);

  // An item's force type outside a byte names no effect.
  potion.SetItemForceType(300);
  EXPECT_EQ(u.SelectedAbilityForceType(), 0);
  u.SetSelectedAbilityNumber(5);
  // Consumable slots end at 4, so item 5 raises error 9. Ability 0 below is outside 1 to 8
  // likewise.
  EXPECT_EQ(ErrorOf([&] { u.SelectedAbilityName(); }), 9) << "item 5";
  u.SetSelectedAbilityIsItem(false);
  u.SetSelectedAbilityNumber(0);
  EXPECT_EQ(ErrorOf([&] { u.SelectedAbilityCostMP(); }), 9) << "ability 0";
}

// The cases check the edges of each kind. Kind 1 takes 11 to 14 and 16 to 19 but not 15 or 20.
// Kind 2 takes 15 and 20. Kind 3 takes 21 and 100 but not 20 or 101. Kind 4 pairs each sub-kind 1
// to 7 with one force type (1 → 145, 2 → 121, … 7 → 131), and sub-kind 8 with 161 to 178. Kinds 0
// and 5, and sub-kinds 0 and 9, take nothing.
TEST(UnitChoice, WhichForceTypesFitEachKindOfAction) {
  struct Case {
    std::int16_t type, exType;
    std::uint8_t f;
    bool fits;
  };
  const Case cases[] = {
      {1, 0, 11, true},   {1, 0, 14, true},   {1, 0, 15, false},  {1, 0, 16, true},   {1, 0, 19, true},
      {1, 0, 20, false},  {1, 0, 21, false},  {2, 0, 15, true},   {2, 0, 20, true},   {2, 0, 13, false},
      {3, 0, 21, true},   {3, 0, 100, true},  {3, 0, 20, false},  {3, 0, 101, false}, {3, 0, 121, false},
      {4, 1, 145, true},  {4, 2, 121, true},  {4, 3, 144, true},  {4, 4, 143, true},  {4, 5, 142, true},
      {4, 6, 141, true},  {4, 7, 131, true},  {4, 8, 161, true},  {4, 8, 178, true},  {4, 8, 160, false},
      {4, 8, 179, false}, {4, 1, 121, false}, {4, 2, 122, false}, {4, 2, 127, false}, {4, 8, 151, false},
      {4, 8, 154, false}, {4, 0, 121, false}, {4, 9, 161, false}, {0, 0, 21, false},  {5, 0, 21, false},
      {1, 5, 11, true},  // the sub-kind matters only for support
  };
  for (const Case& c : cases) {
    clsResUnit u;
    Ability(u, 6, c.f);
    ArmFor(u, c.f);
    FakeParty party;
    // Ability 6 is the only named ability, so the answer is 6 when it fits and 0, meaning none,
    // when it does not.
    EXPECT_EQ(u.UnitSelectedJobBestAbilityNumber(c.type, c.exType, 50, 50, party), c.fits ? 6 : 0)
        << "kind " << c.type << "/" << c.exType << ", force type " << int(c.f);
  }
}

// HP must stay above 0 after the cost, so a cost equal to the HP fails, while an MP cost equal to
// the MP is allowed. Support with range 0 acts on the user and qualifies, but support that spares
// its own side does not.
TEST(UnitChoice, ReachSideCostsAndUsability) {
  struct Case {
    const char* what;
    std::int16_t type, exType;
    std::uint8_t f;
    std::function<void(clsResJob&)> setup;
    std::int16_t hp, mp;
    bool candidate;
  };
  const std::vector<Case> cases = {
      {"hostile with no reach", 3, 0, 31, [](clsResJob& j) { j.SetAbilityRange(1, 0); }, 50, 50, false},
      {"hostile sparing enemies", 3, 0, 31, [](clsResJob& j) { j.SetAbilityNotEnemy(1, 1); }, 50, 50, false},
      {"hostile sparing the own side", 3, 0, 31, [](clsResJob& j) { j.SetAbilityNotUs(1, 1); }, 50, 50, true},
      {"support reaching only enemies", 4, 2, 121,
       [](clsResJob& j) { j.SetAbilityNotUs(1, 1); j.SetAbilityRange(1, 5); }, 50, 50, false},
      {"support on oneself (no reach)", 4, 2, 121, [](clsResJob& j) { j.SetAbilityRange(1, 0); }, 50, 50, true},
      {"support sparing enemies", 4, 7, 131, [](clsResJob& j) { j.SetAbilityNotEnemy(1, 1); }, 50, 50, true},
      {"HP cost equal to the HP", 3, 0, 31, [](clsResJob& j) { j.SetAbilityCostHP(1, 20); }, 20, 50, false},
      {"HP cost below the HP", 3, 0, 31, [](clsResJob& j) { j.SetAbilityCostHP(1, 19); }, 20, 50, true},
      {"MP cost equal to the MP", 3, 0, 31, [](clsResJob& j) { j.SetAbilityCostMP(1, 30); }, 50, 30, true},
      {"MP cost above the MP", 3, 0, 31, [](clsResJob& j) { j.SetAbilityCostMP(1, 31); }, 50, 30, false},
      {"no HP left", 3, 0, 31, [](clsResJob&) {}, 0, 50, false},
      {"class level too low", 3, 0, 31, [](clsResJob& j) { j.SetAbilityNeedLevel(1, 2); }, 50, 50, false},
      {"weapon attack without its weapon", 1, 0, 12, [](clsResJob&) {}, 50, 50, false},
  };
  for (const Case& c : cases) {
    clsResUnit u;
    // Ability returns the class, so each setup changes ability 1 after the defaults are in place.
    c.setup(Ability(u, 1, c.f));
    FakeParty party;
    EXPECT_EQ(u.UnitSelectedJobBestAbilityNumber(c.type, c.exType, c.hp, c.mp, party), c.candidate ? 1 : 0)
        << c.what;
  }
}

TEST(UnitChoice, AmongSeveralCandidatesOneIsDrawn) {
  struct Case {
    std::vector<std::int16_t> candidates;
    std::vector<double> draws;
    std::uint8_t chosen;
  };
  // 8r + 1 to the nearest whole number, a half to the even one, 9 taken as
  // 8; drawn again until a candidate comes.
  const Case cases[] = {
      {{3, 8}, {0.25}, 3},
      {{3, 8}, {0.0, 0.1, 0.25}, 3},
      {{3, 8}, {0.3125, 0.1875, 0.95}, 8},  // 3.5 gives 4, 2.5 gives 2, 8.6 gives 9
      {{3, 8}, {0.9375}, 8},                // 8.5 gives 8
      {{1, 2}, {0.0625}, 2},                // 1.5 gives 2
      {{1, 2}, {0.06}, 1},
      {{2, 5, 7}, {0.9, 0.5}, 5},
  };
  // Pushed after the draws: reading it back from Rnd proves the choice used exactly the listed
  // draws, no more and no fewer.
  const double sentinel = 0.4321;
  for (const Case& c : cases) {
    clsResUnit u;
    // All eight are usable, but force type 121 does not suit kind 3, so a draw landing on one of
    // them is drawn again.
    for (std::int16_t n = 1; n <= 8; ++n) Ability(u, n, 121);  // usable, of another kind
    for (std::int16_t n : c.candidates) u.ResJob(1).SetAbilityForceType(n, 31);
    FakeParty party;
    std::vector<double> sequence = c.draws;
    sequence.push_back(sentinel);
    SetRandomSequence(sequence);
    // For example, {2, 5, 7} with 0.9 gives 8.2, which is 8 and not a candidate. Then 0.5 gives 5,
    // which is one. With {1, 2}, 0.06 gives 1.48, which is 1.
    EXPECT_EQ(u.UnitSelectedJobBestAbilityNumber(3, 0, 50, 50, party), c.chosen) << c.draws[0];
    EXPECT_EQ(Rnd(), sentinel) << "draws used, from " << c.draws[0];
  }

  // A single candidate is taken without a draw.
  clsResUnit u;
  Ability(u, 4, 31);
  FakeParty party;
  SetRandomSequence({sentinel});
  EXPECT_EQ(u.UnitSelectedJobBestAbilityNumber(3, 0, 50, 50, party), 4);
  EXPECT_EQ(Rnd(), sentinel);
  // Leaves no scripted draws behind for later tests.
  SetRandomSequence({});
}

// Under 8r + 1, ability 3 takes r in (0.1875, 0.3125), a width of 0.125. Ability 8 takes r from
// 0.8125 up to 1, since 7.5 rounds to the even 8 and 9 is taken as 8, a width of 0.1875. That is 2
// to 3.
TEST(UnitChoice, AbilityEightIsDrawnOneAndAHalfTimesAsOftenAsThree) {
  clsResUnit u;
  Ability(u, 3, 31);
  Ability(u, 8, 31);
  FakeParty party;
  SetRandomSequence({});
  // A fixed seed makes the counts repeat from run to run, so the 300 margin cannot fail by chance.
  Randomize(2024);
  int threes = 0, eights = 0;
  for (int i = 0; i < 20000; ++i) (u.UnitSelectedJobBestAbilityNumber(3, 0, 50, 50, party) == 3 ? threes : eights)++;
  // 2 to 3: 8000 and 12000 expected.
  EXPECT_NEAR(threes, 8000, 300);
  EXPECT_NEAR(eights, 12000, 300);
}
