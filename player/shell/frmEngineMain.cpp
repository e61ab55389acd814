/*
 * Builds every screen, button, timer and media player when the window is constructed, then shows
 * the logo. Every event handler runs through Handle, which counts the nesting depth and reports
 * exceptions. Timer ticks also go through Tick, which drops a tick that arrives while the same one
 * is still running. A close asked for inside a handler is held in closePending_ and reissued once
 * the outermost handler ends. Form_Unload then releases everything exactly once. ShowScreen is the
 * single way to change screens. The timers advance the animation phases and drive the picture
 * stage, the town, the battle and the staff roll. The movie player's callbacks lead back to the
 * start screen.
 */
#include "player/shell/ReportFailures.h"
#include "player/shell/frmEngineMain.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>

#include "common/Functions.h"
#include "common/RunError.h"
#include "common/modCommon.h"
#include "common/ui/FormLayout.h"
#include "common/ui/PictureText.h"
#include "common/ui/WaitingLoad.h"
#include "platform/AppInfo.h"
#include "platform/Clock.h"
#include "platform/DialogService.h"
#include "platform/FileLookup.h"
#include "platform/Random.h"
#include "platform/qt/FirstPaint.h"
#include "platform/qt/KeyPosition.h"
#include "platform/qt/VideoHost.h"
#include "player/shell/ClickFilter.h"
#include "player/shell/ProgramPictures.h"
#include "player/shell/appGorvEngine.h"
#include "player/shell/modSceneFlow.h"
#include "resources/ui/PictureStageDrawing.h"

