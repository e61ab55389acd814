#include "designer/publish/frmViewMovie.h"

#include <QCloseEvent>
#include <QFrame>
#include <QTimer>
#include <algorithm>
#include <exception>

#include "common/Functions.h"
#include "common/MovieCopies.h"
#include "common/ui/FormLayout.h"
#include "designer/publish/modPublishCommon.h"
#include "designer/shell/Hourglass.h"
#include "designer/shell/modDesignerCommon.h"
#include "platform/AppInfo.h"
#include "platform/FileLookup.h"
#include "platform/qt/VideoHost.h"

namespace gv {
namespace {

constexpr int kTwips = 15;
// The movie control's border allowance: the panel has no border.
constexpr int kBorderAllowance = 0;
// The window's frame around its client area, in twips.
constexpr int kFrameWidth = 30, kFrameHeight = 405, kLeastHeight = 3150;
constexpr int kMissingFile = 534;

// A window size taken to a 16-bit whole number; a size beyond it is cut.
std::int32_t WindowTwips(std::int64_t twips) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(twips, 0, 32767));
}

}  // namespace

frmViewMovie::frmViewMovie(QWidget* owner) : QWidget(owner, Qt::Dialog), vOwner(owner) {
  setObjectName("frmViewMovie");
  setAttribute(Qt::WA_DeleteOnClose);
  ScrnPanel = new QFrame(this);
  ScrnPanel->setObjectName("ScrnPanel");
  ScrnPanel->setFrameStyle(QFrame::NoFrame);
  ActiveMovie1 = new VideoHost(ScrnPanel);
  ActiveMovie1->setObjectName("ActiveMovie1");
  // The programs' movie player: it sizes ActiveMovie1 to the movie once
  // open, and reports later, never from inside its own calls. Without an
  // audio device the movie plays silent.
  player_ = MediaPlayers().Create(ActiveMovie1);
  player_->onOpenComplete = [this] {
    if (!movieOpened_ && !closed_) HandleEvent([this] { ActiveMovie1_OpenComplete(); });
  };
  player_->onError = [this](std::int16_t error, const std::string& description) {
    if (closed_) return;
    // Whatever the player made of it, a file gone meanwhile is missing.
    const int code = FileExists(playPath_) ? error : kMissingFile;
    HandleEvent([this, code, description] { ActiveMovie1_Error(code, description); });
  };
  DefaultWindowSize();
}

frmViewMovie::~frmViewMovie() {
  // Nothing the player says while it goes reaches the window.
  closed_ = true;
  player_->onOpenComplete = nullptr;
  player_->onError = nullptr;
  player_.reset();
}

void frmViewMovie::DefaultWindowSize() {
  setWindowTitle(Q(AppTitle()));
  windowWidth_ = 7545;
  windowHeight_ = 3060;
  ActiveMovie1->setGeometry(0, 0, 3990 / kTwips, 1200 / kTwips);
  PlaceScreen();
  ScrnPanel->hide();
}

void frmViewMovie::ChangeWindowSize() {
  const std::int64_t panelWidth = std::int64_t{ActiveMovie1->width()} * kTwips + kBorderAllowance;
  const std::int64_t panelHeight = std::int64_t{ActiveMovie1->height()} * kTwips + kBorderAllowance;
  windowWidth_ = WindowTwips(panelWidth + kFrameWidth);
  windowHeight_ = std::max(WindowTwips(panelHeight + kFrameHeight), kLeastHeight);
  PlaceScreen();
}

void frmViewMovie::PlaceScreen() {
  const int clientWidth = (windowWidth_ - kFrameWidth) / kTwips;
  const int clientHeight = (windowHeight_ - kFrameHeight) / kTwips;
  const int panelWidth = ActiveMovie1->width() + kBorderAllowance / kTwips;
  const int panelHeight = ActiveMovie1->height() + kBorderAllowance / kTwips;
  resize(clientWidth, clientHeight);
  ScrnPanel->setGeometry((clientWidth - panelWidth) / 2, (clientHeight - panelHeight) / 2, panelWidth, panelHeight);
}

void frmViewMovie::OpenMovie(const std::string& path, const std::string& extension) {
  const std::string source = TrimFixedString(path);
  Hourglass hourglass(this);
  if (movieOpened_) player_->SetFileName("");
  // The file plays as it is; a copy an earlier preview left beside it goes.
  playPath_ = source;
  RemoveMovieCopies(source, extension);
  if (!FileExists(playPath_)) {
    // Reported as the control reports it: after OpenMovie has returned.
    QTimer::singleShot(0, this, [this] { HandleEvent([this] { ActiveMovie1_Error(kMissingFile, ""); }); });
    return;
  }
  OpenMediaFile(*player_, playPath_);
}

void frmViewMovie::ActiveMovie1_OpenComplete() {
  // The player has sized ActiveMovie1 to the movie.
  ChangeWindowSize();
  movieOpened_ = true;
  unsetCursor();
  ActiveMovie1->setToolTip(QString("%1x%2").arg(ActiveMovie1->width()).arg(ActiveMovie1->height()));
  ScrnPanel->show();
  if (vOwner && parentWidget() != vOwner) setParent(vOwner, windowFlags() | Qt::Dialog);
  CenterForm(this);
  show();
  player_->Run();
  emit MovieShown();
}

void frmViewMovie::ActiveMovie1_Error(int code, const std::string& description) {
  unsetCursor();
  try {
    if (code == kMissingFile) {
      Say("파일 " + playPath_ + " 없습니다.", mb::OkOnly | mb::Exclamation, "불러오기 실패");
    } else if (code == kMediaUnknownFormat) {
      Say("파일 " + playPath_ + " 인식할 수 없는 형식이므로 불러올 수 없습니다.", mb::OkOnly | mb::Exclamation,
          "불러오기 실패");
    } else {
      Say(std::to_string(code) + ":" + description, mb::OkOnly | mb::Exclamation, S(windowTitle()));
    }
  } catch (const std::exception& e) {
    Say(e.what());
  }
  movieOpened_ = false;
  player_->SetFileName("");
  close();
}

void frmViewMovie::closeEvent(QCloseEvent* event) {
  event->accept();
  if (closed_) return;
  closed_ = true;
  player_->SetFileName("");
  movieOpened_ = false;
  if (vOwner) {
    if (auto* play = vOwner->findChild<QWidget*>("cmdPlay")) play->setEnabled(true);
    if (auto* stop = vOwner->findChild<QWidget*>("cmdStop")) stop->setEnabled(false);
  }
}

}  // namespace gv
