#pragma once
// The player's only window. Its client area shows one of 16 screens of
// 480 x 360 pixels, centred: the logo (0), the title menu (1), the scenario
// list (2), the play-data list (6), the start and loading screen (9), the
// movie stage (10), the picture stage (11), game over (12), the town (13),
// the battle (14) and the staff roll (15). Every change of screen goes
// through ShowScreen, which sets the screen up and swaps it in; the start
// screen's click walks the story on and hands each scene to its screen.
//
// The window owns the story cursor, the two parties, the run state and the
// stage objects of the current scene. The town and battle screens are
// registered into it (StageScreen.h); until one is, its scenes are passed
// over with a caption message.
//
// Its sources: frmEngineMain.cpp (loading, layout, timers, media, keys),
// frmEngineMainSetup.cpp (each screen set up before it shows),
// frmEngineMainScenes.cpp (the screens' clicks and the scene flow) and
// frmEngineMainMenus.cpp (the title menu and the two lists).
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleFieldHost.h"
#include "battle/clsGorvBattleField.h"
#include "common/clsPictureFunctions.h"
#include "common/ui/PictureBox.h"
#include "model/clsEngineStory.h"
#include "model/clsProjectGORV.h"
#include "platform/MediaPlayer.h"
#include "platform/qt/VideoHost.h"
#include "player/shell/PictureHolders.h"
#include "player/shell/ReportFailures.h"
#include "player/shell/StageScreen.h"
#include "player/shell/clsGorvOwner.h"
#include "player/shell/ctlPicButton.h"
#include "resources/clsProjectGorvPlayer.h"
#include "resources/clsResAdventureStage.h"
#include "resources/clsResMovie.h"
#include "resources/clsResMusic.h"
#include "resources/clsResPictureStage.h"

class QLabel;

namespace gv {

class ClickFilter;

class frmEngineMain : public QWidget, public BattleFieldHost {
  Q_OBJECT

 public:
  static constexpr int kScreens = 16;
  static constexpr int kScreenWidth = 480, kScreenHeight = 360;

  // Loading the window: its controls, the title music, a second's pause and
  // the logo screen; then it shows itself.
  explicit frmEngineMain(QWidget* parent = nullptr);
  ~frmEngineMain() override;

  // ---- what the window owns ----
  clsProjectGorvPlayer& cP1() override;
  clsProjectGorvPlayer& cP2() override;
  clsEngineStory& cScena() override;
  std::int16_t StepInterval() const override;
  std::int16_t ViewWalkInterval() const override;
  bool HasP1() const { return p1_ != nullptr; }
  bool HasP2() const { return p2_ != nullptr; }
  bool HasScena() const { return scena_ != nullptr; }
  void SetcP1(std::shared_ptr<clsProjectGorvPlayer> p) { p1_ = std::move(p); }
  void SetcP2(std::shared_ptr<clsProjectGorvPlayer> p) { p2_ = std::move(p); }
  void SetcScena(std::shared_ptr<clsEngineStory> s) { scena_ = std::move(s); }

  std::unique_ptr<clsGorvOwner> cOwner;
  std::array<std::shared_ptr<clsProjectGORV>, 4> cScenarioRows;
  std::shared_ptr<clsResMovie> cMovie;
  std::shared_ptr<clsResPictureStage> cPictureStage;
  std::shared_ptr<clsResMusic> cMusic;
  std::shared_ptr<clsResAdventureStage> cAdventureStage;
  std::shared_ptr<clsGorvBattleField> cBattleField;
  std::unique_ptr<clsPictureFunctions> cPicFunctions;

  // Animation phases the stage screens draw their marks by.
  std::int16_t AnimPhase8 = 0, AnimPhase4 = 0;
  std::uint32_t AnimPhase8Time = 0, AnimPhase4Time = 0;
  // The staff roll's last drawn step and its start time.
  std::int32_t StaffRollStep = 0;
  std::uint32_t StaffRollStartTime = 0;

