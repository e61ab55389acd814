#include "platform/qt/FluidMidiPlayer.h"

#include <filesystem>

#ifdef GV_HAVE_FLUIDSYNTH
#include <fluidsynth.h>
#endif

namespace gv {

#ifdef GV_HAVE_FLUIDSYNTH

namespace {

const char* SoundFont() {
  static const char* const kFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                                       "/usr/share/soundfonts/default.sf2"};
  std::error_code ec;
  for (const char* f : kFonts)
    if (std::filesystem::is_regular_file(f, ec)) return f;
  return nullptr;
}

// The synthesizer's complaints (no audio device) are no concern of the player's.
void QuietLog() {
  static bool done = [] {
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) fluid_set_log_function(level, nullptr, nullptr);
    return true;
  }();
  (void)done;
}

}  // namespace

struct FluidMidiPlayer::Parts {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fluid_player_t* player = nullptr;
  fluid_audio_driver_t* driver = nullptr;
};

FluidMidiPlayer::FluidMidiPlayer(const std::string& path) {
  QuietLog();
  parts_ = new Parts;
  parts_->settings = new_fluid_settings();
  if (!parts_->settings) return;
  parts_->synth = new_fluid_synth(parts_->settings);
  if (!parts_->synth) return;
  if (const char* font = SoundFont()) fluid_synth_sfload(parts_->synth, font, 1);
  parts_->player = new_fluid_player(parts_->synth);
  if (!parts_->player) return;
  loaded_ = fluid_is_midifile(path.c_str()) && fluid_player_add(parts_->player, path.c_str()) == FLUID_OK;
}

FluidMidiPlayer::~FluidMidiPlayer() {
  if (!parts_) return;
  if (parts_->driver) delete_fluid_audio_driver(parts_->driver);
  if (parts_->player) {
    fluid_player_stop(parts_->player);
    delete_fluid_player(parts_->player);
  }
  if (parts_->synth) delete_fluid_synth(parts_->synth);
  if (parts_->settings) delete_fluid_settings(parts_->settings);
  delete parts_;
}

void FluidMidiPlayer::Play(int count) {
  if (!loaded_) return;
  fluid_player_set_loop(parts_->player, count <= 0 ? -1 : count);
  fluid_player_play(parts_->player);
  // The audio device drives the synthesizer; without one the music is silent.
  if (!parts_->driver) parts_->driver = new_fluid_audio_driver(parts_->settings, parts_->synth);
}

void FluidMidiPlayer::Stop() {
  if (loaded_) fluid_player_stop(parts_->player);
}

bool FluidMidiPlayer::Finished() const {
  return loaded_ && parts_->driver && fluid_player_get_status(parts_->player) == FLUID_PLAYER_DONE;
}

#else

struct FluidMidiPlayer::Parts {};

// Without the synthesizer MIDI files are accepted and stay silent.
FluidMidiPlayer::FluidMidiPlayer(const std::string& path) {
  std::error_code ec;
  loaded_ = std::filesystem::is_regular_file(path, ec);
}
FluidMidiPlayer::~FluidMidiPlayer() = default;
void FluidMidiPlayer::Play(int) {}
void FluidMidiPlayer::Stop() {}
bool FluidMidiPlayer::Finished() const { return false; }

#endif

}  // namespace gv
