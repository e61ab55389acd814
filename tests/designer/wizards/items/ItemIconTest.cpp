// The icon of the weapon, armour and consumable wizards: a 24 x 24 bitmap of
// at most 2048 bytes, chosen, dropped on the source box or on the icon, or
// refused with each wizard's own wording, leaving the icon it had.
#include <QImage>
#include <filesystem>
#include <functional>

#include "common/FileIO.h"
#include "designer/wizards/ImageBox.h"
#include "designer/wizards/items/ItemFixture.h"
#include "designer/wizards/items/frmWizCloth.h"
#include "designer/wizards/items/frmWizUsableItem.h"
#include "designer/wizards/items/frmWizWeapon.h"

using namespace gv;
using namespace gvtest;

namespace {

// The words that differ between the wizards' refusals.
struct IconWording {
  std::string missing;      // after the path
  std::string badSizeLead;  // before the width
  std::string badSizeTail;  // after the height
};

class ItemIcon : public ItemWizardTest {
 protected:
  // Each case imported into the sample file `sample`: an accepted icon
  // replaces the companion's and marks the window changed; a refused one
  // shows its messages and leaves the window as it was.
  template <typename W>
  void CheckImports(const std::string& sample, const IconWording& words) {
    // Both files are 24 x 24 and differ by one byte across the 2048-byte limit, so length alone
    // decides: exact is accepted and over is refused as too large.
    std::string exact = WriteOutside("exact.bmp", Bitmap(24, 24, 2048));
    std::string over = WriteOutside("over.bmp", Bitmap(24, 24, 2049));
    std::string rgb = TrueColourIcon("rgb.bmp");
    std::string deep = DeepIcon("deep.bmp");
    // These two checks fix the lengths the cases depend on: rgb, at 1782 bytes, must stay under
    // the limit to be accepted, and deep, at 2358 bytes, must be over it so that its refusal is
    // for size.
    ASSERT_EQ(FileLength(rgb), 1782);
    ASSERT_EQ(FileLength(deep), 2358);
    // Each of these two files has the wrong dimensions for an icon, big at 32 x 32 and tall one
    // row too tall at 24 x 25, so both expect the wrong-size message.
    std::string big = SmallTableBitmap("big.bmp", 32, 32);
    std::string tall = WriteOutside("tall.bmp", Bitmap(24, 25));
    std::string junk = WriteOutside("junk.bmp", "not a picture");
    // No file is ever written at this path, so the only box expected is the missing-file message,
    // built from the path and the wizard's own tail.
    std::string gone = Outside("gone.bmp");
    // This second box follows every size refusal and the unreadable file; the missing file is the
    // one refusal shown without it.
    const Box failed{"파일 선택", "소스를 설정할 수 없습니다."};
    auto tooLarge = [](const std::string& path) {
      return Box{"파일 선택", path + " 파일은 사용할 수 없습니다. 파일 사이즈가 너무 큽니다."};
    };
    auto badSize = [&](const std::string& path) {
      return Box{"파일 선택", path + " 파일은 사이즈가 부적절합니다.\r\n" + words.badSizeLead + "24도트, 세로 24" +
                                  words.badSizeTail};
    };
    struct Case {
      std::string path;
      BoxList boxes;
    };
    // An empty box list marks an accepted file; a refusal lists its boxes in the order they must
    // appear.
    const Case cases[] = {{exact, {}},
                          {rgb, {}},
                          {over, {tooLarge(over), failed}},
                          {deep, {tooLarge(deep), failed}},
                          {big, {badSize(big), failed}},
                          {tall, {badSize(tall), failed}},
                          {junk, {failed}},
                          {gone, {{"파일 선택", gone + words.missing}}}};
    // Each case opens the sample in a fresh window, so one case's import cannot carry over into
    // the next case's checks.
    for (const Case& c : cases) {
      auto* w = Open<W>(sample);
      dialogs.Clear();
      dialogs.AnswerFile(c.path);
      // One Ok is queued for each expected box; an accepted file queues none.
      for (std::size_t i = 0; i < c.boxes.size(); ++i) dialogs.AnswerMsgBox(mb::Ok);
      Click(w, "cmdSourcePath");
      // The file dialog must come first, filtered to bitmaps and with no file name filled in.
      ASSERT_FALSE(dialogs.shown().empty());
      EXPECT_EQ(dialogs.shown().front().request.filter, "비트맵 파일 (*.bmp)|*.bmp");
      EXPECT_EQ(dialogs.shown().front().request.fileName, "");
      EXPECT_EQ(Boxes(), c.boxes) << c.path;
      // Acceptance is read from the expectation, not from the window: no boxes means the file was
      // taken.
      bool accepted = c.boxes.empty();
      EXPECT_EQ(w->IsChanged(), accepted) << c.path;
      EXPECT_EQ(Enabled(w, "cmdSave"), accepted) << c.path;
      // A refused import leaves the path field on its placeholder and the label on the sample's
      // own .r1 companion.
      EXPECT_EQ(Text(w, "txtSourcePath"), accepted ? QString::fromStdString(c.path) : QString::fromUtf8("(설정마침)"))
          << c.path;
      EXPECT_EQ(Control<QLabel>(w, "lblSourceTempPath")->text().toStdString(), accepted ? c.path : File(sample + ".r1"))
          << c.path;
      // The picture is 24 x 24 either way: the new icon when it is accepted, the sample's old icon
      // when it is refused.
      EXPECT_EQ(Control<ImageBox>(w, "imgSource")->Picture().size(), QSize(24, 24)) << c.path;
      if (accepted) {
        // Saving must copy the chosen file into the companion byte for byte.
        ASSERT_TRUE(w->cmdSave_Click()) << c.path;
        EXPECT_EQ(TempDir::Read(File(sample + ".r1")), TempDir::Read(c.path));
      }
    }
  }