namespace gv {
namespace {

// Colours of every menu button and list row.
const std::uint32_t kActiveColor = RGBColor(255, 255, 128);
const std::uint32_t kSelectedColor = RGBColor(255, 255, 0);
const std::uint32_t kForeColor = RGBColor(255, 255, 255);
const std::uint32_t kBackColor = RGBColor(0, 0, 0);
const std::uint32_t kShadowColor = RGBColor(0, 0, 96);

}  // namespace

// ---- handlers: depth, reports and ticks ----

template <typename F>
void frmEngineMain::Tick(bool& running, F&& f) {
  // A tick that comes again while its own run waits in a nested event loop is dropped, not queued;
  // Handle reports throws instead of letting them out, so the flag is always cleared.
  if (running) return;
  running = true;
  Handle(std::forward<F>(f));
  running = false;
}

// ---- loading, closing, layout ----

frmEngineMain::frmEngineMain(QWidget* parent)
    : QWidget(parent), picBG_(this, "picBG"), picTmpGr_(this, "picTmpGr"), picCmdGr_(this, "picCmdGr") {
  setObjectName("frmEngineMain");
  // The destructor clears this registration only if it still points here.
  SetMainWindow(this);
  SetAppTitle(kPlayerTitle);
  RandomizeFromClock();
  BuildControls();
  // The label exists only after BuildControls; it sits on the title screen.
  lblBuild_->move(428, 52);
  cOwner = std::make_unique<clsGorvOwner>();
  // Both phase clocks start now, so the first advances come 100 ms and 200 ms later.
  AnimPhase4Time = AnimPhase8Time = TimeNow();
  cPicFunctions = std::make_unique<clsPictureFunctions>();
  // The client area is set to 480 x 360 before CenterForm, so centring uses the final size.
  ResizeFormClient(this, kScreenWidth, kScreenHeight, false);
  setWindowTitle(QString::fromUtf8(kPlayerTitle));
  CenterForm(this);
  // When maximised, the caption stays blank because AlartMessage leaves it alone while isMaximized
  // is true.
  if (OptionScreen == "1") {
    setWindowState(windowState() | Qt::WindowMaximized);
    setWindowTitle(QString());
  }
  // All screens start hidden; ShowScreen makes one visible at a time.
  for (PictureBox* s : screens_) {
    s->hide();
    s->resize(kScreenWidth, kScreenHeight);
  }
  PlaceScreens();
  // White shows around the screens when the client area is larger than 480 x 360.
  SetBackColor(RGBColor(255, 255, 255));
  picBlack_->resize(kScreenWidth, kScreenHeight);
  picBlack_->SetBackColor(0);
  // The logo's first second, in which the title music sets in, is spent
  // with the window on the screen rather than before it appears: the
  // synthesizer loads once the logo is drawn.
  ShowScreen(0);
  // The music is asked for once; if something already asked for it, nothing happens here.
  AfterFirstPaint(this, [this] {
    if (!titleMusicAsked_) TitleMusicStart();
  });
  // That second is a handler's wait: a close in it (the user's, or the
  // window manager's) comes once it is over, from the event loop, which
  // runs by then and so can end.
  Handle([this] {
    show();
    WaitWithEvents(1000);
  });
  // Sets the caption to the title followed by a blank.
  AlartMessage("");
}

frmEngineMain::~frmEngineMain() {
  // The timers are stopped first, so no tick reaches a half-destroyed window; the stage screens go
  // before the media players.
  for (auto& [index, timer] : timers_) timer->stop();
  for (QTimer* t : {timer11_, timer13_, timer14_, timer15_}) t->stop();
  town_.reset();
  battle_.reset();
  // An empty file name closes the media.
  if (movie_) movie_->SetFileName("");
  if (background_) background_->SetFileName("");
  if (MainWindow() == this) SetMainWindow(nullptr);
}

void frmEngineMain::BuildControls() {
  auto named = [](QObject* w, const std::string& name) { w->setObjectName(QString::fromStdString(name)); };
  for (int i = 0; i < kScreens; ++i) {
    auto* s = new PictureBox(this);
    named(s, "picScreen_" + std::to_string(i));
    UseScreenFont(*s);
    s->resize(kScreenWidth, kScreenHeight);
    s->SetBackColor(0);
    screens_[static_cast<std::size_t>(i)] = s;
  }
  clicks_ = new ClickFilter(this);
  // Only screens 0, 9, 10, 12 and 15 turn a click into picScreen_Click with their index.
  for (int i : {0, 9, 10, 12, 15})
    clicks_->Watch(picScreen(i), [this, i] { picScreen_Click(static_cast<std::int16_t>(i)); });

  // Each button is created hidden as a child of its screen and calls the member handler with its
  // own index; for example, menu1_ button 3 calls TitleMenuCommand(3).
  auto button = [&](int screen, const std::string& name, int i, auto handler) {
    auto* b = new ctlPicButton(picScreen(screen));
    named(b, name + "_" + std::to_string(i));
    b->hide();
    connect(b, &ctlPicButton::Click, this, [this, handler, i] { (this->*handler)(static_cast<std::int16_t>(i)); });
    return b;
  };
  for (int i = 0; i < 5; ++i) menu1_[i] = button(1, "pbtScreen1Menu", i, &frmEngineMain::TitleMenuCommand);
  for (int i = 0; i < 5; ++i) menu2_[i] = button(2, "pbtScreen2Menu", i, &frmEngineMain::ScenarioListCommand);
  for (int i = 0; i < 4; ++i) {
    list2_[i] = button(2, "pbtScreen2List", i, &frmEngineMain::pbtScreen2List_Click);
    // Only the scenario-list rows are shown here; MenuButton shows each menu button it lays out.
    list2_[i]->show();
  }
  for (int i = 0; i < 2; ++i) menu6_[i] = button(6, "pbtScreen6Menu", i, &frmEngineMain::pbtScreen6Menu_Click);
  for (int i = 0; i < 4; ++i) list6_[i] = button(6, "pbtScreen6List", i, &frmEngineMain::pbtScreen6List_Click);

  lblBuild_ = new QLabel(picScreen(1));
  named(lblBuild_, "lblBuild");
  QPalette pal = lblBuild_->palette();
  pal.setColor(QPalette::WindowText, QColor(200, 200, 200));
  lblBuild_->setPalette(pal);
  QFont small = lblBuild_->font();
  small.setPixelSize(9);
  lblBuild_->setFont(small);

  auto timer = [&](const std::string& name, int interval) {
    auto* t = new QTimer(this);
    named(t, name);
    t->setInterval(interval);
    return t;
  };
  // Timer elements 0 (10 s), 9 and 12 (30 s) live in a map that tmrScreen looks up by index;
  // setInterval does not start them.
  for (auto [index, interval] : {std::pair{0, 10000}, std::pair{9, 30000}, std::pair{12, 30000}}) {
    QTimer* t = timer("tmrScreen_" + std::to_string(index), interval);
    const auto i = static_cast<std::int16_t>(index);
    connect(t, &QTimer::timeout, this, [this, i] { tmrScreen_Timer(i); });
    timers_[index] = t;
  }
  // The picture stage polls every 2 ms, town and battle every 50 ms, and the staff roll every 20
  // ms.
  timer11_ = timer("tmrScreen11", 2);
  connect(timer11_, &QTimer::timeout, this, [this] { tmrScreen11_Timer(); });
  timer13_ = timer("tmrScreen13", 50);
  connect(timer13_, &QTimer::timeout, this, [this] { tmrScreen13_Timer(); });
  timer14_ = timer("tmrScreen14", 50);
  connect(timer14_, &QTimer::timeout, this, [this] { tmrScreen14_Timer(); });
  timer15_ = timer("tmrScreen15", 20);
  connect(timer15_, &QTimer::timeout, this, [this] { tmrScreen15_Timer(); });

  auto holder = [&](QWidget* parent, const std::string& name) {
    auto* b = new PictureBox(parent);
    named(b, name);
    UseScreenFont(*b);
    b->SetBackColor(0);
    b->hide();
    return b;
  };
  // The message box is a child of screen 11; its click asks for the next page.
  picMessage_ = holder(picScreen(11), "picMessage");
  clicks_->Watch(picMessage_, [this] { picMessage_Click(); });
  picFace_ = holder(this, "picFace");
  picBackUp_ = holder(this, "picBackUp");
  picBlack_ = holder(this, "picBlack");
  picSymbols_ = holder(this, "picSymbols");
  picField_ = holder(picScreen(14), "picField");
  // The field covers the top 256 rows of the battle screen.
  picField_->setGeometry(0, 0, kScreenWidth, 256);
  picFieldInfo_ = holder(picScreen(14), "picFieldInfo");
  picBattleMessage_ = holder(picScreen(14), "picBattleMessage");
  picBattleMessage_->resize(288, 96);

  // The movie area stays hidden until the open completes and it is centred.
  movieArea_ = new VideoHost(picScreen(10));
  named(movieArea_, "amvScreen10");
  movieArea_->hide();
  movieArea_->resize(320, 240);
  // The movie itself takes a click as its stage does.
  clicks_->Watch(movieArea_, [this] { picScreen_Click(10); });
  background_ = MediaPlayers().Create(nullptr);
  background_->SetPlayCount(0);  // the music repeats
  background_->onOpenComplete = [this] { amvBackground_OpenComplete(); };
  movie_ = MediaPlayers().Create(movieArea_);
  // The movie plays once; when it stops, amvScreen10_StateChange leaves the movie stage.
  movie_->SetPlayCount(1);
  movie_->onOpenComplete = [this] { amvScreen10_OpenComplete(); };
  movie_->onStateChange = [this](MediaState o, MediaState n) { amvScreen10_StateChange(o, n); };
  movie_->onError = [this](std::int16_t code, const std::string& d) { amvScreen10_Error(code, d); };
}

void frmEngineMain::PlaceScreens() {
  // Example: an 800 x 600 client area gives left 160 and top 120; a smaller area gives negative
  // offsets.
  const int left = (width() - kScreenWidth) / 2;
  const int top = (height() - kScreenHeight) / 2;
  for (PictureBox* s : screens_) s->move(left, top);
}

void frmEngineMain::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceScreens();
}

