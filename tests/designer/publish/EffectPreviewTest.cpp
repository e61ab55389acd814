// The effect preview: frames drawn in turn over the field picture, each
// held its interval on the fake clock, black showing the field, the sound
// started once; stop, replay, odd strips and a close while playing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QPushButton>

#include "common/ui/PictureBox.h"
#include "designer/publish/frmViewTest.h"
#include "platform/Clock.h"
#include "platform/FakeClock.h"
#include "platform/RecordingWavePlayer.h"
#include "platform/ScriptedDialogs.h"
#include "platform/WavePlayer.h"
#include "support/Screens.h"
#include "support/TempDir.h"
#include "support/WindowTesting.h"

using namespace gv;
using namespace gvtest;

namespace {

// The colours of the strip's frames (packed), none of them black.
const std::uint32_t kFrameColors[4] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF};

// A strip of `frames` frames of one colour each, `width` wide and `height`
// high in all, with a black pixel at each frame's top left corner.
std::string WriteStrip(const TempDir& dir, const std::string& name, int width, int height, int frames) {
  QImage strip(width, height, QImage::Format_RGB32);
  strip.fill(Qt::white);
  int frameHeight = frames > 0 ? height / frames : height;
  for (int f = 0; f < frames; ++f) {
    std::uint32_t c = kFrameColors[f % 4];
    for (int y = f * frameHeight; y < (f + 1) * frameHeight; ++y)
      for (int x = 0; x < width; ++x) strip.setPixel(x, y, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    strip.setPixel(0, f * frameHeight, qRgb(0, 0, 0));
  }
  std::string path = dir.File(name);
  EXPECT_TRUE(strip.save(QString::fromStdString(path), "BMP"));
  return path;
}

struct Shown {
  std::uint32_t time;
  std::uint32_t middle;  // the view's pixel at the frame's middle
  std::uint32_t corner;  // the view's pixel at the frame's top left
};

class EffectPreview : public ::testing::Test {
 protected:
  EffectPreview() {
    window = new frmViewTest();
    strip = WriteStrip(dir, "slash.efc.r2", 60, 130, 4);
    // Each frame is seen where the window lets events run: once a frame.
    SetEventPump([this] {
      TrueColorImage& view = window->picView->Image();
      shown.push_back({clock.clock().Now(), view.Pixel(240, 176), view.Pixel(210, 160)});
      if (onFrame) onFrame(static_cast<int>(shown.size()) - 1);
    });
  }
  ~EffectPreview() override {
    SetEventPump([] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
    if (window) delete window.data();
  }

  std::uint32_t Field(int x, int y) const { return frmViewTest::Background().Pixel(x, y); }

  TempDir dir;
  ScriptedDialogs dialogs;
  RecordingWavePlayer waves;
  ScopedFakeClock clock{1000};
  QPointer<frmViewTest> window;
  std::string strip;
  std::vector<Shown> shown;
  std::function<void(int frame)> onFrame;
};

}  // namespace

TEST_F(EffectPreview, ShowsEachFrameForItsIntervalThenTheFieldAgain) {
  window->LoadEffect(" " + dir.File("slash.efc.r1") + " ", strip, 4, 100, 2);
  // A strip 60 x 130 of 4 frames: frames of 60 x 32, the last two rows unused.
  EXPECT_EQ(window->FrameWidth(), 60);
  EXPECT_EQ(window->FrameHeight(), 32);
  EXPECT_EQ(window->FrameLeft(), 210);
  EXPECT_EQ(window->FrameTop(), 160);
  window->show();
  onFrame = [this](int frame) {
    if (frame == 1) SaveScreen(window, "designer_publish_effect");
  };
  window->cmdExec->click();

  ASSERT_EQ(shown.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shown[i].time, 1000u + 100u * i);
    EXPECT_EQ(shown[i].middle, kFrameColors[i % 4]);
    EXPECT_EQ(shown[i].corner, Field(210, 160)) << "black shows the field";
  }
  EXPECT_EQ(clock.clock().Now(), 1800u);
  EXPECT_EQ(window->picView->Image().Pixel(240, 176), Field(240, 176));
  ASSERT_EQ(waves.calls().size(), 1u);
  EXPECT_EQ(waves.calls()[0].path, dir.File("slash.efc.r1"));
  EXPECT_EQ(waves.calls()[0].flags, snd::Async | snd::NoDefault);
  EXPECT_TRUE(window->cmdExec->isEnabled());
  EXPECT_FALSE(window->cmdStop->isEnabled());
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("이펙트 테스트"));
}

