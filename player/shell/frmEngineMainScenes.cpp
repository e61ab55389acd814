// The main window's clicks on the screens and the scene flow they drive.
#include "player/shell/frmEngineMain.h"

#include "common/Functions.h"
#include "common/MovieCopies.h"
#include "platform/FileLookup.h"
#include "player/shell/appGorvEngine.h"
#include "player/shell/modSceneFlow.h"

namespace gv {

namespace {

// The jump value type of a random number.
constexpr std::uint8_t kRandomJump = 8;
// Hops a walk round a random jump's retries may take: a retry loop of two
// scenes draws 5000 times, and a draw that holds once in a hundred then
// fails every time by a chance of about 1 in 10^22.
constexpr int kRandomWalkHops = 10000;

}  // namespace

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
      case 10:
        // A click ends the movie: the stage never waits on a movie that
        // cannot end by itself.
        if (current_ != 10 || !movieOn_) return;
        movie_->SetFileName("");
        LeaveMovie();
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
  hops_ = 0;
  randomJumpHop_ = -1;
  retrying_ = false;
  do {
    flowAgain_ = false;
    if (!StartScreenVisit()) break;
  } while (flowAgain_);
}

bool frmEngineMain::StartScreenVisit() {
  tmrScreen(9)->stop();
  if (!retrying_) {
    picScreen(9)->setEnabled(false);
    setCursor(Qt::WaitCursor);
    repaint();
  }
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
      if (!retrying_) WaitMilliseconds(500);
      // A town whose chosen way leads off the story (a damaged story) has
      // nowhere to go on to.
      if (!HasWayOn(cScena())) {
        LeavePlay(StageFailureMessage(2, StageFileFailure::FileMissing));
        return false;
      }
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
  // A walk that comes back to a scene it has shown goes round for ever,
  // unless a random jump lies on the way: its next draw may lead out, so
  // the walk goes on, as far as a bound of hops.
  clsEngineStory& story = cScena();
  const int hop = hops_++;
  const auto [first, fresh] = walked_.emplace(std::make_pair(story.CurrentSceneX(), story.CurrentSceneY()), hop);
  if (!fresh) {
    if (randomJumpHop_ < first->second || hops_ > kRandomWalkHops) {
      LeavePlay("장면이 끝없이 되풀이되어 더 진행할 수 없습니다.");
      return false;
    }
    retrying_ = true;
  }
  if (story.CurrentSceneX() < clsEngineStory::PastEnd && story.CurrentSceneType() == 7 &&
      story.STORY().GotoValueType(story.CurrentSceneX(), story.CurrentSceneY()) == kRandomJump)
    randomJumpHop_ = hop;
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
  // The movie's own file plays as it is; a copy an earlier run left goes.
  const std::string movie = cMovie->TempFilePath();
  RemoveMovieCopies(movie, cMovie->OriginalExt());
  cMovie.reset();
  ShowScreen(10, movie);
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

}  // namespace gv
