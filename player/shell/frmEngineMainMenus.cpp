// The main window's menus: the title menu, the scenario list and the play data list.
#include "player/shell/frmEngineMain.h"

#include <exception>
#include <utility>
#include <vector>

#include "common/FileSet.h"
#include "common/HelpLinks.h"
#include "common/Functions.h"
#include "common/SaveSlot.h"
#include "common/RunError.h"
#include "common/modCommon.h"
#include "common/ui/WaitingLoad.h"
#include "platform/AppInfo.h"
#include "player/shell/appGorvEngine.h"

namespace gv {
namespace {

// The support page of the player's own help book: there on every installation.
constexpr const char* kSupportPage = "support.html";

}  // namespace

// ---- menus ----

void frmEngineMain::TitleMenuCommand(std::int16_t i) {
  Handle([&] {
    // The menus' commands lead to loads: none starts inside another.
    const WaitingLoad load;
    if (!load.Begun()) return PlayErrorSound();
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
          OpenHelpPage("gvengine.chm", kSupportPage);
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
    const WaitingLoad load;
    if (!load.Begun()) return PlayErrorSound();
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
        // A publication or project save cut short by a kill is finished or
        // undone, and one being put in place waited for, before the folder
        // is read, and so are its four slots; one still going in past the
        // wait leaves the list as it is.
        const std::string folder = GetFolderName(path);
        std::vector<std::string> slotFolders;
        if (!FoldersReady([&] {
              if (IsAbsolutePath(folder)) RecoverFileSet(folder, load.Turn());
              slotFolders = SlotFolders({folder}, {1, 2, 3, 4}, load.Turn());
            }))
          return;
        ScenarioPath = path;
        ScenarioFolder = folder;
        playDataSlots_ = std::move(slotFolders);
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
        picScreen(2)->setToolTip(QString::fromStdString("현재 페이지 :" + std::to_string(page)));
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

bool frmEngineMain::FoldersReady(const std::function<void()>& recover) {
  try {
    recover();
    // What an earlier wait said is over once the folders are read whole.
    if (captionSaysWait_) AlartMessage("");
    return true;
  } catch (const RunError& e) {
    PlayErrorSound();
    AlartMessage(e.Description());
    captionSaysWait_ = true;
    return false;
  }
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
    const WaitingLoad load;
    if (!load.Begun()) return PlayErrorSound();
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
    std::string folder;
    if (!FoldersReady([&] { folder = SlotFolder(ScenarioFolder, slot, load.Turn()); })) return;
    const bool saved = FileExists(folder + "save.gsv");
    if (!saved) {
      // A new play needs the four slot folders; one that cannot be made
      // (a read-only medium) stops the start with a message.
      std::vector<std::string> slotFolders;
      if (!FoldersReady([&] { slotFolders = SlotFolders({ScenarioFolder}, {1, 2, 3, 4}, load.Turn()); })) return;
      try {
        for (const std::string& made : slotFolders) MakeFolder(made);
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
    DataFolder = folder;
    picScreen(9)->setEnabled(true);
    ShowScreen(9);
  });
}

}  // namespace gv
