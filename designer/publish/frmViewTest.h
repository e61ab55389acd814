#pragma once
// The effect preview: an effect's frame strip played over a fixed field
// picture with the effect's sound, as a battle shows it. A wizard makes one
// per preview: new frmViewTest(wizard), LoadEffect, then show() (or
// ShowModal()) and leave playing to the buttons, or start it with
// cmdExec_Click. The window deletes itself when it closes.
#include <QWidget>
#include <cstdint>
#include <string>

#include "common/clsPictureFunctions.h"
#include "platform/MemoryCanvas.h"
#include "platform/TrueColorImage.h"

class QFrame;
class QPushButton;

namespace gv {

class PictureBox;
class clsResEffect;

class frmViewTest : public QWidget {
  Q_OBJECT

 public:
  // Loaded and hidden, owned by `owner` when one is given.
  explicit frmViewTest(QWidget* owner = nullptr);
  ~frmViewTest() override;

  // The wave played with the effect, its frame strip (frames stacked top to
  // bottom), the number of frames, the milliseconds each stays and the runs
  // of the sequence. A strip that cannot be read is reported and nothing
  // but the field is shown; fewer than one frame shows no frame.
  void LoadEffect(const std::string& wavePath, const std::string& stripPath, std::int16_t frames, std::int16_t interval,
                  std::int16_t times);
  // The same from an effect read from its file (its .r1 wave, .r2 strip).
  void LoadEffect(const clsResEffect& effect);
  // Plays the effect once through; returns when it has ended or was stopped.
  void cmdExec_Click();
  // Asks a running playback to end after its current frame.
  void cmdStop_Click();
  // Shows the window modal and returns once it has closed (and is gone).
  void ShowModal();

  bool Playing() const { return playing_; }
  std::int32_t FrameWidth() const { return frameWidth_; }
  std::int32_t FrameHeight() const { return frameHeight_; }
  // Where a frame is drawn on the view.
  std::int32_t FrameLeft() const;
  std::int32_t FrameTop() const;
  // The window's own field picture, 480 x 256.
  static TrueColorImage Background();

  QFrame* fraView;
  PictureBox* picView;
  QPushButton* cmdExec;
  QPushButton* cmdStop;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Form_Load();
  void Form_Unload();
  // The whole buffer shown on the view, the effect gone.
  void ShowBackground();

  std::string wavePath_;
  std::string stripPath_;
  std::int16_t stripFrames_ = 0;
  std::int32_t frameWidth_ = 0;
  std::int32_t frameHeight_ = 0;
  std::int16_t frameInterval_ = 0;
  std::int16_t playTimes_ = 0;
  bool stopRequested_ = false;
  bool playing_ = false;
  bool closeRequested_ = false;
  clsPictureFunctions cPicView;
  clsPictureFunctions cPicEffect;
  MemoryCanvas picViewTemp;
  TrueColorImage picBG;
  TrueColorImage picEffect;
};

}  // namespace gv
