#pragma once
// Keys and the mouse on the battle screen. Shift with O, U, N, P or S
// switches a layer of the field's drawing, Shift with a digit the battle's
// speed. The arrows move the menu's highlight or the view, Home and Esc
// bring the view back to the acting unit, Enter chooses the highlighted
// command or the cell under the view's centre. On the field a left click
// chooses the move or action target among the marked cells, a right click
// (or a right drag) walks the view there, and a double click walks it back
// to the acting unit.
// Before the battle any key or a click on the message window shows the next
// message.
#include <QObject>
#include <cstdint>

namespace gv {

class BattleScreen;
class PictureBox;

class BattleInput : public QObject {
  Q_OBJECT

 public:
  explicit BattleInput(BattleScreen& screen);

  // Virtual-key codes of the keys the screen knows.
  enum Key : std::int16_t {
    KeyEnter = 13, KeyShift = 16, KeyControl = 17, KeyAlt = 18, KeyEscape = 27, KeyHome = 36, KeyLeftArrow = 37,
    KeyUpArrow = 38, KeyRightArrow = 39, KeyDownArrow = 40
  };
  // Shift bits: 1 Shift, 2 Ctrl, 4 Alt.
  static constexpr std::int16_t ShiftBit = 1, CtrlBit = 2, AltBit = 4;

  // A key from the window: Qt's key code and the modifiers held.
  void KeyDown(int key, bool shift, bool ctrl, bool alt);
  // The key by its virtual-key code.
  void Form_KeyDown(std::int16_t KeyCode, std::int16_t Shift);
  void picField_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
  void picField_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
  void picField_DblClick();

  // Qt's key code as a virtual-key code; 0 for no key at all. The window
  // turns a key of the digit row into its digit by the key's place; where
  // the window system tells no place, the symbols Shift gives on a US
  // keyboard count as their digits.
  static std::int16_t VirtualKey(int qtKey);

  // Gives a command row its mouse handlers.
  void Watch(PictureBox& row);

  // Runs `f`; when it moved the view, the presses and moves on the field
  // that came in meanwhile are dropped: they were aimed at cells of the view
  // before, and the first click after the view stops is the one taken.
  template <typename F>
  void WatchingTheView(F&& f) {
    const ViewCentre before = Centre();
    f();
    if (Centre() != before) DropFieldInput();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct ViewCentre {
    std::int16_t x = -1, y = -1;
    bool operator!=(const ViewCentre& o) const { return x != o.x || y != o.y; }
  };
  ViewCentre Centre() const;
  void DropFieldInput();
  bool DisplayAndSpeedKey(std::int16_t KeyCode);
  void BattleKey(std::int16_t KeyCode, std::int16_t Shift, std::int16_t previous);
  void Enter(std::int16_t Shift, std::int16_t previous);
  // The view's centre cell when it lies on the field and carries one of the marks.
  bool CentreMarked(std::int16_t& x, std::int16_t& y, bool move) const;
  // A cell of the field under a pointer position, brought into the field.
  void CellUnder(float X, float Y, std::int16_t& x, std::int16_t& y, bool clamp) const;
  void ChooseRecordAndTick(std::int16_t previous);
  void StepView(std::int16_t dx, std::int16_t dy);

  BattleScreen& s_;
  bool dropping_ = false;
};

}  // namespace gv