void frmEngineMain::SetBackColor(std::uint32_t color) {
  backColor_ = color;
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor::fromRgb(TrueColorImage::ToPixel(color)));
  setPalette(p);
  // Without auto-fill the Window colour would not be painted.
  setAutoFillBackground(true);
}

void frmEngineMain::closeEvent(QCloseEvent* event) {
  // After unloading, or once shutdown has started, closes pass straight through so Form_Unload is
  // not reached again.
  if (unloaded_ || ShutdownStarted()) {
    event->accept();
    return;
  }
  // WaitingLoad may put the close off; in that case the event has already been dealt with.
  if (WaitingLoad::PutOffClose(this, event)) return;
  // A handler still waits inside the event loop: close when it is done,
  // never pull its objects away under it.
  if (handlerDepth_ > 0) {
    closePending_ = true;
    event->ignore();
    return;
  }
  Form_Unload();
  event->accept();
}

void frmEngineMain::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  for (auto& [index, timer] : timers_) timer->stop();
  for (QTimer* t : {timer11_, timer13_, timer14_, timer15_}) t->stop();
  // The media is closed before the stage screens are told the window is closing and before the
  // objects are released.
  movie_->SetFileName("");
  background_->SetFileName("");
  // The stage screens are only told here; the destructor releases them.
  if (town_) town_->Closing();
  if (battle_) battle_->Closing();
  cOwner.reset();
  cHistory.reset();
  for (auto& row : cScenarioRows) row.reset();
  scena_.reset();
  cMovie.reset();
  cPictureStage.reset();
  cMusic.reset();
  cAdventureStage.reset();
  cBattleField.reset();
  p1_.reset();
  p2_.reset();
  // With no data folder set, nothing is deleted; otherwise the folder's avi and mpg files are
  // removed.
  if (!DataFolder.empty()) {
    for (const char* ext : {"avi", "mpg"}) {
      std::string folder = DataFolder, extension = ext;
      DeleteFolderFiles(folder, extension, false);
    }
  }
  cPicFunctions.reset();
  // Shutdown comes last, after every object has been released.
  ShutdownPlayer();
}

