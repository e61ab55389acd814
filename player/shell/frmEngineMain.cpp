#include "player/shell/ReportFailures.h"
#include "player/shell/frmEngineMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>
#include <exception>

#include "common/FileIO.h"
#include "common/HelpLinks.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "common/modCommon.h"
#include "common/ui/FormLayout.h"
#include "common/ui/PictureText.h"
#include "platform/AppInfo.h"
#include "platform/Clock.h"
#include "platform/DialogService.h"
#include "platform/FileLookup.h"
#include "platform/Random.h"
#include "platform/qt/KeyPosition.h"
#include "platform/qt/VideoHost.h"
#include "player/shell/ClickFilter.h"
#include "player/shell/ProgramPictures.h"
#include "player/shell/appGorvEngine.h"
#include "player/shell/modPlayer.h"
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

constexpr const char* kSupportSite = "https://vantorra.example.org/support/";

std::string ToText(std::int32_t n) { return std::to_string(n); }

}  // namespace

// ---- handlers: depth, reports and ticks ----

template <typename F>
void frmEngineMain::Handle(F&& f) {
  ++handlerDepth_;
  ReportFailures(std::forward<F>(f));
  if (--handlerDepth_ == 0 && closePending_) {
    closePending_ = false;
    QTimer::singleShot(0, this, [this] { close(); });
  }
}

template <typename F>
void frmEngineMain::Tick(bool& running, F&& f) {
  if (running) return;
  running = true;
  Handle(std::forward<F>(f));
  running = false;
}

// ---- loading, closing, layout ----

frmEngineMain::frmEngineMain(QWidget* parent)
    : QWidget(parent), picBG_(this, "picBG"), picTmpGr_(this, "picTmpGr"), picCmdGr_(this, "picCmdGr") {
  setObjectName("frmEngineMain");
  SetMainWindow(this);
  SetAppTitle(kPlayerTitle);
  RandomizeFromClock();
  BuildControls();
  lblBuild_->move(428, 52);
  lblBuild_->setText(QString::fromStdString("Build:" + ZeroPad(BuildRevision(), 4)));
  lblBuild_->adjustSize();
  cOwner = std::make_unique<clsGorvOwner>();
  AnimPhase4Time = AnimPhase8Time = TimeNow();
  cPicFunctions = std::make_unique<clsPictureFunctions>();
  ResizeFormClient(this, kScreenWidth, kScreenHeight, false);
  setWindowTitle(QString::fromUtf8(kPlayerTitle));
  CenterForm(this);
  if (OptionScreen == "1") {
    setWindowState(windowState() | Qt::WindowMaximized);
    setWindowTitle(QString());
  }
  for (PictureBox* s : screens_) {
    s->hide();
    s->resize(kScreenWidth, kScreenHeight);
  }
  PlaceScreens();
  SetBackColor(RGBColor(255, 255, 255));
  TitleMusicStart();
  picBlack_->resize(kScreenWidth, kScreenHeight);
  picBlack_->SetBackColor(0);
  WaitWithEvents(1000);
  ShowScreen(0);
  show();
  AlartMessage("");
}

frmEngineMain::~frmEngineMain() {
  for (auto& [index, timer] : timers_) timer->stop();
  for (QTimer* t : {timer11_, timer13_, timer14_, timer15_}) t->stop();
  town_.reset();
  battle_.reset();
  if (movie_) movie_->SetFileName("");
  if (background_) background_->SetFileName("");
  if (MainWindow() == this) SetMainWindow(nullptr);
}

