#pragma once
// Where the computer side's unit walks this turn, from the strategy's three
// movement priorities: not at all, to the friend in danger, toward an
// opponent, away from the opponents, toward a base or the own leader, to
// the centre or the edge of the stage, or at random. A far goal is planned
// over the whole field and walked toward as far as this turn's move and
// jump allow; a near one must lie within this turn's reach. The unit then
// faces its goal (or, after fleeing or a random walk, its old cell).
#include <cstdint>

namespace gv {

struct ComputerTurn;

class ComputerMovementChoice {
 public:
  explicit ComputerMovementChoice(ComputerTurn& turn) : t_(turn) {}

  void ChooseAndWalk();

  // Draws of a random cell before the unit gives up moving at random.
  static constexpr int kRandomDraws = 1000;
  // How far the field is marked for a far goal.
  static constexpr std::uint8_t kWholeField = 50;

 private:
  // True when the kind found a cell to walk to.
  bool Kind(std::int16_t kind);
  void MarkReach();
  void MarkField();
  bool FarWalk();
  bool NearTo(std::int16_t target, std::uint8_t range, std::uint8_t straight, std::uint8_t height,
              std::uint8_t notEnemy, std::uint8_t notUs, std::int16_t fixedX = 0, std::int16_t fixedY = 0);
  bool TowardBase(std::int16_t marker);
  bool TowardLeader();
  bool ToCentre();
  bool ToEdge();
  bool AtRandom();

  ComputerTurn& t_;
  std::uint8_t walkMove_ = 0, walkJump_ = 0, approach_ = 0;
};

}  // namespace gv