  // ---- controls ----
  PictureBox* picScreen(int index) const { return screens_.at(static_cast<std::size_t>(index)); }
  ctlPicButton* pbtScreen1Menu(int i) const { return menu1_.at(static_cast<std::size_t>(i)); }
  ctlPicButton* pbtScreen2Menu(int i) const { return menu2_.at(static_cast<std::size_t>(i)); }
  ctlPicButton* pbtScreen2List(int i) const { return list2_.at(static_cast<std::size_t>(i)); }
  ctlPicButton* pbtScreen6Menu(int i) const { return menu6_.at(static_cast<std::size_t>(i)); }
  ctlPicButton* pbtScreen6List(int i) const { return list6_.at(static_cast<std::size_t>(i)); }
  // The timer array: elements 0 (logo), 9 (start) and 12 (game over).
  QTimer* tmrScreen(int index) const;
  QTimer* tmrScreen11() const { return timer11_; }
  QTimer* tmrScreen13() const { return timer13_; }
  QTimer* tmrScreen14() const { return timer14_; }
  QTimer* tmrScreen15() const { return timer15_; }
  // Off-screen holders.
  PictureHolders& picBG() { return picBG_; }
  PictureHolders& picTmpGr() { return picTmpGr_; }
  PictureHolders& picCmdGr() { return picCmdGr_; }
  PictureBox* picMessage() const { return picMessage_; }
  PictureBox* picFace() const { return picFace_; }
  PictureBox* picBackUp() const { return picBackUp_; }
  PictureBox* picBlack() const { return picBlack_; }
  PictureBox* picSymbols() const { return picSymbols_; }
  PictureBox* picField() const { return picField_; }
  PictureBox* picFieldInfo() const { return picFieldInfo_; }
  PictureBox* picBattleMessage() const { return picBattleMessage_; }
  QLabel* lblBuild() const { return lblBuild_; }
  // The background music and the movie control with its area.
  MediaPlayer& amvBackground() { return *background_; }
  MediaPlayer& amvScreen10() { return *movie_; }
  VideoHost* amvScreen10Area() const { return movieArea_; }

  // ---- the town and battle screens ----
  void RegisterTownScreen(std::unique_ptr<StageScreen> screen) { town_ = std::move(screen); }
  void RegisterBattleScreen(std::unique_ptr<StageScreen> screen) { battle_ = std::move(screen); }
  StageScreen* TownScreen() const { return town_.get(); }
  StageScreen* BattleScreen() const { return battle_.get(); }

  // ---- screens and messages ----
  // Sets the screen up and shows it; `file` is the movie of 10 and the
  // background picture of 11 and 13. Failures in the set-up are passed
  // over: the screen shows as far as it was prepared.
  void ShowScreen(std::int16_t index, const std::string& file = "");
  // The screen on show, -1 before the first.
  std::int16_t CurrentScreen() const { return current_; }
  // The caption: the title, a blank and, for a message, "- " and the message.
  // Nothing changes while the window is maximised.
  bool AlartMessage(const std::string& aMessage);
  // Runs `recover`, which readies folders for reading (RecoverFileSets).
  // False when another program's set was still going in at the end of its
  // wait: said by the error sound and the caption, as any scenario that
  // cannot be read is, and the window stays where it is. Read whole, the
  // folders take an earlier wait's message off the caption.
  bool FoldersReady(const std::function<void()>& recover);
  bool TitleMusicStart();
  bool TitleMusicStop();
  // Advances the two phases; the fast one every 100 ms, the slow one every
  // `slowPeriod` ms (200, or the step interval on the battle screen).
  void AdvanceAnimPhases(std::int32_t slowPeriod = 200);

