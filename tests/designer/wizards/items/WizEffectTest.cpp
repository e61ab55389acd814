// The effect wizard: two sources (the wave and the frame strip) that the
// effect needs both of, the frame count proposed from the strip, the size
// it keeps unseen, the two companions and the preview in the effect viewer.
#include <QLabel>
#include <filesystem>

#include "common/ui/PictureBox.h"
#include "designer/publish/frmViewTest.h"
#include "designer/wizards/items/MediaFixture.h"
#include "designer/wizards/items/frmWizEffect.h"
#include "resources/clsResEffect.h"

using namespace gv;
using namespace gvtest;
namespace fs = std::filesystem;

namespace {

// Index 0 addresses the sound source and index 1 the picture strip, as the filters checked in the
// tests show; the helpers build each control's name from that index.
class EffectWizard : public MediaTest {
 protected:
  // The title answer is queued before CreateNewFile, which asks for it, so the returned wizard
  // already has a file title.
  frmWizEffect* NewTitled(const std::string& title) {
    auto* w = Make<frmWizEffect>();
    dialogs.AnswerText(title);
    w->CreateNewFile();
    return w;
  }
  // Imports through the source's dialog.
  void Import(QObject* w, int index, const std::string& path) {
    // The file answer must be queued before the click so that the source's dialog returns this
    // path.
    dialogs.AnswerFile(path);
    Click(w, QString("cmdSourcePath_%1").arg(index));
  }
  // Reads the companion path the wizard shows for a source, which is set when an effect is loaded.
  static std::string TempLabel(QObject* w, int index) {
    return Control<QLabel>(w, QString("lblSourceTempPath_%1").arg(index))->text().toStdString();
  }
  // Reads the source's path field, which holds an imported path, the fixed loaded text or nothing.
  static std::string Source(QObject* w, int index) {
    return Control<QLineEdit>(w, QString("txtSourcePath_%1").arg(index))->text().toStdString();
  }
};

}  // namespace

TEST_F(EffectWizard, ANewEffectNeedsBothSourcesAndSavesThemAsItsCompanions) {
  auto* w = Make<frmWizEffect>();
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("(UNTITLED) - 이펙트"));
  // The frame count starts at 4, the interval at 100 and the times at 1.
  EXPECT_EQ(Str(w, "txtFrames"), "4");
  EXPECT_EQ(Str(w, "txtInterval"), "100");
  EXPECT_EQ(Str(w, "txtTimes"), "1");
  // The size percentage has no visible field, yet the effect still holds 100.
  EXPECT_FALSE(Control<QWidget>(w, "txtSizePer")->isVisibleTo(w));
  EXPECT_EQ(w->Effect().EffectSizePer(), 100);
  EXPECT_EQ(Control<QLabel>(w, "lblSourcePathTitle_0")->text(), QString::fromUtf8("사운드  :"));
  EXPECT_EQ(Control<QLabel>(w, "lblSourcePathTitle_1")->text(), QString::fromUtf8("그래픽 :"));
  EXPECT_EQ(Control<QWidget>(w, "cmdPlay")->toolTip(), QString::fromUtf8("재생"));
  EXPECT_FALSE(Control<QWidget>(w, "cmdStop")->isVisibleTo(w));
  EXPECT_EQ(Control<QWidget>(w, "imgSource")->size(), QSize(132, 100));

  dialogs.AnswerText("spark");
  w->CreateNewFile();
  // A 704-pixel-high strip gives 704 / 352 = 2 frames, the count expected after the save.
  const std::string strip = WriteOutside("spark.bmp", Bitmap(48, 704));
  Import(w, 1, strip);
  EXPECT_EQ(dialogs.shown().back().request.filter, "비트맵 파일 (*.bmp)|*.bmp");
  EXPECT_EQ(dialogs.shown().back().request.fileName, "");
  // A strip alone enables neither save nor play; both need the wave as well.
  EXPECT_FALSE(Enabled(w, "cmdSave")) << "a picture alone is not an effect";
  EXPECT_FALSE(Enabled(w, "cmdPlay"));
  const std::string wave = WriteOutside("spark.wav", "RIFF-spark");
  Import(w, 0, wave);
  EXPECT_EQ(dialogs.shown().back().request.filter, "WAV 파일 (*.wav)|*.wav");
  EXPECT_TRUE(Enabled(w, "cmdSave"));
  EXPECT_TRUE(Enabled(w, "cmdPlay"));
  // No message box appears during either valid import.
  EXPECT_TRUE(Boxes().empty());
  SaveScreen(w, "wizard_effect");

  ASSERT_TRUE(w->cmdSave_Click());
  // The wave becomes the .r1 companion and the strip the .r2 companion, each an exact copy of its
  // source.
  EXPECT_EQ(TempDir::Read(File("spark.efc.r1")), "RIFF-spark");
  EXPECT_EQ(TempDir::Read(File("spark.efc.r2")), TempDir::Read(strip));
  clsResEffect e = Read<clsResEffect>("spark.efc");
  EXPECT_EQ(e.EffectFrames(), 2) << "proposed from the strip";
  EXPECT_EQ(e.EffectInterval(), 100);
  EXPECT_EQ(e.EffectTimes(), 1);
  EXPECT_EQ(e.EffectSizePer(), 100);
}

