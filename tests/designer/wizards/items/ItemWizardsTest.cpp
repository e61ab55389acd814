// What the four item wizards share, with each one's own wording: the name
// and description prompts, the refusal of a file marked fixed, the question
// when a changed window closes, and opening each from the resource list.
#include "designer/wizards/items/ItemFixture.h"
#include "designer/wizards/items/ItemWizards.h"
#include "designer/wizards/items/frmWizCloth.h"
#include "designer/wizards/items/frmWizKeyItem.h"
#include "designer/wizards/items/frmWizUsableItem.h"
#include "designer/wizards/items/frmWizWeapon.h"
#include "platform/AppInfo.h"

using namespace gv;
using namespace gvtest;

namespace {

// Runs each shared check once for each of the four item wizards, through the records that All
// builds.
class ItemWizards : public ItemWizardTest {
 protected:
  // One wizard: its kind word, a sample file, and how to open it on a file
  // (or new, for an empty name).
  struct Wizard {
    std::string word;
    std::string sample;
    // Opens the wizard on the named file, or as new when the name is empty, and keeps that window
    // for name and about.
    std::function<WizardFrame*(const std::string&)> open;
    // Reads the name and description from the resource held by the window that open returned last.
    std::function<std::string()> name;
    std::function<std::string()> about;
  };
  // The tests below index their per-wizard wording arrays in this order: weapon, armour,
  // consumable, then key item.
  std::vector<Wizard> All() {
    return {Item<frmWizWeapon>(
                "무기", "spear.wpn", [](const frmWizWeapon& w) { return w.Weapon().WeaponName(); },
                [](const frmWizWeapon& w) { return w.Weapon().WeaponAbout(); }),
            Item<frmWizCloth>(
                "방어기구", "robe.clt", [](const frmWizCloth& w) { return w.Cloth().ClothName(); },
                [](const frmWizCloth& w) { return w.Cloth().ClothAbout(); }),
            Item<frmWizUsableItem>(
                "소모품", "ether.ius", [](const frmWizUsableItem& w) { return w.Item().ItemName(); },
                [](const frmWizUsableItem& w) { return w.Item().ItemAbout(); }),
            Item<frmWizKeyItem>(
                "키 아이템", "letter.iky", [](const frmWizKeyItem& w) { return w.KeyItem().KeyName(); },
                [](const frmWizKeyItem& w) { return w.KeyItem().KeyAbout(); })};
  }

 private:
  // The name and description read from the window opened last.
  template <typename W>
  Wizard Item(const std::string& word, const std::string& sample, std::function<std::string(const W&)> name,
              std::function<std::string(const W&)> about) {
    // The three closures share this slot, which starts null, so open must run before name or about
    // is called.
    auto last = std::make_shared<W*>(nullptr);
    return {word, sample,
            [this, last](const std::string& file) -> WizardFrame* {
              *last = file.empty() ? Make<W>() : Open<W>(file);
              return *last;
            },
            [last, name] { return name(**last); }, [last, about] { return about(**last); }};
  }
};

}  // namespace

TEST_F(ItemWizards, NameAndDescriptionAreAskedUnderTheKindWordAndCut) {
  // The name is cut to 8 characters; the one-character string repeated 40 times is cut to 32
  // copies, which the failure text calls 64 bytes, that is, 2 bytes per character.
  const std::string longName = "가나다라마바사아자차";  // 10 characters
  std::string forty;
  for (int i = 0; i < 40; ++i) forty += "한";
  std::string thirtyTwo;
  for (int i = 0; i < 32; ++i) thirtyTwo += "한";
  for (const Wizard& k : All()) {
    WizardFrame* w = k.open("");
    dialogs.Clear();
    dialogs.AnswerText(longName);
    Click(w, "cmdName");
    dialogs.AnswerText(forty);
    DoubleClick(w, "txtAbout");
    // Exactly two prompts are expected: the name prompt from the button and the description prompt
    // from double-clicking the text box.
    ASSERT_EQ(dialogs.shown().size(), 2u) << k.word;
    EXPECT_EQ(dialogs.shown()[0].title, k.word + "의 호칭");
    // The name prompt starts from the current name, which is Untitled in a new wizard.
    EXPECT_EQ(dialogs.shown()[0].defaultText, "Untitled") << k.word;
    EXPECT_EQ(dialogs.shown()[1].title, k.word + "의 설명");
    EXPECT_EQ(Str(w, "txtName"), "가나다라마바사아") << k.word;
    // The resource holds the same cut value as the field, so the cut is made before the value is
    // stored.
    EXPECT_EQ(k.name(), "가나다라마바사아") << k.word;
    EXPECT_EQ(Str(w, "txtAbout"), thirtyTwo) << k.word << ": 64 bytes";
    EXPECT_EQ(k.about(), thirtyTwo) << k.word;
    // A blank answer keeps the description; only the clear button empties it.
    dialogs.AnswerText("   ");
    Click(w, "cmdAbout");
    EXPECT_EQ(k.about(), thirtyTwo) << k.word;
    Click(w, "delAbout");
    EXPECT_EQ(Str(w, "txtAbout"), "") << k.word;
    EXPECT_EQ(k.about(), "") << k.word;
  }
}

