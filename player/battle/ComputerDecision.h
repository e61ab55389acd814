#pragma once
// One turn of a unit the player does not command: an enemy, or a guest of
// the party. Confusion may take the walk or the action; the unit (or the
// friend within reach) with the lowest life share at or below the member's
// danger percentage picks which of its three strategies is read (normal,
// own danger, friend in danger; the project's default when that file is
// missing); then an action phase (walking into reach first when needed), a
// movement phase and a second action phase from where the unit stands run
// in the strategy's order. A chosen action is handed to the action
// procedures, to run at once or after its delay. The field's marks are
// cleared at every exit.
#include <cstdint>
#include <string>

namespace gv {

class BattleScreen;
class BattleFieldHost;
class ComputerTurnActions;
class clsGorvBattleField;
struct ComputerTurn;

class ComputerDecision {
 public:
  explicit ComputerDecision(BattleScreen& screen) : s_(screen) {}

  // The screen's battle, window and action procedures.
  void StrategySelect(std::int16_t aUnitFNumber16);
  // Any field whose host gives the parties and the project; strategies are
  // read from `folder`.
  static void StrategySelect(clsGorvBattleField& field, BattleFieldHost& host, ComputerTurnActions& actions,
                             const std::string& folder, std::int16_t aUnitFNumber16);

  static constexpr const char* kNoDefaultStrategy = "표준 전략이 지정되어 있지 않습니다.";
  static constexpr const char* kDefaultStrategyMissing = "지정되어 있는 표준 전략이 존재하지 않습니다.";

 private:
  static void ScanDanger(ComputerTurn& t);
  // The strategy file for this turn; empty, after the failure message, when
  // there is none to read.
  static std::string StrategyPath(ComputerTurn& t, BattleFieldHost& host, ComputerTurnActions& actions,
                                  const std::string& folder);
  static std::int16_t HandOver(ComputerTurn& t, ComputerTurnActions& actions);

  BattleScreen& s_;
};

}  // namespace gv
