/*
 * Waves returns the installed player or a function-local silent one whose Play does nothing;
 * SetWaves only stores the pointer.
 */
#include "platform/WavePlayer.h"

namespace gv {
namespace {

class SilentWavePlayer : public WavePlayer {
 public:
  void Play(const std::string&, int) override {}
};

WavePlayer* g_player = nullptr;

}  // namespace

WavePlayer& Waves() {
  static SilentWavePlayer silent;
  return g_player ? *g_player : silent;
}

void SetWaves(WavePlayer* player) { g_player = player; }

}  // namespace gv