void frmEngineMain::BuildControls() {
  auto named = [](QObject* w, const std::string& name) { w->setObjectName(QString::fromStdString(name)); };
  for (int i = 0; i < kScreens; ++i) {
    auto* s = new PictureBox(this);
    named(s, "picScreen_" + ToText(i));
    UseScreenFont(*s);
    s->resize(kScreenWidth, kScreenHeight);
    s->SetBackColor(0);
    screens_[static_cast<std::size_t>(i)] = s;
  }
  clicks_ = new ClickFilter(this);
  for (int i : {0, 9, 12, 15})
    clicks_->Watch(picScreen(i), [this, i] { picScreen_Click(static_cast<std::int16_t>(i)); });
  picScreen(0)->SetPicture(ToTrueColor(LogoPicture()));
  picScreen(1)->SetPicture(ToTrueColor(TitleBackdrop()));
  picScreen(2)->SetPicture(ToTrueColor(ListBackdrop("시나리오 선택")));
  picScreen(6)->SetPicture(ToTrueColor(ListBackdrop("플레이 데이터")));

  auto button = [&](int screen, const std::string& name, int i, auto handler) {
    auto* b = new ctlPicButton(picScreen(screen));
    named(b, name + "_" + ToText(i));
    b->hide();
    connect(b, &ctlPicButton::Click, this, [this, handler, i] { (this->*handler)(static_cast<std::int16_t>(i)); });
    return b;
  };
  for (int i = 0; i < 5; ++i) menu1_[i] = button(1, "pbtScreen1Menu", i, &frmEngineMain::TitleMenuCommand);
  for (int i = 0; i < 5; ++i) menu2_[i] = button(2, "pbtScreen2Menu", i, &frmEngineMain::ScenarioListCommand);
  for (int i = 0; i < 4; ++i) {
    list2_[i] = button(2, "pbtScreen2List", i, &frmEngineMain::pbtScreen2List_Click);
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
  for (auto [index, interval] : {std::pair{0, 10000}, std::pair{9, 30000}, std::pair{12, 30000}}) {
    QTimer* t = timer("tmrScreen_" + ToText(index), interval);
    const auto i = static_cast<std::int16_t>(index);
    connect(t, &QTimer::timeout, this, [this, i] { tmrScreen_Timer(i); });
    timers_[index] = t;
  }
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
  picMessage_ = holder(picScreen(11), "picMessage");
  clicks_->Watch(picMessage_, [this] { picMessage_Click(); });
  picFace_ = holder(this, "picFace");
  picBackUp_ = holder(this, "picBackUp");
  picBlack_ = holder(this, "picBlack");
  picSymbols_ = holder(this, "picSymbols");
  picField_ = holder(picScreen(14), "picField");
  picField_->setGeometry(0, 0, kScreenWidth, 256);
  picFieldInfo_ = holder(picScreen(14), "picFieldInfo");
  picBattleMessage_ = holder(picScreen(14), "picBattleMessage");
  picBattleMessage_->resize(288, 96);

  movieArea_ = new VideoHost(picScreen(10));
  named(movieArea_, "amvScreen10");
  movieArea_->hide();
  movieArea_->resize(320, 240);
  background_ = MediaPlayers().Create(nullptr);
  background_->SetPlayCount(0);  // the music repeats
  background_->onOpenComplete = [this] { amvBackground_OpenComplete(); };
  movie_ = MediaPlayers().Create(movieArea_);
  movie_->SetPlayCount(1);
  movie_->onOpenComplete = [this] { amvScreen10_OpenComplete(); };
  movie_->onStateChange = [this](MediaState o, MediaState n) { amvScreen10_StateChange(o, n); };
  movie_->onError = [this](std::int16_t code, const std::string& d) { amvScreen10_Error(code, d); };
}

void frmEngineMain::PlaceScreens() {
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
  setAutoFillBackground(true);
}

void frmEngineMain::closeEvent(QCloseEvent* event) {
  if (unloaded_ || ShutdownStarted()) {
    event->accept();
    return;
  }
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
  movie_->SetFileName("");
  background_->SetFileName("");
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
  if (!DataFolder.empty()) {
    for (const char* ext : {"avi", "mpg"}) {
      std::string folder = DataFolder, extension = ext;
      DeleteFolderFiles(folder, extension, false);
    }
  }
  cPicFunctions.reset();
  ShutdownPlayer();
}

// ---- owned objects ----

clsProjectGorvPlayer& frmEngineMain::cP1() {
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
  if (it == timers_.end()) throw RunError(340, "컨트롤 배열의 요소 " + ToText(index) + " 이(가) 없습니다.");
  return it->second;
}

// ---- screens, caption, music ----

void frmEngineMain::ShowScreen(std::int16_t index, const std::string& file) {
  if (index < 0 || index >= kScreens) return;
  Handle([&] {
    if ((index == 13 && !town_) || (index == 14 && !battle_)) {
      PassOverStage(index);
      return;
    }
    try {
      if (!SetupScreen(index, file)) return;
    } catch (...) {
      // The screen is shown as far as its set-up got.
    }
    picScreen(index)->show();
    for (int i = 0; i < kScreens; ++i)
      if (i != index) picScreen(i)->hide();
    current_ = index;
    if (index == 2) {
      picScreen(2)->setToolTip(QString::fromStdString("현재의 페이지:" + ToText(ScenarioListPage)));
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
      movieOn_ = true;
      OpenMediaFile(*movie_, file);
    }
  });
}

bool frmEngineMain::AlartMessage(const std::string& aMessage) {
  if (isMaximized()) return true;
  std::string caption = std::string(kPlayerTitle) + " ";
  if (!TrimFixedString(aMessage).empty()) caption += "- " + CutAtNull(aMessage);
  setWindowTitle(QString::fromStdString(caption));
  return true;
}

bool frmEngineMain::TitleMusicStart() {
  OpenMediaFile(*background_, FolderWithSeparator(AppPath()) + "system/gorvegop.rs");
  return true;
}

bool frmEngineMain::TitleMusicStop() {
  background_->SetFileName("");
  return true;
}

void frmEngineMain::AdvanceAnimPhases(std::int32_t slowPeriod) {
  std::uint32_t now = TimeNow();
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
  for (const std::string& candidate : {name, name + ".exe"}) {
    const std::string path = FolderWithSeparator(AppPath()) + candidate;
    if (FileExists(path)) return ResolveNoCase(path);
  }
  return {};
}

void frmEngineMain::ShowLoadingPicture() { ShowPictureFile(*picScreen(9), ScenarioFile("gorvload.rg"), false); }

// ---- set-up of the screens ----

bool frmEngineMain::SetupScreen(std::int16_t index, const std::string& file) {
  setCursor(Qt::WaitCursor);
  repaint();
  struct PointerBack {
    QWidget* w;
    ~PointerBack() { w->unsetCursor(); }
  } back{this};
  switch (index) {
    case 0: tmrScreen(0)->start(); break;
    case 1: SetupTitle(); break;
    case 2: SetupScenarioList(); break;
    case 6: SetupPlayDataList(); break;
    case 9: return SetupStart();
    case 10:
      AlartMessage("");
      movieArea_->hide();
      movieArea_->move(kScreenWidth, kScreenHeight);
      break;
    case 11: SetupPictureStage(file); break;
    case 12:
      ShowPictureFile(*picScreen(12), ScenarioFile("gorvover.rg"), false);
      tmrScreen(12)->setInterval(30000);
      tmrScreen(12)->start();
      break;
    case 13: SetupTown(file); break;
    case 14: SetupBattle(); break;
    case 15: SetupStaffRoll(); break;
    default: break;
  }
  return true;
}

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
  b->BeUnselected();
  b->oPicNormal = ProgramPicture(1003);
  b->oPicCurrent = ProgramPicture(1004);
  b->oPicSelected = ProgramPicture(1005);
  b->resize(320, 20);
  b->move((kScreenWidth - b->width()) / 2, 24 * k + 92);
  b->SetActiveColor(kActiveColor);
  b->SetSelectedColor(kSelectedColor);
  b->SetForeColor(kForeColor);
  b->SetDisableColor(0);
  b->SetBackColor(kBackColor);
  b->SetShadowColor(kShadowColor);
}

