/*
 * Confusion costs two separate random draws, the move's first, each compared with ten per cent per
 * point.
 */
#include "battle/ConfusionDraw.h"

#include "platform/Random.h"

namespace gv {
namespace {

bool Lost(std::int16_t confusion) {
  return static_cast<float>(Rnd()) * 100.0F < static_cast<float>(confusion * 10);
}

}  // namespace

ConfusionLoss DrawConfusion(std::int16_t confusion) {
  ConfusionLoss loss;
  if (confusion <= 0) return loss;
  loss.move = Lost(confusion);
  loss.action = Lost(confusion);
  return loss;
}

}  // namespace gv