// A 160 x 24 button, centred, with rows 30 pixels apart; for example, k = 2 and base = 100 give x
// = 160 and y = 160.
void frmEngineMain::MenuButton(ctlPicButton* b, int k, int base) {
  b->resize(160, 24);
  b->oPicNormal = ProgramPicture(1001);
  b->oPicCurrent = ProgramPicture(1002);
  b->move((kScreenWidth - b->width()) / 2, (b->height() + 6) * k + base);
  b->SetActiveColor(kActiveColor);
  b->SetSelectedColor(kSelectedColor);
  b->SetForeColor(kForeColor);
  b->SetBackColor(kBackColor);
  b->SetShadowColor(kShadowColor);
  b->show();
}

void frmEngineMain::ListRow(ctlPicButton* b, int k) {
  b->SetSelectable(true);
  // BeUnselected runs before the faces are assigned, so it shows the previous normal face (none
  // the first time); the new faces take effect at the next look change or ControlApply.
  b->BeUnselected();
  b->oPicNormal = ProgramPicture(1003);
  b->oPicCurrent = ProgramPicture(1004);
  b->oPicSelected = ProgramPicture(1005);
  b->resize(320, 20);
  // Rows are 320 x 20 and 24 pixels apart from y = 92; for example, k = 3 gives x = 80 and y =
  // 164.
  b->move((kScreenWidth - b->width()) / 2, 24 * k + 92);
  b->SetActiveColor(kActiveColor);
  b->SetSelectedColor(kSelectedColor);
  b->SetForeColor(kForeColor);
  b->SetDisableColor(0);
  b->SetBackColor(kBackColor);
  b->SetShadowColor(kShadowColor);
}

// ---- owned objects ----

clsProjectGorvPlayer& frmEngineMain::cP1() {
  // The parties and the story are created on first use; Has* tell whether they exist, and
  // Form_Unload releases them.
  if (!p1_) p1_ = std::make_shared<clsProjectGorvPlayer>();
  return *p1_;
}

clsProjectGorvPlayer& frmEngineMain::cP2() {
  if (!p2_) p2_ = std::make_shared<clsProjectGorvPlayer>();
  return *p2_;
}

clsEngineStory& frmEngineMain::cScena() {
  if (!scena_) scena_ = std::make_shared<clsEngineStory>();
  return *scena_;
}

std::int16_t frmEngineMain::StepInterval() const { return gv::StepInterval; }

std::int16_t frmEngineMain::ViewWalkInterval() const { return gv::ViewWalkInterval; }