void frmEngineMain::SetupTitle() {
  SetBackColor(RGBColor(0, 0, 0));
  for (int k = 0; k < 5; ++k) MenuButton(menu1_[k], k, 132);
  const char* captions[] = {"플레이", ProgramFile("GvDesign").empty() ? "서포트 사이트로 " : "테스트", "시나리오 등록",
                            "도움말", "종료"};
  for (int k = 0; k < 5; ++k) menu1_[k]->SetCaption(captions[k]);
}

void frmEngineMain::SetupScenarioList() {
  for (int k = 0; k < 4; ++k) MenuButton(menu2_[k], k, 204);
  const char* captions[] = {"선택", "다음 페이지", "이전 페이지 ", "취소"};
  for (int k = 0; k < 4; ++k) menu2_[k]->SetCaption(captions[k]);
  OpenRegistHistory(cOwner->IsTest() ? 1 : 0);
  for (int k = 0; k < 4; ++k) ListRow(list2_[k], k);
  ShowScenarioListPage(1);
  SelectedScenarioRow = -1;
}

void frmEngineMain::SetupPlayDataList() {
  for (int k = 0; k < 2; ++k) MenuButton(menu6_[k], k, 204);
  menu6_[0]->SetCaption("선택");
  menu6_[1]->SetCaption("취소");
  for (int k = 0; k < 4; ++k) {
    ListRow(list6_[k], k);
    const std::string save =
        FolderWithSeparator(FolderWithSeparator(ScenarioFolder) + "data" + ToText(k + 1)) + "save.gsv";
    if (FileExists(save)) {
      clsEngineStory story;
      story.InputFile(ResolveNoCase(save));
      list6_[k]->SetCaption(PlayDataCaption(k, &story));
    } else {
      list6_[k]->SetCaption(PlayDataCaption(k, nullptr));
    }
    list6_[k]->show();
  }
  SelectedDataRow = -1;
}

bool frmEngineMain::SetupStart() {
  AlartMessage("");
  if (PlayStarted) {
    setCursor(Qt::WaitCursor);
    repaint();
    ShowLoadingPicture();
    return true;
  }
  TitleMusicStop();
  ShowPictureFile(*picScreen(9), ScenarioFile("gorvtit.rg"), false);
  SetBackColor(RGBColor(0, 0, 0));
  repaint();
  if (cOwner->PlayMode() == 2) {
    p1_.reset();
    p2_.reset();
    p1_ = std::make_shared<clsProjectGorvPlayer>();
    // A party whose file cannot be read, or that has no member to play
    // (a damaged file), would leave the play stranded in its first battle.
    const bool saved = cOwner->MustLoad();
    const bool read = p1_->InputFile(saved ? ResolveNoCase(FolderWithSeparator(DataFolder) + "p1.dat")
                                           : ScenarioFile("gorvpl1.gorv"));
    if (read) {
      if (saved)
        p1_->LoadMembers(ScenarioFolder, DataFolder);
      else
        p1_->InitMembers(ScenarioFolder, DataFolder, 1);
    }
    if (!read || !PartyCanPlay(*p1_, ScenarioFolder)) {
      LeavePlay("플레이어１을 불러올 수 없습니다.");
      return false;
    }
    if (saved)
      PlayStarted = true;
    else
      p1_->SetPartyLevel(-1, false, true);
    // The equipment counts from the first screen on, not from the first battle.
    p1_->TeamRefreshEquipment(1, ScenarioFolder, DataFolder);
  }
  picSymbols_->ClearPicture();
  // Without the town's symbol sheet the set-up ends here: no title wait.
  if (!ShowPictureFile(*picSymbols_, ScenarioFile("advsmbls.rg"), true)) return true;
  tmrScreen(9)->start();
  return true;
}

