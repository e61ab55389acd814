// The key item wizard: no icon, saved as soon as it has a title, the price
// kept as the file has it, and no companion written under any title.
#include "common/Functions.h"
#include "designer/wizards/items/ItemFixture.h"
#include "designer/wizards/items/frmWizKeyItem.h"
#include "resources/clsResKeyItem.h"

using namespace gv;
using namespace gvtest;

namespace {

using KeyItemWizard = ItemWizardTest;

}  // namespace

TEST_F(KeyItemWizard, ANewKeyItemCanBeSavedAsSoonAsItHasATitle) {
  auto* w = Make<frmWizKeyItem>();
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("(UNTITLED) - 키 아이템"));
  EXPECT_EQ(Text(w, "txtName"), "Untitled");
  EXPECT_EQ(Text(w, "txtAbout"), QString::fromUtf8("（유저가 작성한 키 아이템입니다）"));
  // Save stays off until the new key item has a file title.
  EXPECT_FALSE(Enabled(w, "cmdSave"));
  // None of the icon or sound controls is shown, and the window's height is 34 + 118.
  ExpectHidden(
      w, {"optProperty_0", "cmdPlay", "cmdStop", "txtSourcePath", "cmdSourcePath", "imgSource", "lblSourcePathTitle"});
  EXPECT_EQ(w->height(), 34 + 118);

  dialogs.AnswerText("lamp");
  // CreateNewFile takes its title from the queued answer; save turns on, yet the window does not
  // count as changed.
  w->CreateNewFile();
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("lamp - 키 아이템"));
  EXPECT_TRUE(Enabled(w, "cmdSave")) << "a key item needs nothing more";
  EXPECT_FALSE(w->IsChanged());
  SaveScreen(w, "wizard_key_item");
  dialogs.Clear();
  w->close();
  EXPECT_TRUE(dialogs.shown().empty()) << "unedited, nothing is asked";
  EXPECT_FALSE(w->isVisible());

  // A second new window with the same title is saved without any edit: it writes the defaults, the
  // file begins with GORV, and no .r1 companion appears.
  auto* again = Make<frmWizKeyItem>();
  dialogs.AnswerText("lamp");
  again->CreateNewFile();
  ASSERT_TRUE(again->cmdSave_Click());
  clsResKeyItem r = Read<clsResKeyItem>("lamp.iky");
  EXPECT_EQ(r.KeyName(), "Untitled");
  EXPECT_EQ(r.KeyAbout(), "（유저가 작성한 키 아이템입니다）");
  EXPECT_EQ(r.KeyPrice(), 0);
  EXPECT_EQ(TempDir::Read(File("lamp.iky")).substr(0, 4), "GORV");
  EXPECT_FALSE(FileExists(File("lamp.iky.r1")));
}

TEST_F(KeyItemWizard, ALoadedKeyItemKeepsItsPriceAndANewTitleCopiesNothing) {
  auto* w = Open<frmWizKeyItem>("oldkey.iky");
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("oldkey.iky - 키 아이템"));
  EXPECT_EQ(Text(w, "txtName"), QString::fromUtf8("낡은 열쇠"));
  EXPECT_FALSE(Enabled(w, "cmdSave")) << "not before the first edit";
  dialogs.AnswerText("은 열쇠");
  Click(w, "cmdName");
  EXPECT_TRUE(Enabled(w, "cmdSave"));
  ASSERT_TRUE(w->cmdSave_Click());
  clsResKeyItem r = Read<clsResKeyItem>("oldkey.iky");
  EXPECT_EQ(r.KeyName(), "은 열쇠");
  // The price of 50 comes from the loaded file; the wizard never set it.
  EXPECT_EQ(r.KeyPrice(), 50);

  // A new file title takes the text answer and then a Yes; saving under it keeps the price and
  // leaves the old file in place, with no companion under either name.
  dialogs.AnswerText("silverkey");
  dialogs.AnswerMsgBox(mb::Yes);
  Click(w, "cmdFileTitle");
  ASSERT_TRUE(w->cmdSave_Click());
  EXPECT_EQ(Read<clsResKeyItem>("silverkey.iky").KeyPrice(), 50);
  EXPECT_TRUE(FileExists(File("oldkey.iky")));
  EXPECT_FALSE(FileExists(File("silverkey.iky.r1")));
  EXPECT_FALSE(FileExists(File("oldkey.iky.r1")));
}