QTimer* frmEngineMain::tmrScreen(int index) const {
  auto it = timers_.find(index);
  // Only elements 0, 9 and 12 exist; any other index throws, as a missing control-array element
  // would.
  if (it == timers_.end()) throw RunError(340, "컨트롤 배열의 요소 " + std::to_string(index) + " 이(가) 없습니다.");
  return it->second;
}

// ---- screens, caption, music ----

void frmEngineMain::ShowScreen(std::int16_t index, const std::string& file) {
  // An out-of-range index is ignored without a message.
  if (index < 0 || index >= kScreens) return;
  Handle([&] {
    // The retries of a random jump come back to the start screen shown.
    if (index == 9 && inFlow_ && retrying_ && current_ == 9) {
      flowAgain_ = true;
      return;
    }
    // A town or battle screen that is not registered passes the scene over instead of showing it.
    if ((index == 13 && !town_) || (index == 14 && !battle_)) {
      PassOverStage(index);
      return;
    }
    try {
      // When the set-up gives up, nothing is shown and current_ keeps the old screen; when it
      // throws, the screen is shown anyway.
      if (!SetupScreen(index, file)) return;
    } catch (...) {
      // The screen is shown as far as its set-up got.
    }
    picScreen(index)->show();
    // Only one screen is ever visible.
    for (int i = 0; i < kScreens; ++i)
      if (i != index) picScreen(i)->hide();
    current_ = index;
    if (index == 2) {
      picScreen(2)->setToolTip(QString::fromStdString("현재의 페이지:" + std::to_string(ScenarioListPage)));
    } else if (index == 9) {
      // A scene shown from inside the walk (a jump, a party setting, a
      // stage passed over) asks for the next visit; it runs there, not one
      // call deeper.
      if (!tmrScreen(9)->isActive()) {
        if (inFlow_)
          flowAgain_ = true;
        else
          StartScreenClick();
      }
    } else if (index == 10) {
      movieArea_->hide();
      // movieOn_ is set before the file opens so that OpenComplete acts on it.
      movieOn_ = true;
      OpenMediaFile(*movie_, file);
    }
  });
}

bool frmEngineMain::AlartMessage(const std::string& aMessage) {
  // Any caption change ends a failed wait's message.
  captionSaysWait_ = false;
  if (isMaximized()) return true;
  std::string caption = std::string(kPlayerTitle) + " ";
  // A message of blanks or NUL padding leaves just the title and a blank.
  if (!TrimFixedString(aMessage).empty()) caption += "- " + CutAtNull(aMessage);
  setWindowTitle(QString::fromStdString(caption));
  return true;
}

bool frmEngineMain::TitleMusicStart() {
  titleMusicAsked_ = true;
  OpenMediaFile(*background_, FolderWithSeparator(AppPath()) + "system/gorvegop.rs");
  return true;
}

bool frmEngineMain::TitleMusicStop() {
  background_->SetFileName("");
  return true;
}

void frmEngineMain::AdvanceAnimPhases(std::int32_t slowPeriod) {
  std::uint32_t now = TimeNow();
  // Unsigned subtraction survives the clock wrapping: now 5 against a stored 0xFFFFFFF0 gives 21.
  // The fast phase runs 0 to 7, then back to 0.
  if (static_cast<std::int32_t>(now - AnimPhase8Time) > 100) {
    AnimPhase8Time = now;
    AnimPhase8 = static_cast<std::int16_t>((AnimPhase8 + 1) % 8);
  }
  now = TimeNow();
  if (static_cast<std::int32_t>(now - AnimPhase4Time) > slowPeriod) {
    AnimPhase4Time = now;
    AnimPhase4 = static_cast<std::int16_t>((AnimPhase4 + 1) % 4);
  }
}

std::string frmEngineMain::ProgramFile(const std::string& name) const {
  // Tries the bare name first, then with .exe; the first file that exists is resolved without
  // regard to case, and an empty string means neither exists.
  for (const std::string& candidate : {name, name + ".exe"}) {
    const std::string path = FolderWithSeparator(AppPath()) + candidate;
    if (FileExists(path)) return ResolveNoCase(path);
  }
  return {};
}

void frmEngineMain::ShowLoadingPicture() { ShowPictureFile(*picScreen(9), ScenarioFile("gorvload.rg"), false); }

