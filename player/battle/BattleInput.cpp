/*
 * Routes Qt mouse events on the field, the message window and the command rows, along with the
 * program's key presses, into handlers that act on the BattleScreen's field and menu. An event
 * filter on those widgets turns each QMouseEvent into the button and modifier bit masks the
 * handlers take, then runs them inside the screen's Guarded call and WatchingTheView. VirtualKey
 * maps keys to the handlers' own codes. Form_KeyDown then sends Shift-digit and Shift-letter keys
 * to the speed and layer toggles, and every key to BattleKey, which walks the view, moves the menu
 * highlight or confirms a cell with Enter. On the field, presses pick move or target cells, and
 * the right button walks the view.
 */
#include "player/battle/BattleInput.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <algorithm>
#include <QTimer>

#include "battle/FieldUnitNumber.h"
#include "battle/clsGorvBattleField.h"
#include "common/ui/PictureBox.h"
#include "player/battle/BattleCommandInput.h"
#include "player/battle/BattleScreen.h"
#include "player/battle/FieldInfoWindow.h"
#include "player/battle/UnitCommandMenu.h"
#include "player/shell/appGorvEngine.h"
#include "player/shell/frmEngineMain.h"

namespace gv {
namespace {

// Left, right and middle become 1, 2 and 4, added together when several are down.
std::int16_t ButtonOf(Qt::MouseButtons buttons) {
  std::int16_t b = 0;
  if (buttons & Qt::LeftButton) b |= 1;
  if (buttons & Qt::RightButton) b |= 2;
  if (buttons & Qt::MiddleButton) b |= 4;
  return b;
}

std::int16_t ShiftOf(Qt::KeyboardModifiers m) {
  std::int16_t s = 0;
  if (m & Qt::ShiftModifier) s |= BattleInput::ShiftBit;
  if (m & Qt::ControlModifier) s |= BattleInput::CtrlBit;
  if (m & Qt::AltModifier) s |= BattleInput::AltBit;
  return s;
}

// The command row a widget is, from its name "picBattleCommand_n"; 0 for none.
std::int16_t RowIndexOf(const QObject* o) {
  const QString name = o->objectName();
  const QString prefix = QStringLiteral("picBattleCommand_");
  // A name without the prefix, or whose number is not 1 to 9, gives 0, and the filter then treats
  // the widget as no command row.
  if (!name.startsWith(prefix)) return 0;
  bool ok = false;
  const int n = name.mid(prefix.size()).toInt(&ok);
  return ok && n >= 1 && n <= 9 ? static_cast<std::int16_t>(n) : 0;
}

}  // namespace

BattleInput::BattleInput(BattleScreen& screen) : s_(screen) {
  frmEngineMain& w = s_.Window();
  // Mouse tracking makes the field report moves with no button held, so the cursor cell follows
  // the pointer. Command rows join the filter later through Watch.
  w.picField()->setMouseTracking(true);
  w.picField()->installEventFilter(this);
  w.picBattleMessage()->installEventFilter(this);
}

void BattleInput::Watch(PictureBox& row) { row.installEventFilter(this); }

BattleInput::ViewCentre BattleInput::Centre() const {
  if (!s_.HasField()) return {};
  const clsGorvBattleField& field = s_.Field();
  return {field.CenterPosX, field.CenterPosY};
}

// Runs the pending events once with dropping_ set, so the filter swallows every queued mouse event
// aimed at the field. The flag also makes a nested call return at once.
void BattleInput::DropFieldInput() {
  if (dropping_) return;
  dropping_ = true;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  dropping_ = false;
}

bool BattleInput::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonDblClick &&
      type != QEvent::MouseButtonRelease)
    return QObject::eventFilter(watched, event);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const auto x = static_cast<float>(mouse->position().x()), y = static_cast<float>(mouse->position().y());
  const std::int16_t shift = ShiftOf(mouse->modifiers());
  frmEngineMain& w = s_.Window();
  // While DropFieldInput runs, field events are eaten without reaching any handler.
  if (dropping_ && watched == w.picField()) return true;
  bool handled = false;
  s_.Guarded([&] { WatchingTheView([&] {
    if (watched == w.picField()) {
      handled = true;
      if (type == QEvent::MouseButtonPress)
        picField_MouseDown(ButtonOf(mouse->button()), shift, x, y);
      else if (type == QEvent::MouseMove)
        picField_MouseMove((mouse->buttons() & Qt::RightButton) ? 2 : ButtonOf(mouse->buttons()), shift, x, y);
      else if (type == QEvent::MouseButtonDblClick)
        picField_DblClick();
    } else if (watched == w.picBattleMessage()) {
      handled = true;
      // On the message window only a release counts as a click, but presses and moves there are
      // still marked handled.
      if (type == QEvent::MouseButtonRelease) s_.CommandInput().picBattleMessage_Click();
    } else if (const std::int16_t row = RowIndexOf(watched)) {
      handled = true;
      if (type == QEvent::MouseButtonPress)
        s_.CommandInput().picBattleCommand_MouseDown(row, ButtonOf(mouse->button()), shift, x, y);
      else if (type == QEvent::MouseMove)
        s_.CommandInput().picBattleCommand_MouseMove(row, ButtonOf(mouse->buttons()), shift, x, y);
    }
  }); });
  // Events on widgets this filter doesn't know go on to QObject's default filter, which returns
  // false.
  return handled || QObject::eventFilter(watched, event);
}