// Each sample is copied under the name fixed with its own extension, with the fixed flag set.
TEST_F(ItemWizards, AFileMarkedFixedIsRefusedInEachWizardsWords) {
  Variant<clsResWeapon>("spear.wpn", "fixed.wpn", [](clsResWeapon& r) { r.SetFixed(true); });
  Variant<clsResCloth>("robe.clt", "fixed.clt", [](clsResCloth& r) { r.SetFixed(true); });
  Variant<clsResUsableItem>("ether.ius", "fixed.ius", [](clsResUsableItem& r) { r.SetFixed(true); });
  Variant<clsResKeyItem>("letter.iky", "fixed.iky", [](clsResKeyItem& r) { r.SetFixed(true); });
  // The refusals differ only in trailing spaces and, for the key item, in their title; their order
  // follows All.
  const Box refusals[] = {{"파일 불러오기", "이 파일은 고칠 수 없습니다."},
                          {"파일 불러오기", "이 파일은 고칠 수 없습니다.  "},
                          {"파일 불러오기", "이 파일은 고칠 수 없습니다."},
                          {AppTitle(), "이 파일은 고칠 수 없습니다.  "}};
  int i = 0;
  for (const Wizard& k : All()) {
    dialogs.Clear();
    dialogs.AnswerMsgBox(mb::Ok);
    // The sample's extension is kept, so for example spear.wpn gives fixed.wpn.
    WizardFrame* w = k.open("fixed" + k.sample.substr(k.sample.find('.')));
    EXPECT_EQ(Boxes(), BoxList{refusals[i++]}) << k.word;
    // The refused file leaves the window hidden and unfilled: no file title, and the default name.
    EXPECT_TRUE(w->isHidden()) << k.word;
    EXPECT_EQ(Str(w, "txtFileTitle"), "") << k.word << ": nothing is filled";
    EXPECT_EQ(Str(w, "txtName"), "Untitled") << k.word;
  }
}

TEST_F(ItemWizards, ClosingAChangedWindowAsksInEachWizardsWords) {
  // Only the armour wording lacks the trailing space.
  const char* changed[] = {" 파일의 내용이 변경되었습니다. ", " 파일의 내용이 변경되었습니다.",
                           " 파일의 내용이 변경되었습니다. ", " 파일의 내용이 변경되었습니다. "};
  int i = 0;
  for (const Wizard& k : All()) {
    WizardFrame* w = k.open(k.sample);
    dialogs.Clear();
    // An unedited window closes without asking anything.
    w->close();
    EXPECT_TRUE(Boxes().empty()) << k.word << ": unchanged";
    ASSERT_FALSE(w->isVisible());
    w = k.open(k.sample);
    dialogs.AnswerText("새 이름");
    Click(w, "cmdName");
    dialogs.Clear();
    // Cancel at the question keeps the window open; the Yes at the next close saves and closes it,
    // and the reads after the loop confirm the new names on disk.
    dialogs.AnswerMsgBox(mb::Cancel);
    w->close();
    Box question{k.sample, k.sample + changed[i++] + "\r\n변경된 것을 저장합니까？"};
    EXPECT_EQ(Boxes(), BoxList{question}) << k.word;
    EXPECT_TRUE(w->isVisible()) << k.word;
    dialogs.AnswerMsgBox(mb::Yes);
    w->close();
    EXPECT_FALSE(w->isVisible()) << k.word;
    EXPECT_EQ(k.name(), "새 이름");
  }
  EXPECT_EQ(Read<clsResWeapon>("spear.wpn").WeaponName(), "새 이름");
  EXPECT_EQ(Read<clsResCloth>("robe.clt").ClothName(), "새 이름");
  EXPECT_EQ(Read<clsResUsableItem>("ether.ius").ItemName(), "새 이름");
  EXPECT_EQ(Read<clsResKeyItem>("letter.iky").KeyName(), "새 이름");
}

namespace {

class Registration : public ItemWizardTest {
 protected:
  // Registering the item wizards is what lets FindWizard find one for each kind.
  Registration() { RegisterItemWizards(); }
};

}  // namespace

TEST_F(Registration, EachItemKindOpensItsWizardFromTheResourceList) {
  frmShell shell;
  shell.show();
  struct Case {
    ResourceKind kind;
    const char* file;
    const char* caption;
    const char* fresh;
  };
  const Case cases[] = {{ResourceKind::Weapon, "mace.wpn", "mace.wpn - 무기", "new - 무기"},
                        {ResourceKind::Cloth, "amulet.clt", "amulet.clt - 방어기구", "new - 방어기구"},
                        {ResourceKind::UsableItem, "antidote.ius", "antidote.ius - 소모품", "new - 소모품"},
                        {ResourceKind::KeyItem, "oldkey.iky", "oldkey.iky - 키 아이템", "new - 키 아이템"}};
  for (const Case& c : cases) {
    ASSERT_NE(FindWizard(c.kind), nullptr);
    ListKind(shell, c.kind);
    Choose(shell, c.file);
    EXPECT_TRUE(Enabled(&shell, "cmdOpen")) << c.file;
    EXPECT_TRUE(Enabled(&shell, "cmdAdd")) << c.file;
    // The flag is reset first so that the check sees the effect of this open alone.
    shell.Changed = false;
    EXPECT_EQ(OpenAndLook(shell, false), c.caption);
    EXPECT_TRUE(shell.Changed) << c.file;
    // This answer gives the new file its title, which produces the caption that starts with new.
    dialogs.AnswerText("new");
    EXPECT_EQ(OpenAndLook(shell, true), c.fresh);
    // Both windows opened for this kind are closed again before the next kind.
    EXPECT_EQ(CountOpenWizards(), 0) << c.file;
  }
  EXPECT_TRUE(Boxes().empty());
}