void frmEngineMain::SetupPictureStage(const std::string& file) {
  PictureBox& screen = *picScreen(11);
  screen.ClearPicture();
  PumpEvents();
  screen.Refresh();
  PictureBox& background = picBG_.Create(1);
  background.resize(kScreenWidth, kScreenHeight);
  ShowPictureFile(background, file, true);
  screen.show();
  screen.Refresh();
  if (!cPictureStage) cPictureStage = std::make_shared<clsResPictureStage>();
  cPicFunctions->DrawBG(background, screen, cPictureStage->StageFadeIn() != 0, kScreenWidth, kScreenHeight, 0, 0, 0, 0,
                        0, false);
  PictureBox& frame = picBG_.Create(2);
  if (!ShowPictureFile(frame, ScenarioFile("gorvfk3.rg"), true)) {
    QApplication::beep();
    AlartMessage(std::string("필요한 ") + "gorvfk3.rg" + "파일이 없습니다.");
  }
  picMessage_->resize(frame.size());
  timer11_->start();
  cPictureStage->CurrentPage = 0;
  cPictureStage->NextPage = true;
}

void frmEngineMain::SetupStaffRoll() {
  picScreen(15)->ClearPicture();
  background_->SetPlayCount(1);
  PictureBox& credits = picBG_.Create(4);
  credits.SetBackColor(0);
  credits.resize(kScreenWidth, kStaffRollHeight);
  credits.Cls();
  const clsProjectGORV& project = cScena().PROPERTY();
  if (project.CreditScroll() <= 2) {
    auto write = [&](const std::string& line, std::int32_t y, std::uint32_t fore, std::uint32_t shadow) {
      if (line.empty()) return;
      const std::int32_t left = CreditLineLeft(line);
      std::int32_t i = 0;
      for (const std::string& c : SplitCharacters(line)) {
        if (i >= 32) break;
        PrintShadowText(c, credits, left + kCreditCell * i, y, fore, shadow);
        ++i;
      }
    };
    for (std::int16_t g = 1; g <= 16; ++g) {
      const std::int32_t base = (g - 1) * kStaffRollGroupHeight;
      write(project.CreditTitle(g), base + 172, project.ColorEndTitleForeRGB(), project.ColorEndTitleBackRGB());
      const std::string staff[] = {project.CreditStaff1(g), project.CreditStaff2(g), project.CreditStaff3(g),
                                   project.CreditStaff4(g)};
      for (int s = 0; s < 4; ++s)
        write(staff[s], base + 196 + 24 * s, project.ColorEndStaffForeRGB(), project.ColorEndStaffBackRGB());
    }
  }
  PictureBox& end = picBG_.Create(5);
  if (!ShowPictureFile(end, ScenarioFile("gorvend.rg"), true)) {
    end.resize(kScreenWidth, kStaffRollHeight);
    end.SetBackColor(0);
  }
  StaffRollStep = 0;
  StaffRollStartTime = TimeNow();
  timer15_->setInterval(20);
  timer15_->start();
}

void frmEngineMain::SetupTown(const std::string& file) {
  PictureBox& screen = *picScreen(13);
  screen.ClearPicture();
  PictureBox& background = picBG_.Create(1);
  background.resize(kScreenWidth, kScreenHeight);
  ShowPictureFile(background, file, true);
  screen.show();
  if (cAdventureStage) {
    cAdventureStage->CurrentPage = 0;
    cAdventureStage->SelectedCommand = -1;
    cAdventureStage->ActiveCommand = -1;
  }
  cPicFunctions->DrawBG(background, screen, true, kScreenWidth, kScreenHeight, 0, 0, 0, 0, 0, false);
  picBG_.Remove(1);
  const std::pair<int, const char*> pictures[] = {{1, "advactun.rg"}, {2, "advact24.rg"}, {4, "advcmdcl.rg"},
                                                  {7, "bsffin.rg"},   {5, "advcmdbk.rg"}, {6, "advcmdnx.rg"}};
  std::string missing;
  for (auto [holder, name] : pictures)
    if (!ShowPictureFile(picCmdGr_.Create(holder), ScenarioFile(name), true) && missing.empty()) missing = name;
  // The town still opens; its windows lack the picture that is named.
  if (!missing.empty()) {
    PlayErrorSound();
    AlartMessage("필요한 " + missing + "파일이 없습니다.");
  }
  town_->OpenFirstCommandWindow();
  timer13_->start();
}

void frmEngineMain::SetupBattle() {
  PictureBox& screen = *picScreen(14);
  screen.ClearPicture();
  picField_->hide();
  picFieldInfo_->hide();
  PictureBox& background = picBG_.Create(1);
  ShowPictureFile(background, ScenarioFile("gorvat.rg"), true);
  screen.show();
  if (cBattleField) {
    clsResBattleField& map = cBattleField->File();
    map.CurrentPage = 0;
    map.SelectedCommand = -1;
    map.ActiveCommand = -1;
    map.SelectedUnitNumber = 0;
    if (OptionFastDraw == "1") cBattleField->FastDraw = true;
  }
  cPicFunctions->DrawBG(background, screen, true, kScreenWidth, kScreenHeight, 0, 0, 0, 0, 0, false);
  battle_->OpenFirstCommandWindow();
  picBattleMessage_->resize(288, 96);
  picField_->setEnabled(false);
  timer14_->start();
}

// ---- clicks on the screens: the scene flow ----

void frmEngineMain::picScreen_Click(std::int16_t index) {
  Handle([&] {
    switch (index) {
      case 0:
        if (current_ != 0) return;  // the title is shown once
        tmrScreen(0)->stop();
        ShowScreen(1);
        break;
      case 9:
        // A click that arrives while the walk waits is no change of screen.
        if (!inFlow_) StartScreenClick();
        break;
      case 12:
      case 15:
        if (current_ != index) return;
        ReturnToTitle(index);
        break;
      default: break;
    }
  });
}