// ---- keys ----

std::int16_t BattleInput::VirtualKey(int qtKey) {
  // Letters and digits keep their Qt codes, which equal the upper-case ASCII codes (Key_A is 65,
  // 'A'), so later comparisons with 'O' or '1' work on them directly.
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
    return static_cast<std::int16_t>(qtKey);
  switch (qtKey) {
    // Shift with a digit of a US main keyboard gives the symbol above it.
    case Qt::Key_ParenRight: return '0';
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_Asterisk: return '8';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyEnter;
    case Qt::Key_Escape: return KeyEscape;
    case Qt::Key_Home: return KeyHome;
    case Qt::Key_Left: return KeyLeftArrow;
    case Qt::Key_Up: return KeyUpArrow;
    case Qt::Key_Right: return KeyRightArrow;
    case Qt::Key_Down: return KeyDownArrow;
    case Qt::Key_Shift: return KeyShift;
    case Qt::Key_Control: return KeyControl;
    case Qt::Key_Alt: return KeyAlt;
    // Space maps to its ASCII code, 32.
    case Qt::Key_Space: return 32;
    case 0: return 0;
    // Any other key still counts as a key (it shows the next message).
    default: return 255;
  }
}

void BattleInput::KeyDown(int key, bool shift, bool ctrl, bool alt) {
  const std::int16_t code = VirtualKey(key);
  // A key Qt reports as 0 is dropped before any handler runs.
  if (code == 0) return;
  WatchingTheView([&] {
    Form_KeyDown(code, static_cast<std::int16_t>((shift ? ShiftBit : 0) | (ctrl ? CtrlBit : 0) | (alt ? AltBit : 0)));
  });
}

bool BattleInput::DisplayAndSpeedKey(std::int16_t KeyCode) {
  frmEngineMain& w = s_.Window();
  // Digit k sets StepInterval to 30·k, ViewWalkInterval to 10·k and the screen timer's interval to
  // 30·k. For example, '3' gives 90, 30 and 90.
  if (KeyCode >= '1' && KeyCode <= '9') {
    const int k = KeyCode - '0';
    StepInterval = static_cast<std::int16_t>(30 * k);
    ViewWalkInterval = static_cast<std::int16_t>(10 * k);
    w.tmrScreen14()->setInterval(30 * k);
    return true;
  }
  // '0' sets both intervals to 0 and the timer to 1, its shortest setting here.
  if (KeyCode == '0') {
    StepInterval = 0;
    ViewWalkInterval = 0;
    w.tmrScreen14()->setInterval(1);
    return true;
  }
  // The speed keys work without a field, but the layer toggles need one.
  if (!s_.HasField()) return false;
  clsGorvBattleField& field = s_.Field();
  bool* layer = nullptr;
  switch (KeyCode) {
    case 'O': layer = &field.DrawObject; break;
    case 'U': layer = &field.DrawUnit; break;
    case 'N': layer = &field.DrawNumber; break;
    case 'P': layer = &field.DrawSubPointer; break;
    case 'S': layer = &field.DrawStop; break;
    default: return false;
  }
  *layer = !*layer;
  PlayClickSound();
  return true;
}

