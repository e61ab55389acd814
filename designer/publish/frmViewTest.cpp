#include "designer/publish/frmViewTest.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <cmath>

#include "common/Functions.h"
#include "common/ui/FormLayout.h"
#include "common/ui/PictureBox.h"
#include "designer/publish/modPublishCommon.h"
#include "designer/shell/DesignerArt.h"
#include "designer/shell/modDesignerCommon.h"
#include "platform/Clock.h"
#include "resources/clsResEffect.h"

namespace gv {
namespace {

constexpr int kViewWidth = 480, kViewHeight = 256;
// The height on the view at which a frame's middle lies, where a unit stands.
constexpr int kEffectMiddle = 176;
constexpr std::int32_t kBlack = 0;

}  // namespace

frmViewTest::frmViewTest(QWidget* owner) : QWidget(owner, Qt::Dialog), picViewTemp(kViewWidth, kViewHeight, 0) {
  setObjectName("frmViewTest");
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(DesignerFont());
  fraView = new QFrame(this);
  fraView->setObjectName("fraView");
  fraView->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  fraView->setLineWidth(2);
  picView = new PictureBox(fraView);
  picView->setObjectName("picView");
  picView->SetBackColor(0);
  cmdExec = new QPushButton(QString::fromUtf8("시작(&B)"), this);
  cmdExec->setObjectName("cmdExec");
  cmdStop = new QPushButton(QString::fromUtf8("정지(&S)"), this);
  cmdStop->setObjectName("cmdStop");
  cmdStop->setEnabled(false);
  connect(cmdExec, &QPushButton::clicked, this, [this] { HandleEvent([this] { cmdExec_Click(); }); });
  connect(cmdStop, &QPushButton::clicked, this, [this] { HandleEvent([this] { cmdStop_Click(); }); });
  Form_Load();
}

frmViewTest::~frmViewTest() = default;

void frmViewTest::Form_Load() {
  setWindowTitle(QString::fromUtf8("이펙트 테스트"));
  picBG = Background();
  PlaceControl(this, fraView, kViewWidth + 4, kViewHeight + 4, 6, 6, true);
  PlaceControl(fraView, picView, kViewWidth, kViewHeight, 2, 2, true);
  PlaceControl(this, cmdExec, 80, 22, 6, 270, true);
  PlaceControl(this, cmdStop, 80, 22, 90, 270, true);
  ResizeFormClient(this, kViewWidth + 4 + 12, kViewHeight + 4 + 18 + 22, false);
  ShowBackground();
}

TrueColorImage frmViewTest::Background() {
  // A field of grass cells seen from above at an angle, 64 x 32 a cell,
  // light and dark in turn, with darker edges; no pixel is black.
  TrueColorImage bg(kViewWidth, kViewHeight, 0);
  for (int y = 0; y < kViewHeight; ++y)
    for (int x = 0; x < kViewWidth; ++x) {
      double u = x / 64.0 + y / 32.0, v = y / 32.0 - x / 64.0;
      double fu = u - std::floor(u), fv = v - std::floor(v);
      bool light = (static_cast<int>(std::floor(u)) + static_cast<int>(std::floor(v))) % 2 == 0;
      bool edge = fu < 0.03 || fv < 0.03;
      int shade = (edge ? 70 : light ? 120 : 100) + y / 16;
      bg.SetPixel(x, y,
                  RGBColor(static_cast<std::uint8_t>(shade / 3), static_cast<std::uint8_t>(shade),
                           static_cast<std::uint8_t>(shade / 4)));
    }
  return bg;
}

void frmViewTest::LoadEffect(const std::string& wavePath, const std::string& stripPath, std::int16_t frames,
                             std::int16_t interval, std::int16_t times) {
  wavePath_ = TrimFixedString(wavePath);
  stripPath_ = TrimFixedString(stripPath);
  stripFrames_ = frames;
  frameInterval_ = interval;
  playTimes_ = times;
  picEffect = TrueColorImage();
  if (!stripPath_.empty() && !PictureBox::ReadPicture(stripPath_, picEffect, PictureBox::Refusal::Quiet))
    Say(stripPath_ + " 는 불러올 수 없습니다.");
  frameWidth_ = picEffect.Width();
  // No frames: nothing to cut, and no division by zero.
  frameHeight_ = stripFrames_ >= 1 ? picEffect.Height() / stripFrames_ : 0;
}

void frmViewTest::LoadEffect(const clsResEffect& effect) {
  LoadEffect(effect.TempFilePath(), effect.TempFilePath2(), effect.EffectFrames(), effect.EffectInterval(),
             effect.EffectTimes());
}

std::int32_t frmViewTest::FrameLeft() const { return (kViewWidth - frameWidth_) / 2; }

std::int32_t frmViewTest::FrameTop() const { return kEffectMiddle - frameHeight_ / 2; }

void frmViewTest::ShowBackground() {
  cPicView.PTDC(picViewTemp.Image(), 0, 0, kViewWidth, kViewHeight, picBG, 0, 0, kBlack);
  cPicView.PTDC(picView->Image(), 0, 0, kViewWidth, kViewHeight, picViewTemp.Image(), 0, 0, kBlack);
  picView->Refresh();
}

void frmViewTest::cmdExec_Click() {
  if (playing_) return;
  // Counted in 32 bits: many runs of a long strip are no overflow.
  // An empty strip (none read, or too few rows for a frame) plays nothing.
  const bool frames = stripFrames_ >= 1 && playTimes_ >= 1 && frameWidth_ > 0 && frameHeight_ > 0;
  const std::int32_t total = frames ? std::int32_t{playTimes_} * stripFrames_ : 0;
  const std::int32_t x = FrameLeft(), y = FrameTop();
  playing_ = true;
  cmdExec->setEnabled(false);
  cmdStop->setEnabled(true);
  stopRequested_ = false;
  ShowBackground();
  if (total > 0) PlayWave(wavePath_, false, false);
  for (std::int32_t i = 0; i < total; ++i) {
    const std::uint32_t t0 = TimeNow();
    cPicView.PTDC(picViewTemp.Image(), x, y, frameWidth_, frameHeight_, picBG, x, y, kBlack);
    cPicEffect.PTDC(picViewTemp.Image(), x, y, frameWidth_, frameHeight_, picEffect, 0,
                    (i % stripFrames_) * frameHeight_, kBlack);
    cPicView.PTDC(picView->Image(), x, y, frameWidth_, frameHeight_, picViewTemp.Image(), x, y, kBlack);
    picView->Refresh();
    PumpEvents();
    // The frame stays its interval from the start of its drawing; the
    // counter may wrap meanwhile.
    WaitSince(frameInterval_, t0);
    if (stopRequested_) break;
  }
  setWindowTitle(QString::fromUtf8("이펙트 테스트"));
  ShowBackground();
  cmdExec->setEnabled(true);
  cmdStop->setEnabled(false);
  playing_ = false;
  // A close asked for during playback happens now that nothing draws.
  if (closeRequested_) close();
}

void frmViewTest::cmdStop_Click() {
  cmdExec->setEnabled(true);
  cmdStop->setEnabled(false);
  stopRequested_ = true;
}

void frmViewTest::ShowModal() {
  QPointer<frmViewTest> self(this);
  setWindowModality(Qt::ApplicationModal);
  CenterOverOwner(this);
  show();
  QEventLoop wait;
  connect(this, &QObject::destroyed, &wait, &QEventLoop::quit);
  if (self) wait.exec();
}

void frmViewTest::closeEvent(QCloseEvent* event) {
  if (playing_) {
    // The playback loop still draws into this window: it ends first.
    stopRequested_ = true;
    closeRequested_ = true;
    hide();
    event->ignore();
    return;
  }
  event->accept();
  Form_Unload();
}

void frmViewTest::Form_Unload() {
  picEffect = TrueColorImage();
  picViewTemp.Image().Fill(0);
  StopWave();
}

}  // namespace gv