void frmEngineMain::ReturnToTitle(std::int16_t index) {
  PlayClickSound();
  tmrScreen(12)->stop();
  timer15_->stop();
  if (index == 15) {
    picBG_.Remove(4);
    picBG_.Remove(5);
    // The title music repeats again, however the roll was left.
    background_->SetPlayCount(0);
  }
  PlayStarted = false;
  WaitMilliseconds(500);
  TitleMusicStart();
  ShowScreen(1);
}

void frmEngineMain::StartScreenClick() {
  inFlow_ = true;
  struct FlowEnd {
    bool& flag;
    ~FlowEnd() { flag = false; }
  } end{inFlow_};
  walked_.clear();
  do {
    flowAgain_ = false;
    if (!StartScreenVisit()) break;
  } while (flowAgain_);
}

bool frmEngineMain::StartScreenVisit() {
  tmrScreen(9)->stop();
  picScreen(9)->setEnabled(false);
  setCursor(Qt::WaitCursor);
  repaint();
  if (PlayStarted) {
    if (cOwner->MustLoad()) {
      PlayClickSound();
      ShowLoadingPicture();
      repaint();
      WaitMilliseconds(10);
      scena_ = std::make_shared<clsEngineStory>();
      scena_->InputFile(ResolveNoCase(FolderWithSeparator(DataFolder) + "save.gsv"));
      scena_->STORY().InputFile(ScenarioFile("gorvstry.gpr"));
      scena_->STRINGS().InputFile(ScenarioFile("gorvstrg.gpr"));
      scena_->PROPERTY().InputFile(ResolveNoCase(ScenarioPath));
      cOwner->SetMustLoad(false);
    } else if (cOwner->NoNext()) {
      cOwner->SetNoNext(false);
    } else {
      WaitMilliseconds(500);
      cScena().NextScene();
    }
  } else {
    PlayClickSound();
    ShowLoadingPicture();
    repaint();
    WaitMilliseconds(10);
    scena_ = std::make_shared<clsEngineStory>();
    scena_->STORY().InputFile(ScenarioFile("gorvstry.gpr"));
    // A start outside the grid (a damaged story) has no scene to begin with.
    if (!IsStoryStart(scena_->STORY())) {
      LeavePlay("시작 장면의 위치가 잘못되어 있습니다.");
      return false;
    }
    scena_->GetStartUpScene();
    scena_->STRINGS().InputFile(ScenarioFile("gorvstrg.gpr"));
    scena_->PROPERTY().InputFile(ResolveNoCase(ScenarioPath));
    PlayStarted = true;
  }
  // A walk that comes back to a scene it has shown goes round for ever.
  if (!walked_.emplace(cScena().CurrentSceneX(), cScena().CurrentSceneY()).second) {
    LeavePlay("장면이 끝없이 되풀이되어 더 진행할 수 없습니다.");
    return false;
  }
  DispatchScene();
  return true;
}

void frmEngineMain::DispatchScene() {
  clsEngineStory& story = cScena();
  if (story.CurrentSceneX() >= clsEngineStory::PastEnd) {
    ShowScreen(12);
    return;
  }
  const std::int16_t x = story.CurrentSceneX(), y = story.CurrentSceneY();
  switch (story.CurrentSceneType()) {
    case 1: PrepareBattle(x, y); break;
    case 2: PrepareTown(x, y); break;
    case 3: PreparePictureStage(x, y); break;
    case 4: PrepareMovie(x, y); break;
    case 5: ShowScreen(12); break;
    case 6: PrepareEnding(); break;
    case 7: Jump(x, y); break;
    case 8:
      ApplyPartySetting(story.STORY(), x, y, cP1());
      // Members who join bring their equipment with them.
      cP1().TeamRefreshEquipment(1, ScenarioFolder, DataFolder);
      ShowScreen(9);
      break;
    default: ShowScreen(9); break;
  }
}

void frmEngineMain::SceneFailure(const std::string& message, bool goOn) {
  PlayErrorSound();
  AlartMessage(message);
  WaitMilliseconds(5000);
  if (goOn) ShowScreen(9);
}

void frmEngineMain::LeavePlay(const std::string& message) {
  PlayErrorSound();
  tmrScreen(9)->stop();
  PlayStarted = false;
  TitleMusicStart();
  ShowScreen(1);
  AlartMessage(message);
}

void frmEngineMain::PassOverStage(std::int16_t index) {
  PlayErrorSound();
  AlartMessage(std::string(index == 13 ? "거리 스테이지" : "전투 스테이지") +
               " 화면이 아직 준비되지 않아 다음 장면으로 넘어갑니다.");
  // A town is left by one of its branches: the first one, as if chosen.
  if (index == 13) cScena().SetSelectedBranch(1);
  WaitMilliseconds(3000);
  ShowScreen(9);
}

void frmEngineMain::LoadMusic(const std::string& name, std::int32_t waitMs) {
  auto path = ExistingResource(ScenarioFolder, name, "mus");
  if (!path) return;
  cMusic = std::make_shared<clsResMusic>();
  if (!cMusic->InputFile(*path)) return;
  OpenMediaFile(*background_, cMusic->TempFilePath());
  WaitWithEvents(waitMs);
}