void BattleInput::Form_KeyDown(std::int16_t KeyCode, std::int16_t Shift) {
  frmEngineMain& w = s_.Window();
  // Keys count only while the window's current screen is 14.
  if (w.CurrentScreen() != 14) return;
  // The speed and layer keys need Shift alone. The key still goes on to BattleKey, where any
  // modifier turns the arrows to the view instead of the menu.
  if (Shift == ShiftBit) DisplayAndSpeedKey(KeyCode);
  if (!s_.HasField()) return;
  // This is the highlight before the key, kept so ChooseRecordAndTick can unhighlight it after its
  // tick.
  const std::int16_t previous = s_.MenuActiveCommand;
  if (w.picField()->isEnabled() && s_.Stage().CurrentPage != BattleScreen::Messages)
    BattleKey(KeyCode, Shift, previous);
  // HasField and the page are read again because BattleKey may have run a tick through Enter.
  // ChooseRecordAndTick itself allows for the field being gone after one.
  if (s_.HasField() && w.picField()->isEnabled() && s_.Stage().CurrentPage == BattleScreen::Messages &&
      !w.picBattleMessage()->isHidden())
    s_.CommandInput().picBattleMessage_Click();
}

void BattleInput::StepView(std::int16_t dx, std::int16_t dy) {
  clsGorvBattleField& field = s_.Field();
  // Only the low edge is clamped here, so stepping left from column 0 stays at 0.
  auto x = static_cast<std::int16_t>(field.CenterPosX + dx), y = static_cast<std::int16_t>(field.CenterPosY + dy);
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  field.FieldCenter(x, y, false, true);
  s_.FieldInfo().FieldInfoView(false);
}

void BattleInput::BattleKey(std::int16_t KeyCode, std::int16_t Shift, std::int16_t previous) {
  clsGorvBattleField& field = s_.Field();
  const std::int16_t page = s_.MenuPage;
  // The arrows drive the menu only with no modifier and on a menu page. On the move page that
  // needs a goal cell already set, and on a target page a target cell. Otherwise they step the
  // view one cell.
  const bool menuArrows =
      Shift == 0 && (page == BattleScreen::UnitCommands || page == BattleScreen::DoingMenu ||
                     page == BattleScreen::ItemMenu || (page == BattleScreen::MoveMenu && field.GoX >= 0 && field.GoY >= 0) ||
                     ((page == BattleScreen::DoingTarget || page == BattleScreen::ItemTarget) && field.DoX >= 0 &&
                      field.DoY >= 0));
  switch (KeyCode) {
    case KeyEscape:
    case KeyHome:
      // Escape and Home walk the view, with no delay, to the unit numbered FullChargeUnit as
      // player 1's; they do nothing when that number is below 1.
      if (field.FullChargeUnit >= 1) {
        std::int16_t x = -1, y = -1;
        field.GetUnitPosition(1, field.FullChargeUnit, x, y, false);
        PlayClickSound();
        field.FieldCenterWalk(x, y, 0, false);
        s_.FieldInfo().FieldInfoView(false);
      }
      break;
    case KeyLeftArrow:
    case KeyUpArrow:
      PlayClickSound();
      if (menuArrows)
        s_.CommandInput().BSCommandBack();
      else
        StepView(KeyCode == KeyLeftArrow ? -1 : 0, KeyCode == KeyUpArrow ? -1 : 0);
      break;
    case KeyRightArrow:
    case KeyDownArrow:
      PlayClickSound();
      if (menuArrows)
        s_.CommandInput().BSCommandNext();
      else
        StepView(KeyCode == KeyRightArrow ? 1 : 0, KeyCode == KeyDownArrow ? 1 : 0);
      break;
    case KeyEnter: Enter(Shift, previous); break;
    default: break;
  }
}