  // ---- handlers, public so a test can drive them as the events would ----
  void picScreen_Click(std::int16_t index);
  void tmrScreen_Timer(std::int16_t index);
  void tmrScreen11_Timer();
  void tmrScreen13_Timer();
  void tmrScreen14_Timer();
  void tmrScreen15_Timer();
  void picMessage_Click();
  void TitleMenuCommand(std::int16_t i);
  void ScenarioListCommand(std::int16_t i);
  void ShowScenarioListPage(std::int16_t page);
  void pbtScreen2List_Click(std::int16_t i);
  void pbtScreen6List_Click(std::int16_t i);
  void pbtScreen6Menu_Click(std::int16_t i);
  void amvBackground_OpenComplete();
  void amvScreen10_OpenComplete();
  void amvScreen10_StateChange(MediaState oldState, MediaState newState);
  void amvScreen10_Error(std::int16_t code, const std::string& description);
  void Form_KeyDown(int key, bool shift, bool ctrl, bool alt);
  // Closing the window: media closed, objects released, the movie copies
  // of the slot deleted, the program ended.
  void Form_Unload();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Runs a handler: counts the depth (a close waits until the outermost
  // one ends), and reports what it throws instead of letting it out.
  template <typename F>
  void Handle(F&& f);
  // The same for a timer tick, which never runs inside itself.
  template <typename F>
  void Tick(bool& running, F&& f);

  void BuildControls();
  void PlaceScreens();
  void SetBackColor(std::uint32_t color);
  // False when the set-up gave the screen up (the play was left for the title).
  bool SetupScreen(std::int16_t index, const std::string& file);
  // The program's own picture under a screen (logo, title, lists), once.
  void DrawBackdrop(std::int16_t index);
  void SetupTitle();
  void SetupScenarioList();
  // The list of the slots the scenario's choice readied (playDataSlots_);
  // false without them: the list is not shown.
  bool SetupPlayDataList();
  bool SetupStart();
  void SetupPictureStage(const std::string& file);
  void SetupStaffRoll();
  void SetupTown(const std::string& file);
  void SetupBattle();
  void MenuButton(ctlPicButton* button, int k, int base);
  void SelectRow(std::array<ctlPicButton*, 4>& rows, std::int16_t i, std::int16_t& selected);
  void ListRow(ctlPicButton* button, int k);

  // The start screen's click: one visit after another while scenes that
  // need no screen of their own send the story on.
  void StartScreenClick();
  // False when the visit left the play.
  bool StartScreenVisit();
  void DispatchScene();
  void PrepareBattle(std::int16_t x, std::int16_t y);
  void PrepareTown(std::int16_t x, std::int16_t y);
  void PreparePictureStage(std::int16_t x, std::int16_t y);
  void PrepareMovie(std::int16_t x, std::int16_t y);
  void PrepareEnding();
  void Jump(std::int16_t x, std::int16_t y);
  // A scene that cannot be prepared: sound, message, five seconds; the story
  // goes on past it or stops here.
  void SceneFailure(const std::string& message, bool goOn);
  // The town or battle screen is not registered: the scene is passed over.
  void PassOverStage(std::int16_t index);
  void LoadMusic(const std::string& name, std::int32_t waitMs);
  void ReturnToTitle(std::int16_t index);
  // The play cannot go on: error sound, the message in the caption, the title.
  void LeavePlay(const std::string& message);
  void LeaveMovie();
  void ShowLoadingPicture();
  std::string ProgramFile(const std::string& name) const;

  std::shared_ptr<clsProjectGorvPlayer> p1_, p2_;
  std::shared_ptr<clsEngineStory> scena_;
  std::array<PictureBox*, kScreens> screens_{};
  std::array<ctlPicButton*, 5> menu1_{}, menu2_{};
  std::array<ctlPicButton*, 4> list2_{}, list6_{};
  std::array<ctlPicButton*, 2> menu6_{};
  // The chosen scenario's slot folders 1 to 4, readied for the play data list.
  std::vector<std::string> playDataSlots_;
  std::map<int, QTimer*> timers_;
  QTimer* timer11_ = nullptr;
  QTimer* timer13_ = nullptr;
  QTimer* timer14_ = nullptr;
  QTimer* timer15_ = nullptr;
  PictureHolders picBG_;
  PictureHolders picTmpGr_;
  PictureHolders picCmdGr_;
  PictureBox* picMessage_ = nullptr;
  PictureBox* picFace_ = nullptr;
  PictureBox* picBackUp_ = nullptr;
  PictureBox* picBlack_ = nullptr;
  PictureBox* picSymbols_ = nullptr;
  PictureBox* picField_ = nullptr;
  PictureBox* picFieldInfo_ = nullptr;
  PictureBox* picBattleMessage_ = nullptr;
  QLabel* lblBuild_ = nullptr;
  ClickFilter* clicks_ = nullptr;
  VideoHost* movieArea_ = nullptr;
  std::unique_ptr<MediaPlayer> background_;
  std::unique_ptr<MediaPlayer> movie_;
  std::unique_ptr<StageScreen> town_, battle_;

  std::int16_t current_ = -1;
  std::uint32_t backColor_ = 0xFFFFFF;
  bool movieOn_ = false;  // a movie stage is showing and has not been left
  bool inFlow_ = false;   // the start screen's click is running
  bool flowAgain_ = false;
  // The scenes the running click has visited, each with the hop of its
  // first visit; the hop of the last random jump; and whether the walk now
  // goes round a random jump's retries, hop after hop without redrawing.
  std::map<std::pair<int, int>, int> walked_;
  int hops_ = 0;
  int randomJumpHop_ = -1;
  bool retrying_ = false;
  int handlerDepth_ = 0;
  bool closePending_ = false;
  bool unloaded_ = false;
  bool captionSaysWait_ = false;  // the caption holds a failed wait's message
  std::array<bool, kScreens> tickScreen_{};
  std::array<bool, kScreens> backdropDrawn_{};
  bool titleMusicAsked_ = false;  // the start's music is not asked for twice
  bool tick11_ = false, tick13_ = false, tick14_ = false, tick15_ = false;
};

// Runs an event handler; a close asked for inside it waits for the outermost.
template <typename F>
void frmEngineMain::Handle(F&& f) {
  ++handlerDepth_;
  ReportFailures(std::forward<F>(f));
  if (--handlerDepth_ == 0 && closePending_) {
    closePending_ = false;
    QTimer::singleShot(0, this, [this] { close(); });
  }
}

}  // namespace gv
