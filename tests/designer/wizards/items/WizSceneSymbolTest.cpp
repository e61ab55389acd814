// The scene symbol wizard: a 64 x 48 bitmap taken as it is and saved as the
// symbol file with no companion, the refusals in the order the import
// makes them, the loaded symbol and its working copy.
#include <QLabel>
#include <filesystem>

#include "designer/wizards/ImageBox.h"
#include "designer/wizards/items/MediaFixture.h"
#include "designer/wizards/items/frmWizSceneSymbol.h"
#include "platform/AppInfo.h"

using namespace gv;
using namespace gvtest;
namespace fs = std::filesystem;

namespace {

// Adds the steps the symbol tests repeat to the media fixture: a new wizard with its title given,
// the list of working copies, and the temporary label and picture box read back.
class SceneSymbolWizard : public MediaTest {
 protected:
  // The title answer is queued before CreateNewFile so that the title prompt it shows takes that
  // answer.
  frmWizSceneSymbol* NewTitled(const std::string& title) {
    auto* w = Make<frmWizSceneSymbol>();
    dialogs.AnswerText(title);
    w->CreateNewFile();
    return w;
  }
  // The working copies in the temporary folder.
  std::vector<std::string> Copies() const {
    std::vector<std::string> out;
    // Only names beginning with "gv" count, so other files in the tmp folder do not change the
    // counts the tests check.
    for (const std::string& f : Files(Dir() + "/tmp"))
      if (f.rfind("gv", 0) == 0) out.push_back(f);
    return out;
  }
  static std::string TempLabel(QObject* w) { return Control<QLabel>(w, "lblSourceTempPath")->text().toStdString(); }
  // A null pixmap means the box shows nothing, which every refused import below expects.
  static bool ShowsPicture(QObject* w) { return !Control<ImageBox>(w, "imgSource")->pixmap().isNull(); }
};

}  // namespace

TEST_F(SceneSymbolWizard, A24BitBitmapIsSavedByteForByteWithNoCompanion) {
  auto* w = Make<frmWizSceneSymbol>();
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("(UNTITLED) - 장면 심벌"));
  ExpectHidden(w, {"cmdPlay", "cmdStop", "optProperty_0"});
  EXPECT_EQ(Control<QLabel>(w, "lblSourcePathTitle")->text(), QString::fromUtf8("그래픽 :"));
  EXPECT_EQ(Control<QWidget>(w, "pfrProperty_0")->size(), QSize(306, 136));
  dialogs.AnswerText("castle");
  w->CreateNewFile();
  EXPECT_FALSE(Enabled(w, "cmdSave")) << "not before a picture";

  // The default depth makes a file that passes the size check; the 32-bit one in the next test is
  // refused as too big.
  const std::string bmp = DeepBitmap(64, 48);
  const std::string path = WriteOutside("castle.bmp", bmp);
  dialogs.AnswerFile(path);
  Click(w, "cmdSourcePath");
  EXPECT_EQ(dialogs.shown().back().request.filter, "비트맵 파일 (*.bmp)|*.bmp");
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Str(w, "txtSourcePath"), path);
  // The working copy gets its own name in the tmp folder, so it is found by listing the folder,
  // not predicted.
  ASSERT_EQ(Copies().size(), 1u);
  EXPECT_EQ(TempLabel(w), Dir() + "/tmp/" + Copies()[0]) << "the working copy, not the chosen file";
  EXPECT_TRUE(ShowsPicture(w));
  EXPECT_TRUE(Enabled(w, "cmdSave"));
  SaveScreen(w, "wizard_scene_symbol");
  ASSERT_TRUE(w->cmdSave_Click());
  // The symbol file holds exactly the imported bytes, and no .r1 companion is written beside it.
  EXPECT_EQ(TempDir::Read(File("castle.ssb")), bmp);
  EXPECT_FALSE(fs::exists(File("castle.ssb.r1")));
  EXPECT_FALSE(w->IsChanged());

  // A second import replaces the working copy; closing removes it.
  dialogs.AnswerFile(path);
  Click(w, "cmdSourcePath");
  // Importing again still leaves one copy, so the earlier copy was replaced rather than added to.
  EXPECT_EQ(Copies().size(), 1u);
  w->close();
  EXPECT_TRUE(Copies().empty());
}

