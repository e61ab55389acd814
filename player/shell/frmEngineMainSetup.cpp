// The main window's screens set up before they show.
#include "player/shell/frmEngineMain.h"

#include <QApplication>
#include <QLabel>
#include <vector>

#include "common/Functions.h"
#include "common/modCommon.h"
#include "common/ui/FormLayout.h"
#include "common/ui/PictureText.h"
#include "platform/Clock.h"
#include "platform/FileLookup.h"
#include "player/shell/ClickFilter.h"
#include "player/shell/ProgramPictures.h"
#include "player/shell/appGorvEngine.h"
#include "player/shell/modSceneFlow.h"
#include "resources/ui/PictureStageDrawing.h"

namespace gv {

// ---- set-up of the screens ----

bool frmEngineMain::SetupScreen(std::int16_t index, const std::string& file) {
  // The wait pointer is shown and painted before any slow set-up; the guard below takes it back on
  // every way out, including the early returns of screens 6 and 9 and a throw.
  setCursor(Qt::WaitCursor);
  repaint();
  struct PointerBack {
    QWidget* w;
    ~PointerBack() { w->unsetCursor(); }
  } back{this};
  // The backdrop comes before the screen's own set-up for every index, so whatever the set-up
  // draws lands on top of it.
  DrawBackdrop(index);
  // Only screens 6 and 9 can report a failed set-up; every other index, one without a case
  // included, counts as ready.
  switch (index) {
    case 0: tmrScreen(0)->start(); break;
    case 1: SetupTitle(); break;
    case 2: SetupScenarioList(); break;
    case 6: return SetupPlayDataList();
    case 9: return SetupStart();
    case 10:
      AlartMessage("");
      movieArea_->hide();
      // Moving the movie area to the screen's far corner puts it wholly out of view until the
      // movie is placed.
      movieArea_->move(kScreenWidth, kScreenHeight);
      break;
    case 11: SetupPictureStage(file); break;
    case 12:
      ShowPictureFile(*picScreen(12), ScenarioFile("gorvover.rg"), false);
      // The game-over screen waits 30 seconds on its timer; ReturnToTitle stops that timer when
      // the screen is clicked first.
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

void frmEngineMain::DrawBackdrop(std::int16_t index) {
  // Drawn when their screen first comes, so the start draws only the logo
  // (and sets no text it does not show).
  if (backdropDrawn_[static_cast<std::size_t>(index)]) return;
  // The flag is set before drawing, so each backdrop is drawn once for the window's life; indexes
  // with no case only set the flag.
  backdropDrawn_[static_cast<std::size_t>(index)] = true;
  switch (index) {
    case 0: picScreen(0)->SetPicture(ToTrueColor(LogoPicture())); break;
    case 1:
      picScreen(1)->SetPicture(ToTrueColor(TitleBackdrop()));
      lblBuild_->setText(QString::fromStdString("Build:" + ZeroPad(BuildRevision(), 4)));
      lblBuild_->adjustSize();
      break;
    case 2: picScreen(2)->SetPicture(ToTrueColor(ListBackdrop("시나리오 선택"))); break;
    case 6: picScreen(6)->SetPicture(ToTrueColor(ListBackdrop("플레이 데이터"))); break;
    default: break;
  }
}

void frmEngineMain::SetupTitle() {
  SetBackColor(RGBColor(0, 0, 0));
  for (int k = 0; k < 5; ++k) MenuButton(menu1_[k], k, 132);
  // The second caption follows the same test as TitleMenuCommand's second command: with GvDesign
  // found it starts a test play, otherwise it opens the support page.
  const char* captions[] = {"플레이", ProgramFile("GvDesign").empty() ? "서포트 사이트로 " : "테스트", "시나리오 등록",
                            "도움말", "종료"};
  for (int k = 0; k < 5; ++k) menu1_[k]->SetCaption(captions[k]);
}

void frmEngineMain::SetupScenarioList() {
  for (int k = 0; k < 4; ++k) MenuButton(menu2_[k], k, 204);
  const char* captions[] = {"선택", "다음 페이지", "이전 페이지 ", "취소"};
  for (int k = 0; k < 4; ++k) menu2_[k]->SetCaption(captions[k]);
  // The registration history read depends on the test flag TitleMenuCommand set: 1 for a test
  // play, 0 for a normal one.
  OpenRegistHistory(cOwner->IsTest() ? 1 : 0);
  for (int k = 0; k < 4; ++k) ListRow(list2_[k], k);
  ShowScenarioListPage(1);
  // ShowScenarioListPage unselects the buttons but keeps the index, so the choice is cleared here,
  // after the first page is shown.
  SelectedScenarioRow = -1;
}

bool frmEngineMain::SetupPlayDataList() {
  // The four slots as the scenario's choice readied them.
  const std::vector<std::string>& slotFolders = playDataSlots_;
  // ScenarioListCommand's Select fills these four slot folders; anything else fails the set-up
  // before any button is touched.
  if (slotFolders.size() != 4) return false;
  for (int k = 0; k < 2; ++k) MenuButton(menu6_[k], k, 204);
  menu6_[0]->SetCaption("선택");
  menu6_[1]->SetCaption("취소");
  for (int k = 0; k < 4; ++k) {
    ListRow(list6_[k], k);
    // The slot folder is joined to the file name directly, as in pbtScreen6Menu_Click, so it
    // already ends in a separator.
    const std::string save = slotFolders[static_cast<std::size_t>(k)] + "save.gsv";
    if (FileExists(save)) {
      clsEngineStory story;
      story.InputFile(ResolveNoCase(save));
      list6_[k]->SetCaption(PlayDataCaption(k, &story));
    } else {
      list6_[k]->SetCaption(PlayDataCaption(k, nullptr));
    }
    list6_[k]->show();
  }
  // With no row chosen, pbtScreen6Menu_Click's Select is refused until the player picks one.
  SelectedDataRow = -1;
  return true;
}

bool frmEngineMain::SetupStart() {
  AlartMessage("");
  // Once play has begun, the start screen is only the pause between scenes: the party is left
  // alone and StartScreenVisit does the work.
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
  // Both Play and Test on the title menu set play mode 2, so either one builds the party here.
  if (cOwner->PlayMode() == 2) {
    p1_.reset();
    p2_.reset();
    p1_ = std::make_shared<clsProjectGorvPlayer>();
    // A party whose file cannot be read, or that has no member to play
    // (a damaged file), would leave the play stranded in its first battle.
    const bool saved = cOwner->MustLoad();
    // A saved play reads its party from p1.dat in the data folder; a new one reads the scenario's
    // gorvpl1.gorv and fills it from member 1.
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
    // For a save, PlayStarted is set here so that StartScreenVisit takes its MustLoad branch and
    // reads save.gsv; a new play leaves it false, so the visit reads the story's start.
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
  // The start-screen timer runs only once the symbol sheet is shown.
  tmrScreen(9)->start();
  return true;
}

void frmEngineMain::SetupPictureStage(const std::string& file) {
  PictureBox& screen = *picScreen(11);
  screen.ClearPicture();
  // The emptied screen is painted before the background is loaded, so the old stage does not stay
  // in view.
  PumpEvents();
  screen.Refresh();
  PictureBox& background = picBG_.Create(1);
  background.resize(kScreenWidth, kScreenHeight);
  ShowPictureFile(background, file, true);
  screen.show();
  screen.Refresh();
  // The fade flag and page fields are read even if no stage was prepared, so an empty stage is
  // made for them.
  if (!cPictureStage) cPictureStage = std::make_shared<clsResPictureStage>();
  cPicFunctions->DrawBG(background, screen, cPictureStage->StageFadeIn() != 0, kScreenWidth, kScreenHeight, 0, 0, 0, 0,
                        0, false);
  PictureBox& frame = picBG_.Create(2);
  // A missing frame only beeps and warns; the message area then takes whatever size the empty
  // holder has.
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
  // The credit music plays once; ReturnToTitle sets the count back to 0 for the title music.
  background_->SetPlayCount(1);
  PictureBox& credits = picBG_.Create(4);
  credits.SetBackColor(0);
  credits.resize(kScreenWidth, kStaffRollHeight);
  credits.Cls();
  const clsProjectGORV& project = cScena().PROPERTY();
  // The credit text is written only for scroll modes up to 2; any other mode leaves the roll plain
  // black.
  if (project.CreditScroll() <= 2) {
    auto write = [&](const std::string& line, std::int32_t y, std::uint32_t fore, std::uint32_t shadow) {
      if (line.empty()) return;
      const std::int32_t left = CreditLineLeft(line);
      std::int32_t i = 0;
      for (const std::string& c : SplitCharacters(line)) {
        // A line holds at most 32 characters, each in a cell of kCreditCell width counted from the
        // line's left edge.
        if (i >= 32) break;
        PrintShadowText(c, credits, left + kCreditCell * i, y, fore, shadow);
        ++i;
      }
    };
    for (std::int16_t g = 1; g <= 16; ++g) {
      // Each of the 16 groups is kStaffRollGroupHeight tall: its title sits 172 below the group's
      // top and its four staff lines at 196, 220, 244 and 268.
      const std::int32_t base = (g - 1) * kStaffRollGroupHeight;
      write(project.CreditTitle(g), base + 172, project.ColorEndTitleForeRGB(), project.ColorEndTitleBackRGB());
      const std::string staff[] = {project.CreditStaff1(g), project.CreditStaff2(g), project.CreditStaff3(g),
                                   project.CreditStaff4(g)};
      for (int s = 0; s < 4; ++s)
        write(staff[s], base + 196 + 24 * s, project.ColorEndStaffForeRGB(), project.ColorEndStaffBackRGB());
    }
  }
  PictureBox& end = picBG_.Create(5);
  // Without gorvend.rg, a black picture the size of the roll takes the end picture's place.
  if (!ShowPictureFile(end, ScenarioFile("gorvend.rg"), true)) {
    end.resize(kScreenWidth, kStaffRollHeight);
    end.SetBackColor(0);
  }
  StaffRollStep = 0;
  StaffRollStartTime = TimeNow();
  // The roll restarts from step 0, timed from now, and the timer ticks every 20 ms.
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
  // The town's background is only drawn onto the screen; its holder is removed once the draw is
  // done.
  picBG_.Remove(1);
  const std::pair<int, const char*> pictures[] = {{1, "advactun.rg"}, {2, "advact24.rg"}, {4, "advcmdcl.rg"},
                                                  {7, "bsffin.rg"},   {5, "advcmdbk.rg"}, {6, "advcmdnx.rg"}};
  std::string missing;
  // Every picture is tried even after one fails, but only the first missing name is kept for the
  // message.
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
    // The option only switches fast drawing on; a new field from PrepareBattle otherwise keeps its
    // own setting.
    if (OptionFastDraw == "1") cBattleField->FastDraw = true;
  }
  cPicFunctions->DrawBG(background, screen, true, kScreenWidth, kScreenHeight, 0, 0, 0, 0, 0, false);
  battle_->OpenFirstCommandWindow();
  picBattleMessage_->resize(288, 96);
  // The field picture starts hidden and disabled; the battle's command windows bring it in.
  picField_->setEnabled(false);
  timer14_->start();
}

}  // namespace gv