void frmEngineMain::PrepareBattle(std::int16_t x, std::int16_t y) {
  const clsProjectGorvSTORY& story = cScena().STORY();
  cBattleField = std::make_shared<clsGorvBattleField>();
  const StageFile stage = ResolveStageFile(ScenarioFolder, story.BattleStageFile(x, y), "stb");
  if (stage.failure != StageFileFailure::None) {
    cBattleField.reset();
    SceneFailure(StageFailureMessage(1, stage.failure), true);
    return;
  }
  cBattleField->File().InputFile(stage.path);
  p2_ = std::make_shared<clsProjectGorvPlayer>();
  auto enemyFailure = [this](const char* message) {
    p2_.reset();
    cBattleField.reset();
    SceneFailure(message, false);
  };
  const std::string team = TrimFixedString(story.BattleStageEnemyTeam(x, y));
  if (team.empty()) return enemyFailure("팀２가 설정되어 있지 않습니다.");
  if (auto teamPath = ExistingResource(ScenarioFolder, team, "atm")) {
    if (!p2_->InputFile(ScenarioFile("gorvpl2.gorv"))) return enemyFailure("플레이어２를 불러올 수 없습니다.");
    const clsResBattleField& map = cBattleField->File();
    if (!p2_->ReadEnemyTeam(*teamPath, ScenarioFolder, DataFolder, map.FormationEnabled(9), map.FormationEnabled(10),
                            map.FormationEnabled(11), map.FormationEnabled(12), map.FormationEnabled(13),
                            map.FormationEnabled(14), map.FormationEnabled(15), map.FormationEnabled(16)))
      return enemyFailure("적팀 불러오기／초기화에 실패했습니다.");
  }
  PlayBackgroundMusic("");
  WaitWithEvents(500);
  LoadMusic(cScena().PROPERTY().TeamBGM(), 1000);
  clsGorvBattleField& field = *cBattleField;
  field.vForm = this;
  picField_->hide();
  picField_->ClearPicture();
  picField_->setGeometry(0, 0, kScreenWidth, 256);
  field.vPicControl = picField_;
  field.DrawBG = true;
  field.DrawObject = true;
  field.DrawSide = true;
  field.DrawTop = false;
  field.DrawUnit = true;
  field.DrawNumber = false;
  field.DrawSubPointer = true;
  field.DrawStop = false;
  field.InitSettingBattleField(false, ScenarioFolder);
  for (std::int16_t n = 1; n <= 4; ++n) {
    field.SetMessageIsEnemy(n, story.BSMessageIsEnemy(x, y, n) != 0);
    field.SetMessageNoImage(n, story.BSMessageNoImage(x, y, n) != 0);
    field.SetMessageText(n, story.BSMessageText(x, y, n));
    field.SetMessageUnitNumber(n, story.BSMessageUnitNumber(x, y, n));
    field.SetMessageVoice(n, story.BSMessageVoice(x, y, n));
  }
  field.BonusExp = story.BattleStageBonusExp(x, y);
  field.BonusMoney = story.BattleStageBonusMoney(x, y);
  ShowScreen(14);
}

void frmEngineMain::PrepareTown(std::int16_t x, std::int16_t y) {
  cAdventureStage = std::make_shared<clsResAdventureStage>();
  const StageFile stage = ResolveStageFile(ScenarioFolder, cScena().STORY().AdventureStageFile(x, y), "sta");
  // A town that cannot be read is left as one the screen cannot show: by
  // its first branch, so the story has a way on.
  auto townFailure = [&](StageFileFailure failure) {
    cAdventureStage.reset();
    cScena().SetSelectedBranch(1);
    SceneFailure(StageFailureMessage(2, failure), true);
  };
  if (stage.failure != StageFileFailure::None) return townFailure(stage.failure);
  if (!cAdventureStage->InputFile(stage.path)) return townFailure(StageFileFailure::FileMissing);
  background_->SetFileName("");
  WaitWithEvents(500);
  LoadMusic(cAdventureStage->StageBGM(), 2000);
  ShowScreen(13, cAdventureStage->TempFilePath1());
}

void frmEngineMain::PreparePictureStage(std::int16_t x, std::int16_t y) {
  cPictureStage = std::make_shared<clsResPictureStage>();
  const StageFile stage = ResolveStageFile(ScenarioFolder, cScena().STORY().PictureStageFile(x, y), "stp");
  if (stage.failure != StageFileFailure::None) {
    cPictureStage.reset();
    SceneFailure(StageFailureMessage(3, stage.failure), false);
    return;
  }
  cPictureStage->InputFile(stage.path);
  LoadMusic(cPictureStage->StageBGM(), 1000);
  ShowScreen(11, cPictureStage->TempFilePath1());
}