TEST_F(EffectWizard, AStripProposesAFrameFor352PixelsOfItsHeight) {
  auto* w = NewTitled("strip");
  struct Case {
    int height;
    const char* frames;
  };
  // Frames are height / 352 rounded down, at least 1 and at most 255: 1760 gives 5, 300 and 703
  // give 1, 704 gives 2, and 105600 would give 300 but is capped at 255.
  const Case cases[] = {{1760, "5"}, {300, "1"}, {703, "1"}, {704, "2"}, {352 * 300, "255"}};
  for (const Case& c : cases) {
    // Each import replaces the strip and proposes a fresh count into both the field and the
    // effect.
    Import(w, 1, WriteOutside("strip" + std::to_string(c.height) + ".bmp", Bitmap(4, c.height)));
    EXPECT_EQ(Str(w, "txtFrames"), c.frames) << c.height;
    EXPECT_EQ(std::to_string(w->Effect().EffectFrames()), c.frames) << c.height;
  }
  EXPECT_TRUE(Boxes().empty());
  // The user may change the proposal afterwards.
  NumberAsked asked = AnswerNumber(w, "cmdFrames", 7);
  EXPECT_EQ(asked.title, "프레임 수 ");
  EXPECT_EQ(asked.start, "255");
  EXPECT_EQ(w->Effect().EffectFrames(), 7);
  EXPECT_EQ(AnswerNumber(w, "cmdInterval", 40).title, "표시속도(밀리초)");
  EXPECT_EQ(AnswerNumber(w, "cmdTimes", 3).title, "실행횟수");
  EXPECT_EQ(w->Effect().EffectInterval(), 40);
  EXPECT_EQ(w->Effect().EffectTimes(), 3);
}