void BattleInput::ChooseRecordAndTick(std::int16_t previous) {
  // Presses the highlighted row with the left button as a click would, runs the screen timer's
  // handler once directly, then unhighlights `previous` if the field still exists.
  s_.CommandInput().picBattleCommand_MouseDown(s_.MenuActiveCommand, 1, 0, 0, 0);
  s_.Window().tmrScreen14_Timer();
  if (s_.HasField()) s_.Menu().BSDrawFieldInfoCommand(s_.MenuPage, previous, false, 0);
}

bool BattleInput::CentreMarked(std::int16_t& x, std::int16_t& y, bool move) const {
  const clsGorvBattleField& field = s_.Field();
  x = field.CenterPosX;
  y = field.CenterPosY;
  const clsResBattleField& map = field.File();
  // A centre off the map is never marked.
  if (x < 0 || y < 0 || x >= map.FieldCellsX() || y >= map.FieldCellsY()) return false;
  const std::int16_t mark = map.FieldGraphicTopIndex(x, y);
  // A move goal needs mark 1 and a target needs mark 2 or 4, the same marks picField_MouseDown
  // accepts for a press.
  return move ? mark == 1 : (mark == 2 || mark == 4);
}

void BattleInput::Enter(std::int16_t Shift, std::int16_t previous) {
  clsGorvBattleField& field = s_.Field();
  const std::int16_t page = s_.MenuPage;
  const bool targets = page == BattleScreen::DoingTarget || page == BattleScreen::ItemTarget;
  switch (page) {
    case BattleScreen::UnitCommands:
    case BattleScreen::DoingMenu:
    case BattleScreen::ItemMenu:
      // Only rows from 1 up confirm; 0 and -1 do nothing.
      if (s_.MenuActiveCommand >= 1) ChooseRecordAndTick(previous);
      return;
    case BattleScreen::MoveMenu: {
      // With a goal already set, no modifier and a command page open, Enter presses the
      // highlighted row. Otherwise it tries the view's centre cell as the goal.
      if (field.GoX >= 0 && field.GoY >= 0 && Shift == 0 && s_.OpenCommandPage != 0) {
        if (s_.MenuActiveCommand != -1)
          s_.CommandInput().picBattleCommand_MouseDown(s_.MenuActiveCommand, 1, 0, 0, 0);
        return;
      }
      std::int16_t x = -1, y = -1;
      if (CentreMarked(x, y, true)) {
        field.GoX = x;
        field.GoY = y;
        // Going back through Form_KeyDown with Home recentres the view on the full-charge unit, so
        // it also needs screen 14 and a page other than Messages.
        Form_KeyDown(KeyHome, 0);
      } else {
        PlayErrorSound();
        field.GoX = field.GoY = -1;
      }
      return;
    }
    default: break;
  }
  // Pages that are neither menus nor target pages end here.
  if (!targets) return;
  if (field.DoX >= 0 && field.DoY >= 0 && Shift == 0 && s_.OpenCommandPage != 0) {
    if (s_.MenuActiveCommand != -1) ChooseRecordAndTick(previous);
    return;
  }
  // A target is set only when there is a full-charge unit.
  if (field.FullChargeUnit < 1) return;
  const bool items = page == BattleScreen::ItemTarget;
  std::int16_t x = -1, y = -1;
  if (CentreMarked(x, y, false)) {
    field.DoX = x;
    field.DoY = y;
    field.FieldSetExtentCell(field.FullChargeUnit, s_.ChosenNumber, x, y, items);
    Form_KeyDown(KeyHome, 0);
  } else {
    PlayErrorSound();
    field.DoX = field.DoY = -1;
    // The failed target is passed on as (-1, -1) together with the cleared DoX and DoY.
    field.FieldSetExtentCell(field.FullChargeUnit, s_.ChosenNumber, -1, -1, items);
  }
}