TEST_F(EffectPreview, StopEndsAfterTheCurrentFrameAndStartPlaysFromTheFirstAgain) {
  window->LoadEffect(dir.File("slash.efc.r1"), strip, 4, 100, 3);
  onFrame = [this](int frame) {
    if (frame == 2) {
      EXPECT_FALSE(window->cmdExec->isEnabled());
      window->cmdStop->click();
    }
  };
  window->cmdExec_Click();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(clock.clock().Now(), 1300u) << "the stopped frame kept its interval";
  EXPECT_EQ(waves.calls().size(), 1u) << "the sound runs on";

  shown.clear();
  onFrame = nullptr;
  window->cmdExec_Click();
  ASSERT_EQ(shown.size(), 12u);
  EXPECT_EQ(shown[0].middle, kFrameColors[0]);
  EXPECT_EQ(waves.calls().size(), 2u);
}

TEST_F(EffectPreview, WithoutAnEffectOnlyTheFieldIsShown) {
  window->cmdExec_Click();
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(waves.calls().empty());
  EXPECT_TRUE(window->cmdExec->isEnabled());
  EXPECT_EQ(window->picView->Image().Pixel(240, 176), Field(240, 176));

  // No frames in the strip: nothing to cut and nothing played.
  window->LoadEffect("", strip, 0, 100, 2);
  EXPECT_EQ(window->FrameHeight(), 0);
  window->cmdExec_Click();
  EXPECT_TRUE(shown.empty());

  // A strip that is not there is reported; the field stays.
  dialogs.AnswerMsgBox(mb::Ok);
  window->LoadEffect("", dir.File("none.efc.r2"), 4, 100, 2);
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{dir.File("none.efc.r2") + " 는 불러올 수 없습니다."});
  window->cmdExec_Click();
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(dialogs.Messages().size() == 1u);

  // One that is there but holds no picture is reported the same way, in
  // the preview's one box.
  dialogs.Clear();
  dialogs.AnswerMsgBox(mb::Ok);
  const std::string damaged = dir.Write("damaged.efc.r2", "BM no strip here");
  window->LoadEffect("", damaged, 4, 100, 2);
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{damaged + " 는 불러올 수 없습니다."});
  window->cmdExec_Click();
  EXPECT_TRUE(shown.empty());
}

TEST_F(EffectPreview, TallFramesStartAboveTheView) {
  const std::pair<int, int> heights[] = {{353, 0}, {354, -1}, {400, -24}};
  for (const auto& [height, top] : heights) {
    SCOPED_TRACE(height);
    window->LoadEffect("", WriteStrip(dir, "tall" + std::to_string(height) + ".bmp", 64, height, 1), 1, 10, 1);
    EXPECT_EQ(window->FrameTop(), top);
    EXPECT_EQ(window->FrameLeft(), 208);
  }
  shown.clear();
  window->cmdExec_Click();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].middle, kFrameColors[0]);
}

TEST_F(EffectPreview, ClosingWhilePlayingEndsThePlaybackFirst) {
  window->LoadEffect(dir.File("boom.r1"), strip, 4, 100, 5);
  window->show();
  onFrame = [this](int frame) {
    if (frame == 1) window->close();
  };
  window->cmdExec_Click();
  EXPECT_EQ(shown.size(), 2u);
  ASSERT_TRUE(window) << "still there until the loop has ended";
  EXPECT_FALSE(window->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(window) << "released once closed";
  ASSERT_FALSE(waves.calls().empty());
  EXPECT_EQ(waves.calls().back().path, "") << "the sound stops with the window";
}

TEST_F(EffectPreview, ShownModalItWaitsUntilClosedAndIsThenGone) {
  window->LoadEffect("", strip, 4, 100, 1);
  bool modal = false;
  WithModal([this] { window->ShowModal(); },
            [&modal](QWidget* up) {
              modal = up->objectName() == "frmViewTest";
              up->close();
            });
  EXPECT_TRUE(modal);
  EXPECT_FALSE(window);
}
