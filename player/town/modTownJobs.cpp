/*
 * Builds the class list and class status pages in the town window. Both load numbered command
 * boxes through TownWindow, draw pictures and figures into the command window, and end with
 * DrawCommands and the page number. The list reads each offered class's file from the scenario
 * folder for its name, description and picture, but takes level and experience from the unit's own
 * class slot. The status page reads everything from the chosen member's slot.
 */
#include "player/town/modTownJobs.h"

#include <QString>
#include <algorithm>
#include <optional>
#include <string>

#include "common/Functions.h"
#include "model/clsProjectGorvString.h"
#include "player/shell/appGorvEngine.h"
#include "player/shell/frmEngineMain.h"
#include "player/shell/modSceneFlow.h"
#include "player/town/TownWindow.h"
#include "player/town/modTownCommandDrawing.h"
#include "resources/clsProjectGorvPlayer.h"
#include "resources/clsResAdventureStage.h"
#include "resources/clsResJob.h"

namespace gv {

namespace {

std::optional<std::string> JobFile(const clsResUnit& unit, std::int16_t n) {
  // Nothing when the slot's class title has no existing .job file in the scenario folder.
  return ExistingResource(ScenarioFolder, unit.JobCarryJOB(n), "job");
}

}  // namespace

bool JobListed(const clsResUnit& unit, std::int16_t n) {
  // The file check comes first, so the level is compared only for a slot that has a file.
  return JobFile(unit, n) && unit.UnitLevel() >= unit.JobNeedLevel(n);
}

void OpenJobListPage(TownWindow& w, std::int16_t m) {
  clsResAdventureStage& stage = w.Stage();
  const clsResUnit& unit = w.Party().ResUnit(m);
  PictureBox& window = w.picCmdWnd();
  // Indexed 1 to 8 by slot; entry 0 is unused.
  std::vector<bool> listed(9);
  for (std::int16_t n = 1; n <= 8; ++n) {
    // Two columns of 80-pixel cells: odd slots at x 48 and even slots at x 208, each pair one row
    // of 80 lower; slot 3 sits at (48, 96) and slot 8 at (208, 256).
    const std::int32_t left = n % 2 == 1 ? 48 : 208, top = ((n - 1) / 2) * 80 + 16;
    listed[n] = JobListed(unit, n);
    clsResJob job;
    if (listed[n]) {
      job.InputFile(*JobFile(unit, n));
      stage.SetCommandTitle(n, job.JobName());
    }
    // Every slot gets a box and a strip, so unlisted slots still exist; only listed slots get a
    // tooltip, a stage title and drawings.
    w.LoadCommand(n, 80, 80, left, top, listed[n] ? job.JobAbout() : "");
    PictureBox& strip = w.LoadGraphic(n, 384, 64);
    if (!listed[n]) continue;
    const clsResJob& own = unit.ResJob(n);
    // The cell's digits stand six rows below their symbols.
    w.DrawStatusFigures(window, {{{96, 0}, left + 80, top + 7, own.JobLevel(), 6},
                                 {{72, 0}, left + 80, top + 31, own.JobExp() % 100, 6}});
    strip.Image().Copy(TownWindow::ReadPicture(job.TempFilePath()), 0, 0, 384, 64, 0, 0);
  }
  w.LoadCommand(9, 24, 24, window.width() - 32, 8, w.Terms().ASOrganize1CommandNameExit());
  w.DrawCommands(13, listed, 9, 9);
}

void OpenJobStatusPage(TownWindow& w, std::int16_t j) {
  clsResAdventureStage& stage = w.Stage();
  clsProjectGorvPlayer& party = w.Party();
  const clsProjectGorvString& terms = w.Terms();
  const clsResUnit& unit = party.ResUnit(stage.SelectedUnitNumber);
  const clsResJob& job = unit.ResJob(j);
  PictureBox& window = w.picCmdWnd();
  for (std::int16_t n = 1; n <= 8; ++n) {
    // Four rows per column: ability 6 is column 1, row 1, so its box is at (208, 252) and its text
    // at (234, 257).
    const int column = (n - 1) / 4, row = (n - 1) % 4;
    const bool usable = unit.EnabledAbility(j, n, party);
    w.LoadCommand(n, 24, 24, column * 168 + 40, row * 24 + 228, usable ? job.AbilityAbout(n) : "");
    w.CopySymbol(w.LoadGraphic(n, 24, 24), 0, 0, 96, 24, false);
    // An ability the unit cannot use shows its slot number in brackets, in the disabled colours,
    // and its box has no tooltip.
    const std::string text =
        usable ? job.AbilityName(n) : "(" + terms.ASOrganize2JobCommandNameAbility() + std::to_string(n) + ")";
    PrintCharacters(window, text,
              {static_cast<double>(column * 168 + 66), row * 24 + 233, kNormalPitch, 16,
               usable ? w.UnitNormal() : w.UnitDisable(), TextStyle::Outline});
  }
  w.LoadCommand(9, 24, 24, window.width() - 32, 8, terms.ASOrganize1CommandNameExit());
  window.SetFontSize(9);
  window.SetFontBold(false);
  const TextColors normal = w.StatusNormal();
  PrintCharacters(window, job.JobName(), {42, 41, kNormalPitch, 6, normal, TextStyle::Shadow, false});
  w.DrawStatusValue(window, {96, 0}, 124, 36, TownWindow::LevelText(job.JobLevel(), job.JobExp()), 8);
  PrintCharacters(window, job.JobAbout(), {42, 77, kNormalPitch, 32, normal, TextStyle::Shadow, false});
  w.CopySymbol(window, 40, 108, 120, 0, true);
  PrintCharacters(window, PaddedValue(job.JobHPPercent(), 3) + "%", {117, 113, kNormalPitch, 7, normal});
  w.CopySymbol(window, 40, 132, 144, 0, true);
  PrintCharacters(window, PaddedValue(job.JobMPPercent(), 3) + "%", {117, 137, kNormalPitch, 7, normal});
  w.DrawStatusValue(window, {24, 72}, 208, 108, PaddedValue(job.JobCTPercent(), 3), 3);
  w.DrawStatusFigures(window, {
                                  {{0, 72}, 208, 132, job.JobSpeed()},
                                  {{48, 72}, 292, 108, job.JobMove()},
                                  {{72, 72}, 292, 132, job.JobJump()},
                                  {{0, 24}, 40, 168, job.JobWpHIT()},
                                  {{24, 24}, 124, 168, job.JobWpATK()},
                                  {{48, 24}, 40, 192, job.JobWpDEF()},
                                  {{72, 24}, 124, 192, job.JobWpPRT()},
                                  {{0, 48}, 208, 168, job.JobMgHIT()},
                                  {{24, 48}, 292, 168, job.JobMgATK()},
                                  {{48, 48}, 208, 192, job.JobMgDEF()},
                                  {{72, 48}, 292, 192, job.JobMgPRT()},
                              });
  w.DrawCommands(16, {}, 9, 1);
}

}  // namespace gv