void frmEngineMain::PrepareMovie(std::int16_t x, std::int16_t y) {
  cMovie = std::make_shared<clsResMovie>();
  const StageFile stage = ResolveStageFile(ScenarioFolder, cScena().STORY().MovieStageFile(x, y), "stm");
  if (stage.failure != StageFileFailure::None) {
    cMovie.reset();
    SceneFailure(StageFailureMessage(4, stage.failure), false);
    return;
  }
  cMovie->InputFile(stage.path);
  const std::string companion = cMovie->TempFilePath();
  std::string playable = PlayableMovieFile(companion, cMovie->OriginalExt());
  if (playable != companion && !FileExists(playable)) {
    // Beside the movie when the folder takes it, else in the temporary
    // folder (a scenario on a read-only medium); the companion as it is
    // when neither does.
    const std::string candidates[] = {playable, GetTempFolder() + GetFileName(playable)};
    std::string made;
    for (const std::string& target : candidates) {
      try {
        CopyFileReplace(companion, target);
        made = target;
        break;
      } catch (const std::exception&) {
      }
    }
    if (!made.empty()) RegisterTempFile(made);
    playable = made.empty() ? companion : made;
  }
  cMovie.reset();
  ShowScreen(10, playable);
}

void frmEngineMain::PrepareEnding() {
  cMusic = std::make_shared<clsResMusic>();
  auto path = ExistingResource(ScenarioFolder, cScena().PROPERTY().CreditBGM(), "mus");
  if (path && cMusic->InputFile(*path)) {
    OpenMediaFile(*background_, cMusic->TempFilePath());
    cMusic.reset();
    WaitWithEvents(2000);
  }
  ShowScreen(15);
}

void frmEngineMain::Jump(std::int16_t x, std::int16_t y) {
  clsEngineStory& story = cScena();
  if (JumpConditionHolds(story.STORY(), x, y, cP1())) {
    const std::int32_t toX = story.STORY().GotoPositionX(x, y), toY = story.STORY().GotoPositionY(x, y);
    if (IsStoryPlace(toX, toY)) {
      story.SetCurrentSceneX(static_cast<std::uint8_t>(toX));
      story.SetCurrentSceneY(static_cast<std::uint8_t>(toY));
      cOwner->SetNoNext(true);
    } else {
      // A target outside the story: the jump is not taken.
      PlayErrorSound();
      AlartMessage("점프할 장면의 위치가 잘못되어 있습니다.");
    }
  }
  ShowScreen(9);
}

// ---- timers ----

void frmEngineMain::tmrScreen_Timer(std::int16_t index) {
  if (index < 0 || index >= kScreens) return;
  Tick(tickScreen_[static_cast<std::size_t>(index)], [&] {
    AdvanceAnimPhases();
    if (index == 0 || index == 9 || index == 12) picScreen_Click(index);
  });
}

void frmEngineMain::tmrScreen11_Timer() {
  Tick(tick11_, [&] {
    AdvanceAnimPhases();
    if (!cPictureStage || !cPictureStage->NextPage) return;
    clsResPictureStage& stage = *cPictureStage;
    PictureBox* background = picBG_.At(1);
    PictureBox* frame = picBG_.At(2);
    if (!background || !frame) return;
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
    if (StaffRollStep >= kStaffRollLastStep) {
      picScreen_Click(15);
      background_->SetPlayCount(0);
      return;
    }
    const auto step = static_cast<std::int32_t>((TimeNow() - StaffRollStartTime) / kStaffRollStepMs);
    if (step == StaffRollStep) return;
    StaffRollStep = step;
    PictureBox* credits = picBG_.At(4);
    PictureBox* end = picBG_.At(5);
    if (!credits || !end) return;
    TrueColorImage& screen = picScreen(15)->Image();
    const std::int32_t bottom = kStaffRollHeight - kScreenHeight;  // 5400
    if (step < 20) {
      screen.Copy(end->Image(), 0, bottom, kScreenWidth, kScreenHeight, 0, 0);
      picScreen(15)->Refresh();
      return;
    }
    const StaffRollRows rows = StaffRollPositions(cScena().PROPERTY().CreditScroll(), step);
    screen.Copy(end->Image(), 0, std::clamp(rows.endRow, 0, bottom), kScreenWidth, kScreenHeight, 0, 0);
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
    if (!cPictureStage) return;
    PlayClickSound();
    cPictureStage->NextPage = true;
  });
}

// ---- menus ----

void frmEngineMain::TitleMenuCommand(std::int16_t i) {
  Handle([&] {
    switch (i) {
      case 0:
        cOwner->SetPlayMode(2);
        cOwner->SetIsTest(false);
        PlayClickSound();
        ShowScreen(2);
        break;
      case 1:
        if (!ProgramFile("GvDesign").empty()) {
          cOwner->SetPlayMode(2);
          cOwner->SetIsTest(true);
          PlayClickSound();
          ShowScreen(2);
        } else {
          PlayClickSound();
          ShellOpen(kSupportSite);
        }
        break;
      case 2: {
        const std::string utility = ProgramFile("GvRegist");
        if (!utility.empty()) {
          PlayClickSound();
          StartProgram(utility);
        } else {
          AlartMessage(std::string("Vantorra 유틸리티") + " 찾을 수 없습니다.");
          PlayErrorSound();
        }
        break;
      }
      case 3:
        PlayClickSound();
        OpenHelpBook("gvengine.chm");
        break;
      case 4:
        PlayClickSound();
        ShutdownPlayer();
        break;
      default: break;
    }
  });
}