  // Dropped files: a bitmap in any case of letters is taken on the box and
  // on the icon, anything else beeps; a double click on the icon imports.
  template <typename W>
  void CheckDrops() {
    auto* w = Make<W>();
    std::string upper = Icon("ICON.BMP");
    // Two files are dropped at once; only the first is taken.
    DropFiles(w, "imgSource", {upper, WriteOutside("second.bmp", Bitmap(24, 24))});
    EXPECT_EQ(Str(w, "txtSourcePath"), upper) << "the first dropped file";
    // A file whose extension is not a bitmap's beeps on either target, once per drop, and leaves
    // the path as it was; the png file is never created, so the extension alone is refused.
    DropFiles(w, "txtSourcePath", {WriteOutside("icon.gif", "GIF89a")});
    DropFiles(w, "imgSource", {Outside("icon.png")});
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(Str(w, "txtSourcePath"), upper);
    // A lower-case bitmap name is taken just as the upper-case one was, this time on the path box.
    std::string lower = Icon("other.bmp");
    DropFiles(w, "txtSourcePath", {lower});
    EXPECT_EQ(Str(w, "txtSourcePath"), lower);
    dialogs.Clear();
    // No file answer is queued, so the dialog that the double click opens is cancelled.
    DoubleClick(w, "imgSource");
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().kind, "open");
    EXPECT_EQ(Str(w, "txtSourcePath"), lower) << "a cancelled dialog changes nothing";
    EXPECT_TRUE(Boxes().empty());
  }
};

}  // namespace

TEST_F(ItemIcon, TheWeaponTakesA24By24BitmapOfAtMost2048Bytes) {
  CheckImports<frmWizWeapon>("sword.wpn", {" 파일이 없습니다.", "사용가능한 그림은, 가로 ", "도트에 한합니다."});
  CheckDrops<frmWizWeapon>();
}

TEST_F(ItemIcon, TheArmourTakesA24By24BitmapOfAtMost2048Bytes) {
  CheckImports<frmWizCloth>("leather.clt", {" 은 없습니다.", "사용 가능한 그림은, 가로 ", "도트 에 한합니다."});
  CheckDrops<frmWizCloth>();
}

TEST_F(ItemIcon, TheConsumableTakesA24By24BitmapOfAtMost2048Bytes) {
  CheckImports<frmWizUsableItem>("herb.ius", {" 파일이 없습니다.", "사용가능한 그림은, 가로 ", "도트 에 한합니다."});
  CheckDrops<frmWizUsableItem>();
}

// Before opening, the mace companion is deleted and the robe companion is overwritten with text,
// so each wizard shows the load message and starts with no source and no picture.
TEST_F(ItemIcon, AnIconLostOrDamagedBeforeLoadingMustBeImportedAgain) {
  std::filesystem::remove(File("mace.wpn.r1"));
  CopyFileReplace(WriteOutside("damaged.r1", "not a picture"), File("robe.clt.r1"));
  struct Case {
    std::string file;
    std::function<WizardFrame*()> open;
  };
  const Case cases[] = {{"mace.wpn", [this] { return Open<frmWizWeapon>("mace.wpn"); }},
                        {"robe.clt", [this] { return Open<frmWizCloth>("robe.clt"); }}};
  for (const Case& c : cases) {
    dialogs.Clear();
    // This single Ok answers the load message, which is shown while the window opens.
    dialogs.AnswerMsgBox(mb::Ok);
    WizardFrame* w = c.open();
    EXPECT_EQ(Boxes(), (BoxList{{"파일 불러오기", File(c.file) + ".r1 파일을 불러올 수 없습니다.\r\n소스를 다시 설정해주세요."}}))
        << c.file;
    EXPECT_TRUE(w->isVisible()) << c.file;
    EXPECT_EQ(Str(w, "txtFileTitle"), c.file);
    EXPECT_EQ(Str(w, "txtSourcePath"), "") << c.file;
    EXPECT_TRUE(Control<ImageBox>(w, "imgSource")->Picture().isNull()) << c.file;
    // Changing the price alone leaves save disabled, since there is no icon to write; dropping an
    // icon enables it, and the save writes that bitmap into the companion.
    AnswerNumber(w, "cmdPrice", 77);
    EXPECT_FALSE(Enabled(w, "cmdSave")) << c.file << ": no icon to save";
    DropFiles(w, "imgSource", {Icon()});
    ASSERT_TRUE(Enabled(w, "cmdSave")) << c.file;
    ASSERT_TRUE(w->cmdSave_Click()) << c.file;
    EXPECT_EQ(TempDir::Read(File(c.file + ".r1")), Bitmap(24, 24)) << c.file;
  }
}
