#pragma once
// One unit's action carried out on the battle field, from first to last:
// the action read from the unit, its costs, the turn toward the target, the
// swing or casting pose with its effect, the reach check, the display
// effect, the units struck, and on each of them, nearest first, the target
// effect, the defence, the force type's rules and the result text; last the
// experience. An action that cannot be paid for or does not reach ends
// silently, keeping what was done before.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/ActionDisplay.h"
#include "battle/ActionResults.h"
#include "battle/BattleFieldHost.h"
#include "battle/DamageRules.h"
#include "platform/PictureCanvas.h"

namespace gv {

class clsGorvBattleField;

class ActionResolution {
 public:
  // Effects are placed on the 480-pixel-wide view, centred on the screen
  // line 176, raised 16 pixels per height level of the cell they play on.
  static constexpr std::int32_t kViewWidth = 480, kEffectLine = 176, kLevelPixels = 16;
  // Targets farther than this from the user (in steps along x and y) are
  // never resolved.
  static constexpr std::int16_t kFarthestTarget = 20;

  ActionResolution(clsGorvBattleField& field, BattleFieldHost& host, ActionDisplay& display);

  // The whole action of unit `aUnitFNumber16`; the flags tell which effect
  // slots (0 user, 1 display, 2 target) the caller loaded. The effect
  // picture box receives each effect's frame strip; the back-up picture box
  // keeps what effects and texts draw over. Effect files are looked up in
  // aFolder.
  void Run(std::int16_t aUnitFNumber16, bool aUserFxEnabled, bool aDisplayFxEnabled, bool aTargetFxEnabled,
           PictureCanvas& aPicEffect, PictureCanvas& aPicBackUp, const std::string& aFolder);

 private:
  // What the action is, read once from the unit at the start.
  struct ActionRecord {
    bool isItem = false;
    std::int16_t number = 0;
    std::int16_t targetX = 0, targetY = 0;
    std::uint8_t forceType = 0, forceLevel = 0, notUs = 0, notEnemy = 0, costHP = 0, costMP = 0, range = 0;
    std::int16_t straight = 0;
    std::uint8_t through = 0, height = 0, defenseType = 0;
  };
  // A unit struck, by its field unit number (0 once resolved), and its cell.
  struct Target {
    std::int16_t number, x, y;
  };
  // The frame strip last put in the effect picture box.
  struct EffectGeometry {
    std::int16_t width = 0, height = 0, frames = 0;
    std::int32_t interval = 0;
    std::int16_t times = 0;
  };

  void ReadAction();
  bool PayCosts();
  void TurnToTarget();
  void SwingOrCast(bool aUserFxEnabled, const std::string& aFolder);
  // Loads the weapon kind's swing effect for the unit's facing into slot 0.
  void LoadSwingEffect(std::int16_t kind, const std::string& aFolder);
  bool Reaches();
  // Puts slot k's strip into the effect picture box and notes its geometry.
  void LoadEffect(std::int16_t k);
  void ShowEffect(std::int16_t k);
  EffectPlay PlayAt(std::int16_t height, const std::string& sound) const;
  void CollectTargets();
  void ResolveTargets(bool aTargetFxEnabled);
  void ResolveTarget(const Target& target, bool aTargetFxEnabled);
  void Finish();

  clsGorvBattleField& field_;
  BattleFieldHost& host_;
  ActionDisplay& display_;
  DamageRules rules_;
  ActionResults results_;

  std::int16_t user_ = 0;
  PictureCanvas* picEffect_ = nullptr;
  PictureCanvas* picBackUp_ = nullptr;
  ActionRecord action_;
  std::int16_t chosenX_ = 0, chosenY_ = 0;
  std::int16_t userX_ = -1, userY_ = -1, userHeight_ = 0;
  EffectGeometry geometry_;
  std::vector<Target> targets_;
  // Left by the force type's rules; replaced, never cleared, target by target.
  std::string resultText_;
};

}  // namespace gv
