/*
 * Drives the town screen. Tick redraws the highlighted command when an animation phase has moved,
 * then carries out any command that a box press or Enter left in the stage's SelectedCommand. The
 * command boxes' press and move callbacks run under ReportFailures, and they only record the
 * button, select a command or move the highlight. Act dispatches by the stage's CurrentPage to the
 * shop, organize and main-page handlers, most of which end in ChangePage or Refuse and so reset
 * SelectedCommand to -1. Depart and End stop the screen timer, clear the window and show another
 * screen.
 */
#include "player/shell/ReportFailures.h"
#include "player/town/TownScreen.h"

#include <QTimer>
#include <array>
#include <exception>
#include <functional>

#include "common/Functions.h"
#include "common/RunError.h"
#include "common/ui/WaitingLoad.h"
#include "platform/DialogService.h"
#include "player/shell/appGorvEngine.h"
#include "player/shell/frmEngineMain.h"
#include "player/town/modTownCommandDrawing.h"
#include "player/town/modTownItems.h"
#include "player/town/modTownMainPage.h"
#include "player/town/modTownMenus.h"
#include "player/town/modTownSaveSlots.h"
#include "player/town/modTownShop.h"
#include "resources/clsProjectGorvPlayer.h"
#include "resources/clsResAdventureStage.h"

