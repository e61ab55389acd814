#include "platform/qt/FluidMidiPlayer.h"

#include <filesystem>

#include "platform/MediaPlayer.h"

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
  bool ready = false;  // the file is queued on the player

  ~Parts() {
    if (driver) delete_fluid_audio_driver(driver);
    if (player) {
      fluid_player_stop(player);
      delete_fluid_player(player);
    }
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
  }
};

namespace {

// The synthesizer with the sound font and the file queued; the sound font
// takes the most of a second to load.
std::unique_ptr<FluidMidiPlayer::Parts> LoadSynthesizer(const std::string& path) {
  auto parts = std::make_unique<FluidMidiPlayer::Parts>();
  parts->settings = new_fluid_settings();
  if (!parts->settings) return parts;
  parts->synth = new_fluid_synth(parts->settings);
  if (!parts->synth) return parts;
  if (const char* font = SoundFont()) fluid_synth_sfload(parts->synth, font, 1);
  parts->player = new_fluid_player(parts->synth);
  if (!parts->player) return parts;
  parts->ready = fluid_player_add(parts->player, path.c_str()) == FLUID_OK;
  return parts;
}

}  // namespace

FluidMidiPlayer::FluidMidiPlayer(const std::string& path) {
  QuietLog();
  loaded_ = IsMidiFile(path) && fluid_is_midifile(path.c_str());
  // The synthesizer loads beside the caller, so a window need not wait for
  // it; the first play waits for what is left of the load.
  if (loaded_) loading_ = std::async(std::launch::async, LoadSynthesizer, path);
}

FluidMidiPlayer::~FluidMidiPlayer() = default;

FluidMidiPlayer::Parts* FluidMidiPlayer::Synthesizer() {
  if (loading_.valid()) parts_ = loading_.get();
  return parts_ && parts_->ready ? parts_.get() : nullptr;
}

void FluidMidiPlayer::Play(int count) {
  Parts* parts = loaded_ ? Synthesizer() : nullptr;
  if (!parts) return;
  fluid_player_set_loop(parts->player, count <= 0 ? -1 : count);
  fluid_player_play(parts->player);
  // The audio device drives the synthesizer; without one the music is silent.
  if (!parts->driver) parts->driver = new_fluid_audio_driver(parts->settings, parts->synth);
}

void FluidMidiPlayer::Stop() {
  // Never played while it still loads: nothing to stop.
  if (loaded_ && !loading_.valid() && parts_ && parts_->ready) fluid_player_stop(parts_->player);
}

bool FluidMidiPlayer::Finished() const {
  return loaded_ && !loading_.valid() && parts_ && parts_->ready && parts_->driver &&
         fluid_player_get_status(parts_->player) == FLUID_PLAYER_DONE;
}

#else

struct FluidMidiPlayer::Parts {};

// Without the synthesizer MIDI files are accepted and stay silent.
FluidMidiPlayer::FluidMidiPlayer(const std::string& path) {
  std::error_code ec;
  loaded_ = std::filesystem::is_regular_file(path, ec);
}
FluidMidiPlayer::~FluidMidiPlayer() = default;
FluidMidiPlayer::Parts* FluidMidiPlayer::Synthesizer() { return nullptr; }
void FluidMidiPlayer::Play(int) {}
void FluidMidiPlayer::Stop() {}
bool FluidMidiPlayer::Finished() const { return false; }

#endif

}  // namespace gv
