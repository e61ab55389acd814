#pragma once
// What the force types of an action share on each target: the target as the
// blocks see it, the arithmetic of the battle (16-bit values, 32-bit
// products, division toward zero, fractions rounded half to even, a fresh
// single-precision random fraction at each use), and the tables that pair
// each status, element and stat with the values it changes and the word it
// is shown by.
#include <cstdint>
#include <string>

#include "model/clsProjectGorvString.h"
#include "resources/clsProjectGorvPlayer.h"
#include "resources/clsResUnit.h"

namespace gv {

// One target of an action after its defence is known.
struct ForceTarget {
  std::int16_t user = 0, target = 0;  // field unit numbers
  std::uint8_t forceType = 0, forceLevel = 0;
  std::int16_t E = 0, P = 0;  // the target's evasion and protection for this action
  bool alive = true;          // the target is not knocked out
};

// --- Arithmetic.
// A fresh random fraction R, 0 <= R < 1, in single precision.
float DrawR();
// round(value x R): the product in single precision, rounded once.
std::int16_t RollHit(std::int32_t value);
// (a x b) \ c with the product in 32 bits, stored in 16 bits (6 when it does not fit).
std::int16_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c);
// The value held to the 16-bit range: where a result may grow past it
// (a strong element, a large force level), it saturates instead of failing
// half way through an action.
std::int16_t Saturate16(std::int64_t v);
// round(q x qWeight + power x powerWeight) in double precision, with
// q = ((hit - E) x power) \ 200: the base amount of most force types.
std::int16_t WeightedAmount(std::int16_t hit, std::int16_t E, std::int16_t power, double qWeight, double powerWeight);
// amount = (factor x amount) \ divisor, held to 16 bits; an amount below 1
// becomes `floor`.
std::int16_t ScaleByElements(std::int16_t factor, std::int16_t amount, std::int16_t divisor, std::int16_t floor);
// The word, a sign and the amount in decimal digits: "HP-25", "MP+3".
std::string AmountText(const std::string& word, char sign, std::int16_t amount);

// --- Tables.
using TermOf = std::string (clsProjectGorvString::*)() const;
using ChangeOf = void (clsResUnit::*)(std::int16_t);
using ValueOf = std::int16_t (clsResUnit::*)() const;
using StatusOf = std::int16_t (clsProjectGorvPlayer::*)(std::int16_t) const;
using SetStatusOf = void (clsProjectGorvPlayer::*)(std::int16_t, std::int16_t);

// A quantity of the unit that an action lowers or raises.
struct ChangeRow {
  ChangeOf change;  // adds to the running change, held to its bounds
  ValueOf now;      // its current value (elements only; else nullptr)
  TermOf term;
};
// Poison, sleep, paralysis and confusion: index 0 to 3.
struct StatusRow {
  StatusOf count;
  SetStatusOf setCount;
  ValueOf resist;
  TermOf term;
};

// Fire, water, earth, wind: index 0 to 3 (codes 51 to 54 and 151 to 154).
const ChangeRow& ElementRow(int index);
// Reaction speed (codes 62 and 162).
const ChangeRow& SpeedRow();
// Weapon hit, magic hit, weapon power, magic power, weapon evasion, magic
// evasion, weapon protection, magic protection: index 0 to 7 (codes 71 to
// 78 and 171 to 178).
const ChangeRow& StatRow(int index);
const StatusRow& StatusTableRow(int index);

}  // namespace gv