TEST_F(EffectWizard, EachSourceHasItsOwnLimitAndKindOfFile) {
  auto* w = NewTitled("limits");
  // 512001 bytes is over the sound limit, so the two OK answers are queued for the two boxes that
  // follow: too big, then the source cannot be set.
  const std::string bigWave = WriteOutside("big.wav", std::string(512001, 'w'));
  // A strip of the same byte count is accepted, because the picture source has a higher limit.
  const std::string bigStrip = WriteOutside("big.bmp", Bitmap(8, 64, 512001));
  dialogs.AnswerMsgBox(mb::Ok);
  dialogs.AnswerMsgBox(mb::Ok);
  Import(w, 0, bigWave);
  EXPECT_EQ(Boxes(), (BoxList{{"파일 선택", bigWave + " 파일은 사용할 수 없습니다. 파일 사이즈가 너무 큽니다."},
                              {"파일 선택", "소스를 설정할 수 없습니다."}}));
  EXPECT_EQ(Source(w, 0), "");
  dialogs.Clear();
  Import(w, 1, bigStrip);
  EXPECT_TRUE(Boxes().empty()) << "the picture's limit is eight million bytes";
  EXPECT_EQ(Source(w, 1), bigStrip);
  const std::string gone = Outside("gone.bmp");
  dialogs.AnswerMsgBox(mb::Ok);
  // A file that does not exist brings one box and leaves the earlier strip in place.
  Import(w, 1, gone);
  EXPECT_EQ(Boxes(), (BoxList{{"파일 선택", gone + " 파일은 없습니다."}}));
  EXPECT_EQ(Source(w, 1), bigStrip);

  // Drops: the sound box takes waves, the picture box and the picture take bitmaps.
  dialogs.Clear();
  const std::string wave = WriteOutside("ok.WAV", "RIFF");
  const std::string strip = WriteOutside("ok.bmp", Bitmap(8, 352));
  // Three drops of the wrong kind each beep: a wave on the picture, a strip on the sound field and
  // a wave on the picture field.
  DropFiles(w, "imgSource", {wave});
  DropFiles(w, "txtSourcePath_0", {strip});
  DropFiles(w, "txtSourcePath_1", {wave});
  EXPECT_EQ(beeps, 3);
  DropFiles(w, "imgSource", {strip});
  EXPECT_EQ(Source(w, 1), strip);
  DropFiles(w, "txtSourcePath_0", {wave});
  EXPECT_EQ(Source(w, 0), wave);
  EXPECT_TRUE(Boxes().empty());
  // Double-clicking the picture opens the same bitmap dialog as the picture's import button.
  DoubleClick(w, "imgSource");
  EXPECT_EQ(dialogs.shown().back().request.filter, "비트맵 파일 (*.bmp)|*.bmp");
}

TEST_F(EffectWizard, ALoadedEffectKeepsItsSizeAndCopiesItsCompanionsOnlyUnderANewTitle) {
  Variant<clsResEffect>("fire.efc", "blaze.efc", [](clsResEffect& e) { e.SetEffectSizePer(150); });
  // fire's strip companion is copied by hand to blaze.efc.r2, so the loaded effect finds it.
  fs::copy_file(File("fire.efc.r2"), File("blaze.efc.r2"));
  const clsResEffect original = Read<clsResEffect>("blaze.efc");
  auto* w = Open<frmWizEffect>("blaze.efc");
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("blaze.efc - 이펙트"));
  EXPECT_EQ(Source(w, 0), "(설정마침)");
  EXPECT_EQ(Source(w, 1), "(설정마침)");
  EXPECT_EQ(TempLabel(w, 0), File("blaze.efc.r1"));
  EXPECT_EQ(TempLabel(w, 1), File("blaze.efc.r2"));
  EXPECT_EQ(Str(w, "txtFrames"), std::to_string(original.EffectFrames()));
  // The hidden size field shows the 150 set by Variant, and opening does not count as a change.
  EXPECT_EQ(Str(w, "txtSizePer"), "150");
  EXPECT_FALSE(w->IsChanged());
  EXPECT_TRUE(Enabled(w, "cmdPlay"));

  AnswerNumber(w, "cmdInterval", 60);
  ASSERT_TRUE(w->cmdSave_Click());
  clsResEffect saved = Read<clsResEffect>("blaze.efc");
  EXPECT_EQ(saved.EffectInterval(), 60);
  // With no field for it, the size percentage is written back as it was read, 150.
  EXPECT_EQ(saved.EffectSizePer(), 150) << "no field for it: kept";

  dialogs.AnswerText("inferno");
  // The Yes answer accepts the new title, and the following save copies both companions from their
  // current files to inferno's names without showing any box.
  dialogs.AnswerMsgBox(mb::Yes);
  Click(w, "cmdFileTitle");
  dialogs.Clear();
  ASSERT_TRUE(w->cmdSave_Click());
  EXPECT_EQ(TempDir::Read(File("inferno.efc.r1")), TempDir::Read(File("fire.efc.r1")));
  EXPECT_EQ(TempDir::Read(File("inferno.efc.r2")), TempDir::Read(File("fire.efc.r2")));
  EXPECT_TRUE(Boxes().empty());

  // Closing with changes asks in the effect's own words.
  AnswerNumber(w, "cmdTimes", 2);
  // The No answer declines saving on close; the message checked names the effect's current title,
  // inferno.
  dialogs.AnswerMsgBox(mb::No);
  w->close();
  EXPECT_EQ(dialogs.shown().back().text, "inferno 파일의 내용이 변경되었습니다.\r\n변경된 것을 저장합니까 ？");
}

