/*
 * Draws a single command box of the town window in four layers, in order: the frame under the box,
 * the animated cursor, the command's picture, and its caption. ADVDrawCommand ignores unknown
 * pages and unloaded commands, and runs the painter through Quietly so that a failure stops the
 * drawing where it is. The box is still refreshed after a failure. Animation frames come from the
 * main window's AnimPhase8 (cursor) and AnimPhase4 (icon bob and walk). CloseCommandOf names the
 * close command of each stage-captioned page, and that command gets the close icon and no caption.
 */
#include "player/town/modTownCommandDrawing.h"

#include <string>

#include "common/Functions.h"
#include "common/Quietly.h"
#include "model/clsProjectGorvString.h"
#include "player/shell/frmEngineMain.h"
#include "player/shell/modSceneFlow.h"
#include "player/town/TownWindow.h"
#include "player/town/modTownSaveSlots.h"
#include "resources/clsProjectGorvPlayer.h"
#include "resources/clsResAdventureStage.h"

namespace gv {

namespace {

// The AnimPhase4 step 0 to 3 maps to walk frames 0, 1, 0, 2 and to vertical offsets 0, 1, 0, -1,
// so the picture moves back and forth.
constexpr int kWalkFrame[4] = {0, 1, 0, 2};
constexpr int kBob[4] = {0, 1, 0, -1};

// The picture holders of the town's fixed pictures.
constexpr int kCursor80 = 1, kCursor24 = 2, kCloseIcon = 4, kBackIcon = 5, kNextIcon = 6, kSettleIcon = 7;

// The close command of a page whose captions come from the stage; 0 for none.
int CloseCommandOf(std::int16_t page) {
  switch (page) {
    case 1:
    case 5: return 3;
    case 2:
    case 3: return 4;
    case 7: return 5;
    case 13: return 9;
    case 10: return 17;
    default: return 0;
  }
}

class CommandPainter {
 public:
  CommandPainter(TownWindow& w, TownCommandBox& box, std::int16_t page, int n, bool active)
      : w_(w), box_(box), img_(box.Image()), page_(page), n_(n), active_(active) {
    const frmEngineMain& m = w.Main();
    // Both phases are reduced to 0 to 3 even when negative: -1 gives ((-1 % 4) + 4) % 4 = 3.
    cursorFrame_ = ((m.AnimPhase8 % 4) + 4) % 4;
    motion_ = ((m.AnimPhase4 % 4) + 4) % 4;
  }

  void Draw() {
    Background();
    Cursor();
    Picture();
    Caption();
  }

 private:
  void Blit(int x, int y, int width, int height, PictureBox* source, int sx, int sy) {
    // A missing source draws nothing. Colour 0 of the source is transparent.
    if (source) img_.CopyMasked(source->Image(), sx, sy, width, height, x, y, 0);
  }
  PictureBox* Fixed(int holder) const { return w_.Main().picCmdGr().At(holder); }

  void Background() {
    img_.Fill(0);
    if (PictureBox* frame = w_.Main().picBG().At(2))
      img_.Copy(frame->Image(), box_.x(), box_.y(), box_.width(), box_.height(), 0, 0);
  }

  void Cursor24(int y = 0) { Blit(0, y, 24, 24, Fixed(kCursor24), 24 * cursorFrame_, 0); }
  void Cursor80() { Blit(0, 0, 80, 80, Fixed(kCursor80), 80 * cursorFrame_, 0); }

  void Cursor() {
    if (!active_) return;
    switch (page_) {
      case 10:
      case 13:
        // On the organisation and class pages the close command gets the small cursor, and every
        // other command gets the 80 x 80 cursor around its walking picture.
        if (n_ == CloseCommandOf(page_))
          Cursor24();
        else
          Cursor80();
        break;
      // The slot page draws its cursor in Picture, after the slot's plate, so that the plate does
      // not cover it.
      case 61: break;  // with the slot's picture
      default: Cursor24(); break;
    }
  }

  void OwnIcon() { Blit(0, active_ ? kBob[motion_] : 0, 24, 24, w_.picCmdGraphic(n_), 0, 0); }
  void FixedIcon(int holder) { Blit(0, 0, 24, 24, Fixed(holder), active_ ? 24 * motion_ : 0, 0); }
  void Walk() { Blit(8, 8, 64, 64, w_.picCmdGraphic(n_), active_ ? 64 * kWalkFrame[motion_] : 0, 0); }