TEST_F(SceneSymbolWizard, TheImportRefusesByLengthThenBySizeAndSaysWhatIsNoPicture) {
  auto* w = NewTitled("bad");
  const std::string deep = WriteOutside("deep.bmp", DeepBitmap(64, 48, 32));
  const std::string wide = WriteOutside("wide.bmp", DeepBitmap(65, 48));
  const std::string low = WriteOutside("low.bmp", DeepBitmap(64, 47));
  const std::string text = WriteOutside("text.bmp", std::string(9000, 't'));
  const std::string gone = Outside("gone.bmp");
  const Box failed{"파일 선택", "소스를 설정할 수 없습니다."};
  auto badSize = [](const std::string& p) {
    return Box{"파일 선택", p + " 파일은 사이즈가 부적절합니다.\r\n사용가능한 그림은, 가로 64도트, 세로 48도트 에 한합니다."};
  };
  struct Case {
    std::string path;
    BoxList boxes;
  };
  // Each case lists its boxes in the order shown, and one Ok is queued per box, so an extra or
  // missing box shows up as a mismatch in Boxes().
  const Case cases[] = {
      {deep, {{"파일 선택", deep + " 파일은 사용할 수 없습니다. 파일 사이즈가 너무 큽니다."}, failed}},
      {wide, {badSize(wide), failed}},
      {low, {badSize(low), failed}},
      {text, {{"파일 선택", "픽처가 부정확합니다.\r\n" + text + " 을 불러올 수 없습니다."}}},
      {gone, {{"파일 선택", gone + " 파일이 없습니다."}}},
  };
  // 64 x 48 pixels at 4 bytes is 12288, plus the 54-byte header is 12342; that length is refused
  // before the dimensions are looked at, while the 9000-byte text file passes that check and fails
  // as no picture.
  ASSERT_EQ(TempDir::Read(deep).size(), 12342u);
  for (const Case& c : cases) {
    dialogs.Clear();
    dialogs.AnswerFile(c.path);
    for (std::size_t i = 0; i < c.boxes.size(); ++i) dialogs.AnswerMsgBox(mb::Ok);
    Click(w, "cmdSourcePath");
    EXPECT_EQ(Boxes(), c.boxes) << c.path;
    // After any refusal the source box stays empty and no working copy is left behind.
    EXPECT_EQ(Str(w, "txtSourcePath"), "");
    EXPECT_FALSE(ShowsPicture(w));
    EXPECT_TRUE(Copies().empty());
  }
  // The dialog offers the file chosen last.
  Click(w, "cmdSourcePath");
  // gone.bmp was the last case, so the dialog offers it even though it was refused.
  EXPECT_EQ(dialogs.shown().back().request.fileName, gone);

  // The picture takes drops and double clicks as the source box does.
  const std::string good = WriteOutside("good.BMP", DeepBitmap(64, 48));
  DropFiles(w, "imgSource", {WriteOutside("sound.wav", "RIFF")});
  EXPECT_EQ(beeps, 1);
  // The .BMP extension in capitals is taken, while the .wav drop before it only beeps.
  DropFiles(w, "imgSource", {good});
  EXPECT_EQ(Str(w, "txtSourcePath"), good);
  dialogs.Clear();
  DoubleClick(w, "imgSource");
  ASSERT_FALSE(dialogs.shown().empty());
  EXPECT_EQ(dialogs.shown().back().kind, "open");
}

TEST_F(SceneSymbolWizard, ALoadedSymbolRetitledIsSavedAsASecondFile) {
  auto* w = Open<frmWizSceneSymbol>("town.ssb");
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("town.ssb - 장면 심벌"));
  // A loaded symbol has no source path to show, so the box holds this fixed text.
  EXPECT_EQ(Str(w, "txtSourcePath"), "(설정마침)");
  EXPECT_TRUE(ShowsPicture(w));
  EXPECT_FALSE(w->IsChanged());
  EXPECT_FALSE(Enabled(w, "cmdSave"));
  ASSERT_EQ(Copies().size(), 1u);
  // The working copy made on load holds the same bytes as the symbol file.
  EXPECT_EQ(TempDir::Read(TempLabel(w)), TempDir::Read(File("town.ssb")));

  dialogs.AnswerText("city");
  // The Yes answers the rename confirmation whose wording is checked next.
  dialogs.AnswerMsgBox(mb::Yes);
  Click(w, "cmdFileTitle");
  EXPECT_EQ(dialogs.shown().back().text,
            "저장할 파일의 이름을 city 파일로 변경하고, 저장할 때는 새로운 파일을 작성합니다. 괜찮겠습니까？");
  ASSERT_TRUE(w->cmdSave_Click());
  EXPECT_EQ(TempDir::Read(File("city.ssb")), TempDir::Read(File("town.ssb")));
  EXPECT_TRUE(fs::exists(File("town.ssb")));
  // Saving under the new title writes a second file and leaves town.ssb in place.
  EXPECT_FALSE(fs::exists(File("city.ssb.r1")));
}

TEST_F(SceneSymbolWizard, ASymbolFileThatIsNoPictureIsSaidAndNeedsANewOne) {
  settings.dir().Write("Projects/Work/junk.ssb", "not a bitmap at all");
  dialogs.AnswerMsgBox(mb::Ok);
  auto* w = Open<frmWizSceneSymbol>("junk.ssb");
  EXPECT_EQ(Boxes(), (BoxList{{"파일 불러오기",
                               File("junk.ssb") + " 파일을 불러올 수 없습니다.\r\n소스를 다시 설정해주세요."}}));
  // A symbol that is no picture keeps the window open so that a new source can be set, while the
  // oversized file below hides its window.
  EXPECT_FALSE(w->isHidden());
  EXPECT_EQ(Str(w, "txtSourcePath"), "");
  EXPECT_FALSE(Enabled(w, "cmdSave"));
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("junk.ssb - 장면 심벌"));

  // One too large to be a symbol is not edited at all.
  dialogs.Clear();
  settings.dir().Write("Projects/Work/huge.ssb", std::string(10001, 'h'));
  dialogs.AnswerMsgBox(mb::Ok);
  auto* huge = Open<frmWizSceneSymbol>("huge.ssb");
  EXPECT_EQ(Boxes(), (BoxList{{AppTitle(), File("huge.ssb") + " 는 사이즈가 너무 큽니다.\r\n" + File("huge.ssb") +
                                               " 는 불러올 수 없습니다."}}));
  EXPECT_TRUE(huge->isHidden());
  // The refused file is left untouched on disk.
  EXPECT_EQ(fs::file_size(File("huge.ssb")), 10001u);
}
