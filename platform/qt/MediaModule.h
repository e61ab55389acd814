#pragma once
// The programs' sound and movie players live in a module of their own
// (libgvmedia.so beside the program), loaded when the first sound, tune or
// movie is asked for: the window-system media framework and the audio
// libraries it brings along then cost no program's start. Without the
// module the programs are silent and show no movies.
#include "platform/MediaPlayer.h"
#include "platform/WavePlayer.h"

namespace gv {

// What the media module gives: its player factory and its wave player, both
// living until the program ends.
struct MediaParts {
  MediaPlayerFactory* players = nullptr;
  WavePlayer* waves = nullptr;
};

// The module's file name, and the name of the function that fills in its
// parts.
inline constexpr const char* kMediaModuleFile = "libgvmedia.so";
inline constexpr const char* kMediaModuleEntry = "gv_media_parts";
using MediaModuleEntry = void (*)(MediaParts* parts);

// Where the parts come from: by default the module beside the program;
// a program that links the players itself (the tests) names its own.
// Asked once, at the next use.
using MediaPartsSource = MediaParts (*)();
void SetMediaPartsSource(MediaPartsSource source);

// Players and waves that load the parts at their first use and pass every
// call on to them; silent when there are none.
MediaPlayerFactory& ModuleMediaPlayers();
WavePlayer& ModuleWaves();

// Installs ModuleMediaPlayers() for the program's lifetime.
void InstallQtMediaPlayers();

}  // namespace gv