  void Picture() {
    switch (page_) {
      case 0: OwnIcon(); break;
      case 1:
      case 2:
      case 3:
      case 5:
      case 7:
        // On these pages every command from the close number on gets the close icon. For the
        // buy-kind page that means command 4 and any after it.
        if (n_ >= CloseCommandOf(page_))
          FixedIcon(kCloseIcon);
        else
          OwnIcon();
        break;
      case 10:
      case 13:
        if (n_ == CloseCommandOf(page_))
          FixedIcon(kCloseIcon);
        else
          Walk();
        break;
      case 11:
        if (n_ == 1)
          Blit(0, 0, 24, 24, w_.picCmdGraphic(1), active_ ? 24 * motion_ : 0, 0);
        else if (n_ <= 9)
          OwnIcon();
        else if (n_ == 10)
          FixedIcon(kCloseIcon);
        break;
      case 12:
        if (n_ <= 20)
          OwnIcon();
        else
          FixedIcon(n_ == 21 ? kBackIcon : n_ == 22 ? kNextIcon : kCloseIcon);
        break;
      case 16:
        if (n_ <= 8)
          OwnIcon();
        else
          FixedIcon(kCloseIcon);
        break;
      case 41:
        if (n_ <= 8)
          OwnIcon();
        else
          FixedIcon(n_ == 9 ? kSettleIcon : kCloseIcon);
        break;
      case 42:
        if (n_ <= 8) {
          OwnIcon();
        } else {
          const int icons[] = {kBackIcon, kNextIcon, kSettleIcon, kCloseIcon};
          // Commands 9 to 12 map to back, next, settle and close through icons[n - 9]. Commands
          // past 12 get no picture.
          if (n_ <= 12) FixedIcon(icons[n_ - 9]);
        }
        break;
      case 61:
        if (n_ == 5) {
          if (active_) Cursor24();
          FixedIcon(kCloseIcon);
        } else {
          // A slot's 288 x 80 plate fills the whole box before the cursor and the save symbol go
          // over it.
          Blit(0, 0, 288, 80, w_.picCmdGraphic(n_), 0, 0);
          if (active_) Cursor24(2);
          // The save symbol stays in place; its window on the sheet bobs.
          Blit(0, 2, 24, 24, w_.Main().picSymbols(), 120, 48 + (active_ ? kBob[motion_] : 0));
        }
        break;
      default: break;
    }
  }

  std::string CaptionText() const {
    // On pages without a close command this compares against 0, so no captioned command is
    // affected.
    if (n_ == CloseCommandOf(page_)) return {};
    switch (page_) {
      case 0: {
        const clsProjectGorvString& t = w_.Terms();
        const std::string names[] = {t.ASCommandNameOrganize(), t.ASCommandNameShop(), t.ASCommandNameData(),
                                     t.ASCommandNameGoto()};
        // Main-page commands 1 to 4 are organise, shop, data and go, with their fixed-width
        // padding trimmed.
        return n_ >= 1 && n_ <= 4 ? TrimFixedString(names[n_ - 1]) : std::string();
      }
      case 1:
      case 2:
      case 3:
      case 5:
      case 7:
      case 13: return n_ >= 1 && n_ <= 20 ? w_.Stage().CommandTitle(static_cast<std::int16_t>(n_)) : std::string();
      case 10:
        // Organisation commands 1 to 16 are captioned with the names of the party's units 1 to 16.
        return n_ >= 1 && n_ <= 16 ? w_.Party().ResUnit(static_cast<std::int16_t>(n_)).UnitName() : std::string();
      default: return {};
    }
  }

  void Caption() {
    const TextColors colors = active_ ? w_.UnitActive() : w_.UnitNormal();
    if (page_ == 61) {
      // Slot texts come from the save-slot drawing, and slot close command 5 has no text.
      if (n_ != 5) DrawSaveSlotTexts(w_, box_, n_, active_);
      return;
    }
    const std::string text = CaptionText();
    if (text.empty()) return;
    TextRun run;
    run.colors = colors;
    run.style = TextStyle::Outline;
    box_.SetFontBold(false);
    if (page_ == 10 || page_ == 13) {
      box_.SetFontSize(9);
      run.limit = 6;
      run.x0 = CentredLeft(box_.width(), 13, CharacterCount(text));
      run.y = box_.height() - 13;
    } else {
      box_.SetFontSize(12);
      run.limit = 16;
      run.pitch = 18;
      // 12-point text with an 18-pixel pitch, vertically centred, starting just right of the
      // 24-pixel icon.
      run.x0 = page_ == 0 ? 24 : 26;
      run.y = (box_.height() - 18) / 2;
    }
    PrintCharacters(box_, text, run);
  }

  TownWindow& w_;
  TownCommandBox& box_;
  TrueColorImage& img_;
  std::int16_t page_;
  int n_;
  bool active_;
  int cursorFrame_ = 0;
  int motion_ = 0;
};

}  // namespace

bool IsTownPage(std::int16_t aPage) {
  switch (aPage) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 5:
    case 7:
    case 10:
    case 11:
    case 12:
    case 13:
    case 16:
    case 41:
    case 42:
    case 61: return true;
    default: return false;
  }
}

void ADVDrawCommand(TownWindow& w, std::int16_t aPage, std::int16_t aCommandNumber, bool aActive, std::int32_t) {
  if (!IsTownPage(aPage)) return;
  TownCommandBox* box = w.picCmd(aCommandNumber);
  if (!box) return;
  // The command stays drawn as far as it got.
  Quietly([&] { CommandPainter(w, *box, aPage, aCommandNumber, aActive).Draw(); });
  box->Refresh();
}

}  // namespace gv