namespace gv {

namespace {

// The equipment slots of the unit status page's commands 2 to 9.
struct EquipSlot {
  // The item category that the party's stock is searched in for this slot.
  std::int32_t kind;
  // Member-function pointers that read and write the item name held in the slot.
  std::string (clsResUnit::*get)() const;
  void (clsResUnit::*set)(const std::string&);
};

constexpr std::int32_t kWeapon = clsProjectGorvPlayer::ItemWeapon;
constexpr std::int32_t kCloth = clsProjectGorvPlayer::ItemCloth;
constexpr std::int32_t kUsable = clsProjectGorvPlayer::ItemUsable;

// ChangeEquipment indexes this table by command minus 2 and stores command minus 1 as
// SelectedEquipNumber, which Equip turns back into the same entry. For example, command 4 is entry
// 2, the body cloth.
const EquipSlot kSlots[8] = {
    {kWeapon, &clsResUnit::EquipWeaponR, &clsResUnit::SetEquipWeaponR},
    {kWeapon, &clsResUnit::EquipWeaponL, &clsResUnit::SetEquipWeaponL},
    {kCloth, &clsResUnit::EquipClothBody, &clsResUnit::SetEquipClothBody},
    {kCloth, &clsResUnit::EquipClothETC, &clsResUnit::SetEquipClothETC},
    {kUsable, &clsResUnit::EquipUseItem1, &clsResUnit::SetEquipUseItem1},
    {kUsable, &clsResUnit::EquipUseItem2, &clsResUnit::SetEquipUseItem2},
    {kUsable, &clsResUnit::EquipUseItem3, &clsResUnit::SetEquipUseItem3},
    {kUsable, &clsResUnit::EquipUseItem4, &clsResUnit::SetEquipUseItem4},
};

// Button codes as the command boxes report them.
constexpr std::int16_t kLeft = 1, kRight = 2;
// The stock count at which an unequipped item can no longer be taken back.
constexpr int kMostHeld = 99;

// One step round a range of pages 1 to `last`.
std::int16_t Turn(std::int16_t page, int step, int last) {
  // Meant for a step of 1 or -1. Going back from page 1 gives `last`, and going on from `last`
  // gives 1, so with last 12, 12 + 1 turns to 1.
  int next = page + step;
  if (next < 1) next = last;
  if (next > last) next = 1;
  return static_cast<std::int16_t>(next);
}

}  // namespace

// Both box callbacks narrow their ints to int16 and run through Guard, so failures in handling
// input are handed to ReportFailures.
TownScreen::TownScreen(frmEngineMain& main) : main_(main), window_(main) {
  window_.onMouseDown = [this](int index, int button) {
    Guard([&] { picCmd_MouseDown(static_cast<std::int16_t>(index), static_cast<std::int16_t>(button)); });
  };
  window_.onMouseMove = [this](int index) { Guard([&] { picCmd_MouseMove(static_cast<std::int16_t>(index)); }); };
}

template <typename F>
void TownScreen::Guard(F&& f) {
  ReportFailures(std::forward<F>(f));
}

void TownScreen::OpenFirstCommandWindow() {
  // The phases are recorded so the first Tick does not count as due; then the main page 0 opens.
  seenPhase8_ = main_.AnimPhase8;
  seenPhase4_ = main_.AnimPhase4;
  ADVOpenCommandWindow(window_, 0, 0, false);
}

// Closes whatever page the window reports as open, not the stage's CurrentPage.
void TownScreen::Closing() { window_.ADVCloseCommandWindow(window_.OpenCommandPage); }

// ---- the tick ----

void TownScreen::Tick() {
  // The departure lets the stage go; it must outlive this tick.
  const std::shared_ptr<clsResAdventureStage> keep = main_.cAdventureStage;
  // With no stage, as after Depart drops it, there is nothing to draw or do.
  if (!keep) return;
  clsResAdventureStage& stage = *keep;
  // Due when either animation phase changed since the last tick. The seen phases are updated every
  // tick, even when the page is not a town page.
  const bool due = main_.AnimPhase8 != seenPhase8_ || main_.AnimPhase4 != seenPhase4_;
  seenPhase8_ = main_.AnimPhase8;
  seenPhase4_ = main_.AnimPhase4;
  const std::int16_t page = stage.CurrentPage;
  if (!IsTownPage(page)) return;
  if (stage.ActiveCommand > 0 && due) ADVDrawCommand(window_, page, stage.ActiveCommand, true, 0);
  const std::int16_t n = stage.SelectedCommand;
  // A selection below 1 means no command is waiting.
  if (n < 1) return;
  try {
    Act(stage, page, n);
  } catch (...) {
    // The selection is cleared so the failing command is not run again on the next tick. Recover
    // then puts the window back, and the failure is rethrown.
    stage.SelectedCommand = -1;
    Recover(stage);
    throw;
  }
}

void TownScreen::Recover(clsResAdventureStage& stage) {
  // A town being left, or one whose window is on show, needs nothing.
  if (!main_.tmrScreen13()->isActive() || !IsTownPage(stage.CurrentPage) || !window_.picCmdWnd().isHidden()) return;
  try {
    window_.ADVCloseCommandWindow(stage.CurrentPage);
    ADVOpenCommandWindow(window_, 0, 0, false);
    // CurrentPage is set only after the reopen has succeeded.
    stage.CurrentPage = 0;
  } catch (const std::exception&) {
    // The failure in hand is the one reported.
  }
}

void TownScreen::ChangePage(clsResAdventureStage& stage, std::int16_t page, std::int16_t subIndex) {
  // The old page is closed before CurrentPage changes, so the close uses the page actually on
  // show.
  window_.ADVCloseCommandWindow(stage.CurrentPage);
  stage.SelectedCommand = -1;
  // Pages 0 and 10 to 16 open through ADVOpenCommandWindow and use subIndex; the rest open through
  // ADVOpenCommandWindow2 and ignore it.
  if (page == 0 || (page >= 10 && page <= 16))
    ADVOpenCommandWindow(window_, page, subIndex, false);
  else
    ADVOpenCommandWindow2(window_, page, 0, false);
  stage.CurrentPage = page;
}

// Leaves the page as it is; only the sound and the cleared selection show that the command was
// refused.
void TownScreen::Refuse(clsResAdventureStage& stage) {
  PlayErrorSound();
  stage.SelectedCommand = -1;
}

void TownScreen::Act(clsResAdventureStage& stage, std::int16_t page, std::int16_t n) {
  // Pages 14 and 15 fall through to ActMainPages, which has no case for them and does nothing.
  switch (page) {
    case 41: ActBuyList(stage, n); break;
    case 42: ActSellList(stage, n); break;
    case 10:
    case 11:
    case 12:
    case 13:
    case 16: ActOrganize(stage, page, n); break;
    default: ActMainPages(stage, page, n); break;
  }
}

void TownScreen::ActMainPages(clsResAdventureStage& stage, std::int16_t page, std::int16_t n) {
  switch (page) {
    case 0:
      if (n > 4) return;
      PlayClickSound();
      stage.ActiveCommand = -1;
      // Commands 1 to 4 open pages 10, 1, 5 and 7, so command 3 reads element 2, page 5. Clearing
      // ActiveCommand first leaves the new page without a highlight.
      ChangePage(stage, std::array<std::int16_t, 4>{10, 1, 5, 7}[static_cast<std::size_t>(n - 1)]);
      break;
    case 1:
      // Command 1 is refused when the stage lists no weapons, clothes or usable items. Otherwise
      // commands 1, 2 and 3 open pages 2, 3 and 0.
      if (n == 1 && stage.ListWeapons() < 1 && stage.ListCloths() < 1 && stage.ListUsableItems() < 1) {
        Refuse(stage);
      } else if (n <= 3) {
        PlayClickSound();
        ChangePage(stage, n == 1 ? 2 : n == 2 ? 3 : 0);
      }
      break;
    case 2:
    case 3:
      if (n > 4) return;
      PlayClickSound();
      if (n == 4) {
        ChangePage(stage, 1);
        return;
      }
      // Commands 1 to 3 choose the item type. Page 2 clears the buy counts and opens the buy list,
      // while page 3 clears the sell counts and opens the sell list at its first page.
      stage.SelectedItemType = n;
      if (page == 2) {
        stage.BuyItemCountClear();
        ChangePage(stage, 41);
      } else {
        stage.SellItemCountClear();
        stage.SelectedPageNumber = 1;
        ChangePage(stage, 42);
      }
      break;
    case 5:
      // Command 1 opens the save slots, 2 ends the game and 3 goes back to page 0.
      if (n == 2) {
        End(stage);
      } else if (n == 1) {
        OpenSavePage(stage);
      } else if (n == 3) {
        PlayClickSound();
        ChangePage(stage, 0);
      }
      break;
    case 61:
    case 7:
      // On the save page 61, commands 1 to 4 are the slots to save in; on page 7 they are the
      // branch to leave by. Command 5 goes back to page 0 on both.
      if (n == 5) {
        PlayClickSound();
        ChangePage(stage, 0);
      } else if (n <= 4) {
        if (page == 61)
          Save(stage, n);
        else
          Depart(stage, n);
      }
      break;
    default: break;
  }
}

void TownScreen::MarkRow(clsResAdventureStage& stage, std::int16_t page, bool more, std::int16_t count,
                         const std::function<void(std::int16_t)>& setCount) {
  // A left press adds one, a right press takes one away and any other button does nothing.
  const int step = window_.CommandMouseButton == kLeft ? 1 : window_.CommandMouseButton == kRight ? -1 : 0;
  if (step == 0) return;
  // Adding needs `more`, and taking away needs a count of at least 1, so a count never goes below
  // 0.
  if (step > 0 ? !more : count < 1) return Refuse(stage);
  PlayClickSound();
  setCount(static_cast<std::int16_t>(count + step));
  // Reopening the same page redraws the row with its new count.
  ChangePage(stage, page);
}

void TownScreen::ActBuyList(clsResAdventureStage& stage, std::int16_t n) {
  // Rows 1 to 8 mark how many to buy. Command 9 buys the marked items and 10 leaves without
  // buying; both return to page 2.
  if (n <= 8) {
    MarkRow(stage, 41, stage.BuyEnabled(n), stage.BuyItemCount(n),
            [&](std::int16_t count) { stage.SetBuyItemCount(n, count); });
  } else if (n <= 10) {
    PlayClickSound();
    if (n == 9) BuyItem(stage, main_.cP1(), stage.SelectedItemType);
    ChangePage(stage, 2);
  }
}

void TownScreen::ActSellList(clsResAdventureStage& stage, std::int16_t n) {
  if (n <= 8) {
    // Rows are offset by the sell page, so page 3 row 5 is entry 21. The enabled check uses the
    // row, and the count uses the entry.
    const int entry = (stage.SelectedPageNumber - 1) * 8 + n;
    if (entry < 1 || entry > clsResAdventureStage::SellLines) return Refuse(stage);
    const auto index = static_cast<std::int16_t>(entry);
    MarkRow(stage, 42, stage.SellEnabled(n), stage.SellItemCount(index),
            [&](std::int16_t count) { stage.SetSellItemCount(index, count); });
  } else if (n <= 12) {
    PlayClickSound();
    // Commands 9 and 10 turn through sell pages 1 to 12; 11 sells and 12 returns to page 3 without
    // selling.
    if (n == 9 || n == 10) {
      stage.SelectedPageNumber = Turn(stage.SelectedPageNumber, n == 9 ? -1 : 1, 12);
      ChangePage(stage, 42);
      return;
    }
    if (n == 11) SellItem(stage, main_.cP1(), stage.SelectedItemType);
    ChangePage(stage, 3);
  }
}

void TownScreen::ActOrganize(clsResAdventureStage& stage, std::int16_t page, std::int16_t n) {
  // The member chosen on page 10; the other organize pages act on it.
  const std::int16_t member = stage.SelectedUnitNumber;
  // Only pages 12 and 13 look at which button was pressed.
  const bool right = window_.CommandMouseButton == kRight;
  switch (page) {
    case 10:
      // On page 10, commands 1 to 16 pick that member and 17 returns to page 0.
      if (n > 17) return;
      PlayClickSound();
      if (n == 17) return ChangePage(stage, 0);
      stage.SelectedUnitNumber = n;
      ChangePage(stage, 11, n);
      break;
    case 11:
      if (n > 10) return;
      PlayClickSound();
      // Command 1 opens the job page, 10 goes back to the member list, and 2 to 9 are the eight
      // equipment slots.
      if (n == 1)
        ChangePage(stage, 13, member);
      else if (n == 10)
        ChangePage(stage, 10);
      else
        ChangeEquipment(stage, n);
      break;
    case 12:
      // Rows 1 to 20 equip with a left press only. Commands 21 and 22 turn through item pages 1 to
      // 5, and 23 returns to the unit page.
      if (n <= 20) {
        if (right) return;
        if (!stage.EquipEnabled(n)) return Refuse(stage);
        PlayClickSound();
        Equip(stage, n);
        ChangePage(stage, 11, member);
      } else if (n <= 23) {
        PlayClickSound();
        if (n != 23) {
          stage.SelectedPageNumber = Turn(stage.SelectedPageNumber, n == 21 ? -1 : 1, 5);
          ChangePage(stage, 12, member);
        } else {
          ChangePage(stage, 11, member);
        }
      }
      break;
    case 13:
      if (n > 9) return;
      PlayClickSound();
      if (n == 9) {
        ChangePage(stage, 11, member);
      } else if (right) {
        stage.SelectedJobNumber = n;
        ChangePage(stage, 16, n);
      } else {
        main_.cP1().ResUnit(member).SetUnitSelectedJOB(static_cast<std::uint8_t>(n));
        ChangePage(stage, 11, member);
      }
      break;
    default:
      // Page 16 answers only command 9, which goes back to the job page.
      if (n != 9) return;
      PlayClickSound();
      ChangePage(stage, 13, member);
      break;
  }
}

// ---- equipment ----

void TownScreen::ChangeEquipment(clsResAdventureStage& stage, std::int16_t command) {
  const EquipSlot& slot = kSlots[command - 2];
  stage.SelectedItemType = slot.kind;
  stage.SelectedEquipNumber = static_cast<std::int16_t>(command - 1);
  clsProjectGorvPlayer& party = main_.cP1();
  clsResUnit& unit = party.ResUnit(stage.SelectedUnitNumber);
  const std::string title = TrimFixedString((unit.*slot.get)());
  // An empty slot has nothing to give back.
  if (!title.empty()) {
    const std::int16_t at = party.TakeItemIndex(slot.kind, title);
    // Only an item the stock names goes back to it, and only while its count
    // has room: otherwise it stays on rather than being lost.
    if (at < 1 || party.TakeItemCount(slot.kind, at) >= kMostHeld) return Refuse(stage);
    // The returned item gains one count and the slot is emptied before the item list opens at its
    // first page.
    party.SetTakeItemCount(slot.kind, at, party.TakeItemCount(slot.kind, at) + 1);
    (unit.*slot.set)("");
  }
  stage.SelectedPageNumber = 1;
  ChangePage(stage, 12);
}

void TownScreen::Equip(clsResAdventureStage& stage, std::int16_t row) {
  const std::int16_t number = stage.SelectedEquipNumber;
  // A SelectedEquipNumber outside 1 to 8 matches no slot, and nothing happens.
  if (number < 1 || number > 8) return;
  const EquipSlot& slot = kSlots[number - 1];
  clsProjectGorvPlayer& party = main_.cP1();
  // There are twenty rows to a page, so page 2 row 3 is entry 23.
  const auto entry = static_cast<std::int16_t>((stage.SelectedPageNumber - 1) * 20 + row);
  const std::int32_t held = party.TakeItemCount(slot.kind, entry);
  // An entry with none held equips nothing, though the caller still changes back to the unit page.
  if (held < 1) return;
  (party.ResUnit(stage.SelectedUnitNumber).*slot.set)(party.TakeItemFile(slot.kind, entry));
  party.SetTakeItemCount(slot.kind, entry, held - 1);
}

// ---- saving, leaving ----

void TownScreen::OpenSavePage(clsResAdventureStage& stage) {
  // The slots' headers are read before the page opens, in one wait: the
  // page's redraws then never wait, and a press on it never starts a save
  // inside that wait.
  const WaitingLoad load;
  // A wait that cannot begin refuses the command.
  if (!load.Begun()) return Refuse(stage);
  PlayClickSound();
  window_.SlotSaves.clear();
  // A slot another program is still saving at the end of the wait keeps
  // the data page on show, as the play-data list does; a press made during
  // the wait is not carried out after it.
  if (!main_.FoldersReady([&] { ReadSlotSaves(window_, {2, 3, 4}, load.Turn()); })) {
    stage.SelectedCommand = -1;
    return;
  }
  ChangePage(stage, 61);
}

void TownScreen::Save(clsResAdventureStage& stage, std::int16_t slot) {
  const WaitingLoad load;
  if (!load.Begun()) return Refuse(stage);
  PlayClickSound();
  clsEngineStory& story = main_.cScena();
  clsProjectGorvPlayer& party = main_.cP1();
  // The save header is filled from the story and party before anything is written.
  SetSaveInfo(story, party);
  std::string folder;
  // If the slot's folder is not ready at the end of the wait, nothing is written.
  if (!main_.FoldersReady([&] { folder = SlotFolder(ScenarioFolder, slot, load.Turn()); })) {
    stage.SelectedCommand = -1;
    return;
  }
  const bool saved = WritePlayData(folder, ScenarioFolder, party, story);
  // DataFolder follows only a successful write.
  if (saved) DataFolder = folder;
  // The slot shows what it now holds.
  main_.FoldersReady([&] { ReadSlotSaves(window_, {slot}, load.Turn()); });
  if (!saved) {
    PlayErrorSound();
    main_.AlartMessage("플레이 데이터를 저장하지 못했습니다.");
  }
  // The slot row is redrawn highlighted only when it is the active command.
  ADVDrawCommand(window_, 61, slot, stage.ActiveCommand == slot, 0);
  stage.SelectedCommand = -1;
}

void TownScreen::LeaveTown() {
  // Once this timer is stopped, Recover returns early.
  main_.tmrScreen13()->stop();
  main_.cPicFunctions->DrawBG(*main_.picBlack(), *main_.picScreen(13), true, frmEngineMain::kScreenWidth,
                              frmEngineMain::kScreenHeight, 0, 0, 0, 0, 0, true);
}

void TownScreen::Depart(clsResAdventureStage& stage, std::int16_t branch) {
  PlayClickSound();
  main_.cScena().SetSelectedBranch(branch);
  window_.ADVCloseCommandWindow(7);
  stage.SelectedCommand = -1;
  stage.CurrentPage = -1;
  LeaveTown();
  PlayBackgroundMusic("");
  // Dropping the stage here is why Tick holds its own reference.
  main_.cAdventureStage.reset();
  main_.cMusic.reset();
  WaitMilliseconds(500);
  window_.ClearWindow();
  for (int holder : {1, 2, 4, 5, 6, 7}) main_.picCmdGr().Remove(holder);
  main_.ShowScreen(9);
}

void TownScreen::End(clsResAdventureStage& stage) {
  PlayClickSound();
  window_.ADVCloseCommandWindow(5);
  stage.SelectedCommand = -1;
  // The next game reads its party again.
  PlayStarted = false;
  PlayBackgroundMusic("");
  LeaveTown();
  WaitMilliseconds(500);
  main_.TitleMusicStart();
  for (int holder : {1, 2, 4, 5, 6, 7}) main_.picCmdGr().Remove(holder);
  main_.ShowScreen(1);
}

// ---- input ----

bool TownScreen::Accepts(const clsResAdventureStage& stage, std::int16_t index) const {
  const std::int16_t page = stage.CurrentPage;
  // A hidden box, or any page IsTownPage rejects, takes no press.
  if (!IsTownPage(page) || !window_.Shown(index)) return false;
  // Only the main page 0 gates its commands. Commands 1 to 3 follow the stage's organize, shop and
  // data flags, 4 is always allowed and any other never.
  if (page != 0) return true;
  switch (index) {
    case 1: return stage.Organize1Enabled() != 0;
    case 2: return stage.Shop1Enabled() != 0;
    case 3: return stage.Data1Enabled() != 0;
    case 4: return true;
    default: return false;
  }
}

void TownScreen::picCmd_MouseDown(std::int16_t index, std::int16_t button) {
  clsResAdventureStage* stage = main_.cAdventureStage.get();
  if (!stage) return;
  // The button is stored even when the press is not accepted; MarkRow and ActOrganize read it
  // later, when Tick acts.
  window_.CommandMouseButton = button;
  if (Accepts(*stage, index)) stage->SelectedCommand = index;
}

void TownScreen::picCmd_MouseMove(std::int16_t index) {
  clsResAdventureStage* stage = main_.cAdventureStage.get();
  // Moving onto the command already highlighted, or onto one Accepts rejects, changes nothing.
  if (!stage || index == stage->ActiveCommand || !Accepts(*stage, index)) return;
  // The new row's animation starts at its first step.
  main_.AnimPhase4 = 0;
  seenPhase4_ = 0;
  const std::int16_t old = stage->ActiveCommand;
  stage->ActiveCommand = index;
  // An old value of -1 means no row was highlighted, so none is redrawn plain.
  if (old != -1) ADVDrawCommand(window_, stage->CurrentPage, old, false, 0);
  ADVDrawCommand(window_, stage->CurrentPage, index, true, 0);
}

bool TownScreen::ADVCommandNext() {
  const clsResAdventureStage* stage = main_.cAdventureStage.get();
  if (!stage) return true;
  const std::int16_t active = stage->ActiveCommand;
  // Searches forward after the highlight, then wraps from 0 through it. With rows 1 to 4 shown and
  // 4 active, the second loop lands on 1. picCmd_MouseMove may still reject the row and leave the
  // highlight where it was, and the result is true in every case.
  for (int i = active + 1; i <= window_.MenuLastCommand; ++i)
    if (window_.Shown(i)) {
      picCmd_MouseMove(static_cast<std::int16_t>(i));
      return true;
    }
  for (int i = 0; i <= active; ++i)
    if (window_.Shown(i)) {
      picCmd_MouseMove(static_cast<std::int16_t>(i));
      return true;
    }
  return true;
}

bool TownScreen::ADVCommandBack() {
  const clsResAdventureStage* stage = main_.cAdventureStage.get();
  if (!stage) return true;
  // With no highlight (-1 or 0) the search starts from the last command. With rows 1 to 4 shown
  // and 1 active, the first loop finds nothing and the wrap lands on 4.
  const int from = stage->ActiveCommand <= 0 ? window_.MenuLastCommand + 1 : stage->ActiveCommand;
  for (int i = from - 1; i >= 0; --i)
    if (window_.Shown(i)) {
      picCmd_MouseMove(static_cast<std::int16_t>(i));
      return true;
    }
  for (int i = window_.MenuLastCommand; i >= from; --i)
    if (window_.Shown(i)) {
      picCmd_MouseMove(static_cast<std::int16_t>(i));
      return true;
    }
  return true;
}

void TownScreen::KeyDown(int key, bool shift, bool ctrl, bool alt) {
  // The arrows move the highlight only with no modifier key held.
  const bool plain = !shift && !ctrl && !alt;
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      // The click sounds even when a modifier blocks the move.
      PlayClickSound();
      if (plain) ADVCommandBack();
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      PlayClickSound();
      if (plain) ADVCommandNext();
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter acts as a left press on the highlighted command.
      if (main_.cAdventureStage && main_.cAdventureStage->ActiveCommand != -1)
        picCmd_MouseDown(main_.cAdventureStage->ActiveCommand, kLeft);
      break;
    default: break;
  }
}

// The unique_ptr hands ownership of the screen to main.
void InstallTownScreen(frmEngineMain& main) { main.RegisterTownScreen(std::make_unique<TownScreen>(main)); }

}  // namespace gv