TEST_F(EffectWizard, ThePreviewPlaysTheLoadedCompanionsInTheViewer) {
  auto* w = Open<frmWizEffect>("slash.efc");
  const clsResEffect slash = Read<clsResEffect>("slash.efc");
  // Starting at -1 makes the final check fail if the viewer never opens.
  std::int32_t frameHeight = -1;
  // WithModal runs the first lambda to open the preview, then hands the modal window to the second
  // lambda, which checks and closes it.
  WithModal([&] { Click(w, "cmdPlay"); },
            [&](QWidget* modal) {
              auto* viewer = qobject_cast<frmViewTest*>(modal);
              ASSERT_NE(viewer, nullptr);
              EXPECT_EQ(viewer->parentWidget(), w);
              frameHeight = viewer->FrameHeight();
              viewer->cmdExec_Click();
              SaveScreen(viewer, "wizard_effect_preview");
              viewer->close();
            });
  // The first wave played is the loaded sound companion.
  ASSERT_FALSE(Waves().empty());
  EXPECT_EQ(Waves().front(), File("slash.efc.r1"));
  TrueColorImage strip;
  ASSERT_TRUE(PictureBox::ReadPicture(File("slash.efc.r2"), strip));
  // The viewer's frame height is the strip's height divided by the effect's frame count.
  EXPECT_EQ(frameHeight, static_cast<std::int32_t>(strip.Height()) / slash.EffectFrames());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(EffectWizard, AMissingCompanionIsSaidAndItsSourceHasToBeImportedAgain) {
  struct Case {
    const char* file;
    const char* missing;
    int emptied;  // the source box left empty
  };
  const Case cases[] = {{"punch.efc", "punch.efc.r1", 0}, {"thrust.efc", "thrust.efc.r2", 1}};
  for (const Case& c : cases) {
    dialogs.Clear();
    // The companion is removed before opening, so loading must report it.
    fs::remove(File(c.missing));
    dialogs.AnswerMsgBox(mb::Ok);
    auto* w = Open<frmWizEffect>(c.file);
    EXPECT_EQ(Boxes(), (BoxList{{"파일 불러오기", File(c.missing) + " 파일을 불러올 수 없습니다.\r\n소스를 다시 설정해주세요."}}))
        << c.file;
    EXPECT_EQ(dialogs.shown().back().style, mb::OkOnly | mb::Exclamation);
    // The error leaves the window open, with only the affected source emptied.
    EXPECT_FALSE(w->isHidden());
    EXPECT_EQ(Source(w, c.emptied), "") << c.file;
    // 1 - emptied is the other source, which keeps its loaded text.
    EXPECT_EQ(Source(w, 1 - c.emptied), "(설정마침)") << c.file;
    EXPECT_FALSE(Enabled(w, "cmdPlay")) << c.file;
    AnswerNumber(w, "cmdTimes", 2);
    // With one source empty, editing the times does not enable save.
    EXPECT_FALSE(Enabled(w, "cmdSave")) << "not without both sources";
  }
}