// ---- timers ----

void frmEngineMain::tmrScreen_Timer(std::int16_t index) {
  if (index < 0 || index >= kScreens) return;
  Tick(tickScreen_[static_cast<std::size_t>(index)], [&] {
    AdvanceAnimPhases();
    // For these three screens the timeout acts as a click on the screen.
    if (index == 0 || index == 9 || index == 12) picScreen_Click(index);
  });
}

void frmEngineMain::tmrScreen11_Timer() {
  Tick(tick11_, [&] {
    AdvanceAnimPhases();
    // The stage only moves when a page was asked for, by a click or a key on the message.
    if (!cPictureStage || !cPictureStage->NextPage) return;
    clsResPictureStage& stage = *cPictureStage;
    PictureBox* background = picBG_.At(1);
    PictureBox* frame = picBG_.At(2);
    if (!background || !frame) return;
    // While CurrentPage is 16 or less, a request erases the message, advances the page and draws
    // it, so the last page drawn is 17; a request after that ends the stage.
    if (stage.CurrentPage <= 16) {
      const bool fadeOut = stage.StageFadeOut() != 0;
      stage.NextPage = false;
      if (!picMessage_->isHidden()) EraseMessage(stage, *background, *frame, *picMessage_, fadeOut);
      stage.CurrentPage = static_cast<std::int16_t>(stage.CurrentPage + 1);
      const bool fadeIn = stage.StageFadeIn() != 0;
      const clsProjectGORV& project = cScena().PROPERTY();
      DrawMessage(stage, *background, *frame, *picFace_, *picMessage_, ScenarioFolder, fadeIn, stage.CurrentPage,
                  DataFolder, project.ColorASMessageForeRGB(), project.ColorASMessageBackRGB());
      return;
    }
    // Ending the stage: stop polling, fade to black, stop the music, release the stage and clear
    // its pictures, then return to the start screen.
    timer11_->stop();
    const bool fadeOut = stage.StageFadeOut() != 0;
    if (!picMessage_->isHidden()) EraseMessage(stage, *background, *frame, *picMessage_, fadeOut);
    WaitMilliseconds(100);
    cPicFunctions->DrawBG(*picBlack_, *picScreen(11), fadeOut, kScreenWidth, kScreenHeight, 0, 0, 0, 0, 0, true);
    background_->SetFileName("");
    cPictureStage.reset();
    cMusic.reset();
    for (PictureBox* box : {picMessage_, picFace_}) box->ClearPicture();
    picBG_.Remove(1);
    picBackUp_->ClearPicture();
    picBG_.Remove(2);
    picScreen(11)->ClearPicture();
    WaitMilliseconds(100);
    ShowScreen(9);
  });
}

void frmEngineMain::tmrScreen13_Timer() {
  Tick(tick13_, [&] {
    AdvanceAnimPhases();
    if (town_) town_->Tick();
  });
}

void frmEngineMain::tmrScreen14_Timer() {
  Tick(tick14_, [&] {
    AdvanceAnimPhases(gv::StepInterval);
    if (battle_) battle_->Tick();
  });
}