void frmEngineMain::ScenarioListCommand(std::int16_t i) {
  Handle([&] {
    switch (i) {
      case 0: {
        const std::string path = SelectedScenarioRow >= 0 && SelectedScenarioRow < 4 && cScenarioRows[SelectedScenarioRow]
                                     ? cScenarioRows[SelectedScenarioRow]->Path()
                                     : std::string();
        if (path.empty()) {
          PlayErrorSound();
          AlartMessage("시나리오를 선택해주세요.");
          return;
        }
        PlayClickSound();
        ScenarioPath = path;
        ScenarioFolder = GetFolderName(path);
        ShowScreen(6);
        break;
      }
      case 1:
      case 2: {
        PlayClickSound();
        SelectedScenarioRow = -1;
        std::int16_t page = static_cast<std::int16_t>(ScenarioListPage + (i == 1 ? 1 : -1));
        if (page > 8) page = 1;
        if (page < 1) page = 8;
        ShowScenarioListPage(page);
        picScreen(2)->setToolTip(QString::fromStdString("현재 페이지 :" + ToText(page)));
        break;
      }
      case 3:
        PlayClickSound();
        ShowScreen(1);
        break;
      default: break;
    }
  });
}

void frmEngineMain::ShowScenarioListPage(std::int16_t page) {
  for (auto& row : cScenarioRows) row = std::make_shared<clsProjectGORV>();
  for (ctlPicButton* row : list2_) {
    row->BeUnselected();
    row->SetCaption("(EMPTY)");
    row->BeNormal();
    row->SetEnabled(false);
  }
  for (int k = 0; k < 4; ++k) {
    const int n = (page - 1) * 4 + k;
    if (n > 99 || n >= clsHistory::kEntries || !cHistory) break;
    const std::string entry = TrimFixedString(cHistory->History(n));
    if (entry.empty()) continue;
    cScenarioRows[k]->InputFile(entry);
    list2_[k]->SetEnabled(true);
    list2_[k]->SetCaption(cScenarioRows[k]->ScenarioTitle());
    list2_[k]->BeNormal();
  }
  ScenarioListPage = page;
}

void frmEngineMain::SelectRow(std::array<ctlPicButton*, 4>& rows, std::int16_t i, std::int16_t& selected) {
  Handle([&] {
    if (i < 0 || i > 3) return;
    // An empty row is refused with a sound; the choice stays.
    if (!rows[i]->Enabled()) {
      PlayErrorSound();
      return;
    }
    PlayClickSound();
    for (int k = 0; k < 4; ++k)
      if (k != i) rows[k]->BeUnselected();
    rows[i]->BeSelected();
    selected = i;
  });
}

void frmEngineMain::pbtScreen2List_Click(std::int16_t i) { SelectRow(list2_, i, SelectedScenarioRow); }

void frmEngineMain::pbtScreen6List_Click(std::int16_t i) { SelectRow(list6_, i, SelectedDataRow); }

void frmEngineMain::pbtScreen6Menu_Click(std::int16_t i) {
  Handle([&] {
    if (i == 1) {
      PlayClickSound();
      ShowScreen(1);
      return;
    }
    if (i != 0) return;
    if (SelectedDataRow == -1) {
      PlayErrorSound();
      AlartMessage("플레이 데이터를 선택해주세요.");
      return;
    }
    // A scenario without a folder of its own has nowhere for its slots:
    // they would land beside whatever folder the player runs in.
    if (!IsAbsolutePath(ScenarioFolder)) {
      PlayErrorSound();
      AlartMessage("플레이 데이터 폴더를 만들 수 없습니다.");
      return;
    }
    const int slot = SelectedDataRow + 1;
    const std::string folder = FolderWithSeparator(ScenarioFolder) + "data" + ToText(slot);
    const bool saved = FileExists(FolderWithSeparator(folder) + "save.gsv");
    if (!saved) {
      // A new play needs the four slot folders; one that cannot be made
      // (a read-only medium) stops the start with a message.
      try {
        for (int n = 1; n <= 4; ++n) MakeFolder(FolderWithSeparator(ScenarioFolder) + "data" + ToText(n));
      } catch (const std::exception&) {
        PlayErrorSound();
        AlartMessage("플레이 데이터 폴더를 만들 수 없습니다.");
        return;
      }
    }
    PlayClickSound();
    cOwner->SetNewGame(!saved);
    cOwner->SetMustLoad(saved);
    PlayStarted = false;
    DataFolder = FolderWithSeparator(folder);
    picScreen(9)->setEnabled(true);
    ShowScreen(9);
  });
}

// ---- media ----

void frmEngineMain::amvBackground_OpenComplete() {
  Handle([&] { background_->Run(); });
}

void frmEngineMain::amvScreen10_OpenComplete() {
  Handle([&] {
    if (!movieOn_) return;
    PictureBox& screen = *picScreen(10);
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
  if (const int digit = MainRowDigit(event->nativeScanCode()); digit >= 0) key = Qt::Key_0 + digit;
  Form_KeyDown(key, m & Qt::ShiftModifier, m & Qt::ControlModifier, m & Qt::AltModifier);
}

void frmEngineMain::Form_KeyDown(int key, bool shift, bool ctrl, bool alt) {
  Handle([&] {
    if (current_ == 11 && !picMessage_->isHidden() && cPictureStage)
      picMessage_Click();
    else if (current_ == 13 && town_)
      town_->KeyDown(key, shift, ctrl, alt);
    else if (current_ == 14 && battle_)
      battle_->KeyDown(key, shift, ctrl, alt);
  });
}

}  // namespace gv
