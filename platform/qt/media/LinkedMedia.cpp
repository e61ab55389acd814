#include "platform/qt/media/LinkedMedia.h"

#include "platform/qt/media/QtMediaPlayer.h"
#include "platform/qt/media/QtWavePlayer.h"

namespace gv {

MediaParts LinkedMediaParts() {
  static QtMediaPlayers players;
  // Lives until exit: its audio objects die with the application.
  static QtWavePlayer* waves = new QtWavePlayer;
  return {&players, waves};
}

}  // namespace gv