// ---- the mouse on the field ----

void BattleInput::CellUnder(float X, float Y, std::int16_t& x, std::int16_t& y, bool clamp) const {
  const clsGorvBattleField& field = s_.Field();
  // Moves keep the cell unclamped, so the cursor may leave the map. Presses clamp it so
  // FieldGraphicTopIndex reads inside the map: on a stage 10 cells wide, x of -3 becomes 0 and x
  // of 12 becomes 9.
  x = field.GetCursorPositionX(X, Y, 0);
  y = field.GetCursorPositionY(X, Y, 0);
  if (!clamp) return;
  const clsResBattleField& map = field.File();
  // A stage of no cells keeps the pointer on cell (0, 0).
  x = std::clamp<std::int16_t>(x, 0, static_cast<std::int16_t>(std::max(0, map.FieldCellsX() - 1)));
  y = std::clamp<std::int16_t>(y, 0, static_cast<std::int16_t>(std::max(0, map.FieldCellsY() - 1)));
}

void BattleInput::picField_MouseDown(std::int16_t Button, std::int16_t, float X, float Y) {
  if (!s_.HasField() || s_.Stage().CurrentPage == BattleScreen::Messages) return;
  // The flag makes picField_MouseMove skip the move that follows this press.
  s_.FieldMousePressed = true;
  clsGorvBattleField& field = s_.Field();
  std::int16_t x = 0, y = 0;
  CellUnder(X, Y, x, y, true);
  const std::int16_t mark = field.File().FieldGraphicTopIndex(x, y);
  const std::int16_t page = s_.MenuPage;
  if (Button == 1) {
    if (page == BattleScreen::MoveMenu) {
      if (mark == 1) {
        PlayClickSound();
        field.GoX = x;
        field.GoY = y;
      } else {
        PlayErrorSound();
        field.GoX = field.GoY = -1;
      }
    } else if ((page == BattleScreen::DoingTarget || page == BattleScreen::ItemTarget) && field.FullChargeUnit >= 1) {
      const bool items = page == BattleScreen::ItemTarget;
      if (mark == 2 || mark == 4) {
        PlayClickSound();
        field.DoX = x;
        field.DoY = y;
        field.FieldSetExtentCell(field.FullChargeUnit, s_.ChosenNumber, x, y, items);
      } else {
        PlayErrorSound();
        field.DoX = field.DoY = -1;
        field.FieldSetExtentCell(field.FullChargeUnit, s_.ChosenNumber, -1, -1, items);
      }
    }
  } else if (Button == 2) {
    // The right button walks the view to the cell under the pointer at ViewWalkInterval.
    field.FieldCenterWalk(x, y, ViewWalkInterval, false);
    s_.FieldInfo().FieldInfoView(false);
  }
}

void BattleInput::picField_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y) {
  if (!s_.HasField() || s_.Stage().CurrentPage == BattleScreen::Messages) return;
  // The move that follows a press belongs to it.
  if (s_.FieldMousePressed) {
    s_.FieldMousePressed = false;
    return;
  }
  clsGorvBattleField& field = s_.Field();
  // The cursor cell is written straight into the field's CursorPosX and CursorPosY.
  CellUnder(X, Y, field.CursorPosX, field.CursorPosY, false);
  if (Button == 2) picField_MouseDown(Button, Shift, X, Y);
}

void BattleInput::picField_DblClick() {
  if (!s_.HasField()) return;
  clsGorvBattleField& field = s_.Field();
  if (field.FullChargeUnit < 1) return;
  PlayClickSound();
  // The unit number is split into player and slot to find where the unit stands before the view
  // walks there.
  const FieldUnitSlot who = SplitFieldUnitNumber(field.FullChargeUnit);
  std::int16_t x = -1, y = -1;
  field.GetUnitPosition(who.player, who.slot, x, y, false);
  field.FieldCenterWalk(x, y, ViewWalkInterval, false);
  s_.FieldInfo().FieldInfoView(false);
}

}  // namespace gv