void frmEngineMain::tmrScreen15_Timer() {
  Tick(tick15_, [&] {
    // Once the roll is over, it clicks its own screen and sets the music to repeat.
    if (StaffRollStep >= kStaffRollLastStep) {
      picScreen_Click(15);
      background_->SetPlayCount(0);
      return;
    }
    // The step counts whole periods since the start; a tick within the same step draws nothing, so
    // each step draws once.
    const auto step = static_cast<std::int32_t>((TimeNow() - StaffRollStartTime) / kStaffRollStepMs);
    if (step == StaffRollStep) return;
    StaffRollStep = step;
    PictureBox* credits = picBG_.At(4);
    PictureBox* end = picBG_.At(5);
    if (!credits || !end) return;
    TrueColorImage& screen = picScreen(15)->Image();
    const std::int32_t bottom = kStaffRollHeight - kScreenHeight;  // 5400
    // For the first 20 steps the bottom of the end picture stays still.
    if (step < 20) {
      screen.Copy(end->Image(), 0, bottom, kScreenWidth, kScreenHeight, 0, 0);
      picScreen(15)->Refresh();
      return;
    }
    const StaffRollRows rows = StaffRollPositions(cScena().PROPERTY().CreditScroll(), step);
    screen.Copy(end->Image(), 0, std::clamp(rows.endRow, 0, bottom), kScreenWidth, kScreenHeight, 0, 0);
    // A negative credit row draws the credits lower on the screen. With kStaffRollHeight 5760
    // (5400 + 360), row -100 gives srcY 0, destY 100 and h 260, and row 5500 gives srcY 5500,
    // destY 0 and h 260.
    if (rows.creditRow <= kStaffRollHeight) {
      const std::int32_t srcY = std::max(rows.creditRow, 0);
      const std::int32_t destY = std::max(-rows.creditRow, 0);
      const std::int32_t h = std::min(kScreenHeight - destY, kStaffRollHeight - srcY);
      if (h > 0) screen.CopyMasked(credits->Image(), 0, srcY, kScreenWidth, h, 0, destY, 0);
    }
    picScreen(15)->Refresh();
  });
}

void frmEngineMain::picMessage_Click() {
  Handle([&] {
    // Without a picture stage the click is ignored, with no sound.
    if (!cPictureStage) return;
    PlayClickSound();
    cPictureStage->NextPage = true;
  });
}

// ---- media ----

void frmEngineMain::amvBackground_OpenComplete() {
  Handle([&] { background_->Run(); });
}

void frmEngineMain::amvScreen10_OpenComplete() {
  Handle([&] {
    // An open that completes after the movie was left shows nothing.
    if (!movieOn_) return;
    PictureBox& screen = *picScreen(10);
    // Example: a 480 x 360 screen with a 320 x 240 area places it at 80, 60.
    movieArea_->move((screen.width() - movieArea_->width()) / 2, (screen.height() - movieArea_->height()) / 2);
    movieArea_->show();
    movie_->Run();
    screen.show();
    screen.setFocus();
  });
}

void frmEngineMain::amvScreen10_StateChange(MediaState, MediaState) {
  Handle([&] {
    if (movie_->CurrentState() == MediaState::Stopped && movieOn_) LeaveMovie();
  });
}

void frmEngineMain::amvScreen10_Error(std::int16_t code, const std::string&) {
  Handle([&] {
    MsgBox(code == kMediaUnknownFormat ? "파일 읽어오기에 실패했습니다. 형식을 인식할 수 없습니다."
                                       : "MOVIE 실행에 실패했습니다.",
           mb::Exclamation, kPlayerTitle);
    movie_->SetFileName("");
    // A movie that cannot play must not hold the story: go on as if it ended.
    if (movieOn_) LeaveMovie();
  });
}

void frmEngineMain::LeaveMovie() {
  movieOn_ = false;
  movieArea_->move(500, 400);
  movieArea_->hide();
  repaint();
  PumpEvents();
  setFocus();
  PumpEvents();
  ShowScreen(9);
}

// ---- keys ----

void frmEngineMain::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers m = event->modifiers();
  // A key of the digit row counts as its digit whatever the layout gives
  // with Shift (the battle's speed keys); without a scan code the screens
  // read the symbol.
  int key = event->key();
  // The native scan code decides the digit, so Shift with 1 still counts as Key_1.
  if (const int digit = MainRowDigit(event->nativeScanCode()); digit >= 0) key = Qt::Key_0 + digit;
  Form_KeyDown(key, m & Qt::ShiftModifier, m & Qt::ControlModifier, m & Qt::AltModifier);
}

void frmEngineMain::Form_KeyDown(int key, bool shift, bool ctrl, bool alt) {
  Handle([&] {
    // Keys go only to the picture stage's message (any key turns the page), the town and the
    // battle; on other screens they are ignored.
    if (current_ == 11 && !picMessage_->isHidden() && cPictureStage)
      picMessage_Click();
    else if (current_ == 13 && town_)
      town_->KeyDown(key, shift, ctrl, alt);
    else if (current_ == 14 && battle_)
      battle_->KeyDown(key, shift, ctrl, alt);
  });
}

}  // namespace gv
