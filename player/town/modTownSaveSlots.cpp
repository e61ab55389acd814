/*
 * Reads, draws and writes the town's save slots. ReadSlotSaves fills the window's SlotSaves map
 * with each slot's header, or with an empty pointer for a slot without a save file. OpenSaveWindow
 * then builds the slot boxes, whose texts DrawSaveSlotTexts draws from that map. SetSaveInfo fills
 * a story's header from the clock and the party, and WritePlayData writes party, members and story
 * into a slot through ReplaceSlot.
 */
#include "player/town/modTownSaveSlots.h"

#include <exception>
#include <memory>

#include "common/Functions.h"
#include "common/SaveSlot.h"
#include "model/clsEngineStory.h"
#include "platform/DialogService.h"
#include "platform/FileLookup.h"
#include "player/shell/PictureHolders.h"
#include "player/shell/appGorvEngine.h"
#include "player/shell/frmEngineMain.h"
#include "player/town/TownWindow.h"
#include "player/town/modTownCommandDrawing.h"
#include "resources/clsProjectGorvPlayer.h"
#include "resources/clsResAdventureStage.h"

namespace gv {

namespace {

std::string Decimal(std::int32_t value) { return std::to_string(value); }

}  // namespace

void ReadSlotSaves(TownWindow& w, const std::vector<int>& numbers, const WaitTurn& turn) {
  // folders[i] is taken as the folder of slot numbers[i].
  const std::vector<std::string> folders = SlotFolders({ScenarioFolder}, numbers, turn);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    std::shared_ptr<const clsEngineStory> save;
    const std::string path = folders[i] + "save.gsv";
    if (FileExists(path)) {
      auto read = std::make_shared<clsEngineStory>();
      // A file that cannot be read is reported here once; its header reads 0.
      read->InputFile(ResolveNoCase(path));
      save = read;
    }
    // A missing file still stores an entry, an empty pointer, which DrawSaveSlotTexts shows as a
    // new save; a slot with no entry at all shows only its label.
    w.SlotSaves[numbers[i]] = save;
  }
}

void SetSaveInfo(clsEngineStory& story, clsProjectGorvPlayer& party, const QDateTime& now) {
  story.SetSaveYear(static_cast<std::int16_t>(now.date().year()));
  story.SetSaveMonth(static_cast<std::int16_t>(now.date().month()));
  story.SetSaveDay(static_cast<std::int16_t>(now.date().day()));
  story.SetSaveHour(static_cast<std::int16_t>(now.time().hour()));
  story.SetSaveMinute(static_cast<std::int16_t>(now.time().minute()));
  story.SetSavePlace(story.STORY().SceneCaption(story.CurrentSceneX(), story.CurrentSceneY()));
  // The slot's "레벨" is member 1's, whoever leads the party now.
  story.SetSaveLeaderLevel(party.ResUnit(1).UnitLevel());
}

bool WritePlayData(const std::string& folder, const std::string& scenarioFolder, clsProjectGorvPlayer& party,
                   const clsEngineStory& story) {
  try {
    return ReplaceSlot(folder, [&](const std::string& set) {
      // The && chain stops at the first write that fails, and ReplaceSlot then gets false.
      return party.OutputFile(set + "p1.dat") && party.SaveMembers(scenarioFolder, set) &&
             story.OutputFile(set + "save.gsv");
    });
  } catch (const std::exception& e) {
    // An exception from any step is shown and the save reports false.
    MsgBox(e.what());
    return false;
  }
}

void OpenSaveWindow(TownWindow& w) {
  w.MenuLastCommand = 5;
  w.PlaceWideWindow();
  constexpr int boxWidth = 280, boxHeight = 80, windowWidth = 384;
  for (int n = 1; n <= 4; ++n) {
    // Boxes are centred at x 52 and stand 80 apart: slots 2, 3 and 4 at y 64, 144 and 224, while
    // box 1 is loaded at y -16.
    w.LoadCommand(n, boxWidth, boxHeight, (windowWidth - boxWidth) / 2, (n - 2) * boxHeight + 64);
    PictureBox& plate = w.LoadGraphic(n, 24, 24);
    // Without the plate the slot shows its texts on the bare frame.
    ShowPictureFile(plate, ScenarioFile("advdtbox.rg"), true);
  }
  w.LoadCommand(5, 24, 24, windowWidth - 24 - 8, 8, w.Terms().ASOrganize1CommandNameExit());
  clsResAdventureStage& stage = w.Stage();
  // Slot 1 is never offered: the play that starts a scenario keeps it.
  for (int n = 2; n <= 4; ++n) {
    ADVDrawCommand(w, 61, static_cast<std::int16_t>(n), false, 0);
    w.ShowCommand(n, true);
    // Slot 2, the first offered, becomes active when no command is active yet.
    if (stage.ActiveCommand <= 0) stage.ActiveCommand = static_cast<std::int16_t>(n);
  }
  ADVDrawCommand(w, 61, 5, false, 0);
  w.ShowCommand(5, true);
}

void DrawSaveSlotTexts(TownWindow& w, PictureBox& box, int n, bool active) {
  box.SetFontSize(9);
  box.SetFontBold(false);
  auto run = [&](const std::string& text, double x0, std::int32_t y, double pitch, int limit, TextStyle style,
                 TextColors colors) {
    PrintCharacters(box, text, {x0, y, pitch, limit, colors, style});
  };
  const TextColors plain = w.UnitNormal();
  // Labels count from 0, so slot 2 shows DATA1 and slot 4 shows DATA3.
  run("DATA" + Decimal(n - 1), 25, 8, kNormalPitch, 5, TextStyle::Outline, active ? w.UnitActive() : plain);
  const auto read = w.SlotSaves.find(n);
  // A slot not read shows its label alone, rather than a state not known.
  if (read == w.SlotSaves.end()) return;
  const std::shared_ptr<const clsEngineStory>& save = read->second;
  if (!save) {
    run("신규저장", 201, 8, kNormalPitch, 5, TextStyle::Shadow, plain);
    run("(empty)", 25, 56, kNormalPitch, 10, TextStyle::Shadow, plain);
    return;
  }
  run("덮어쓰기 저장", 201, 8, kNormalPitch, 5, TextStyle::Shadow, plain);
  run("현재위치 " + save->SavePlace(), 25, 32, kNormalPitch, 30, TextStyle::Shadow, plain);
  run("레벨 ", 200, 56, kNormalPitch, 4, TextStyle::Shadow, plain);
  // The leader's level is padded to two digits in the narrow pitch, so 7 gives 07.
  run(ZeroPad(save->SaveLeaderLevel(), 2), 248, 56, kNarrowPitch, 2, TextStyle::Shadow, plain);
  // The year is unpadded; month, day, hour and minute are each padded to two places.
  const std::string date = Decimal(save->SaveYear()) + "/" + ZeroPad(save->SaveMonth(), 2) + "/" +
                           ZeroPad(save->SaveDay(), 2) + " " + ZeroPad(save->SaveHour(), 2) + ":" +
                           ZeroPad(save->SaveMinute(), 2);
  run(date, 25, 56, kNarrowPitch, 30, TextStyle::Shadow, plain);
}

}  // namespace gv
