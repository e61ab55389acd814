#include "platform/qt/media/FluidMidiPlayer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

#include "platform/MediaPlayer.h"

#ifdef GV_HAVE_FLUIDSYNTH
#include <dlfcn.h>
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

// The synthesizer's library, opened on the thread that loads the first
// tune; nothing when it cannot be opened.
struct FluidLibrary {
  decltype(&new_fluid_settings) newSettings;
  decltype(&delete_fluid_settings) deleteSettings;
  decltype(&new_fluid_synth) newSynth;
  decltype(&delete_fluid_synth) deleteSynth;
  decltype(&fluid_synth_sfload) sfload;
  decltype(&new_fluid_player) newPlayer;
  decltype(&delete_fluid_player) deletePlayer;
  decltype(&fluid_player_add_mem) addMem;
  decltype(&fluid_player_play) play;
  decltype(&fluid_player_stop) stop;
  decltype(&fluid_player_set_loop) setLoop;
  decltype(&fluid_player_get_status) status;
  decltype(&new_fluid_audio_driver) newDriver;
  decltype(&delete_fluid_audio_driver) deleteDriver;
  decltype(&fluid_synth_write_s16) writeS16;
  decltype(&fluid_set_log_function) setLog;
};

const FluidLibrary* Fluid() {
  static const FluidLibrary* const library = []() -> const FluidLibrary* {
    void* handle = ::dlopen(GV_FLUIDSYNTH_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    static FluidLibrary f{};
    bool found = true;
    auto load = [&](auto& function, const char* name) {
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(::dlsym(handle, name));
      found = found && function;
    };
    load(f.newSettings, "new_fluid_settings");
    load(f.deleteSettings, "delete_fluid_settings");
    load(f.newSynth, "new_fluid_synth");
    load(f.deleteSynth, "delete_fluid_synth");
    load(f.sfload, "fluid_synth_sfload");
    load(f.newPlayer, "new_fluid_player");
    load(f.deletePlayer, "delete_fluid_player");
    load(f.addMem, "fluid_player_add_mem");
    load(f.play, "fluid_player_play");
    load(f.stop, "fluid_player_stop");
    load(f.setLoop, "fluid_player_set_loop");
    load(f.status, "fluid_player_get_status");
    load(f.newDriver, "new_fluid_audio_driver");
    load(f.deleteDriver, "delete_fluid_audio_driver");
    load(f.writeS16, "fluid_synth_write_s16");
    load(f.setLog, "fluid_set_log_function");
    if (!found) return nullptr;
    // The synthesizer's complaints (no audio device) are no concern of the player's.
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) f.setLog(level, nullptr, nullptr);
    return &f;
  }();
  return library;
}

}  // namespace

struct FluidMidiPlayer::Parts {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fluid_player_t* player = nullptr;
  std::atomic<fluid_audio_driver_t*> driver{nullptr};  // set by its opening
  bool ready = false;  // the file is queued on the player
  // The audio device's opening, beside the thread that plays; guarded by
  // `mutex`.
  std::mutex mutex;
  std::condition_variable changed;
  bool opening = false;
  bool closing = false;  // the tune's player has gone

  ~Parts() {
    const FluidLibrary* f = Fluid();
    if (!f) return;  // nothing was made
    if (fluid_audio_driver_t* d = driver.load()) f->deleteDriver(d);
    if (player) {
      f->stop(player);
      f->deletePlayer(player);
    }
    if (synth) f->deleteSynth(synth);
    if (settings) f->deleteSettings(settings);
  }
};

namespace {

// The synthesizer with the sound font and the file queued; the sound font
// takes the most of a second to load.
// The synthesizer is given the standard MIDI data itself, so that a tune
// wrapped in RIFF plays as any other.
std::unique_ptr<FluidMidiPlayer::Parts> LoadSynthesizer(const std::string& data) {
  auto parts = std::make_unique<FluidMidiPlayer::Parts>();
  const FluidLibrary* f = Fluid();
  if (!f) return parts;
  parts->settings = f->newSettings();
  if (!parts->settings) return parts;
  parts->synth = f->newSynth(parts->settings);
  if (!parts->synth) return parts;
  if (const char* font = SoundFont()) f->sfload(parts->synth, font, 1);
  parts->player = f->newPlayer(parts->synth);
  if (!parts->player) return parts;
  parts->ready = f->addMem(parts->player, data.data(), data.size()) == FLUID_OK;
  return parts;
}

// The audio device drives the synthesizer. It is opened beside the thread
// that plays: the audio server may hold an opening for long (one stopped
// still answers nobody), and a window must not wait for it. An opening
// that fails is tried again now and then, so that the tune is heard once
// such a server goes on; until then it stands at its start.
constexpr auto kOpeningAgain = std::chrono::seconds(2);

void OpenDevice(const std::shared_ptr<FluidMidiPlayer::Parts>& parts) {
  {
    const std::lock_guard<std::mutex> lock(parts->mutex);
    if (parts->opening || parts->driver.load()) return;
    parts->opening = true;
  }
  // Holds the parts while it opens: whoever lets go of them last closes them.
  std::thread([parts] {
    const FluidLibrary* f = Fluid();
    for (;;) {
      fluid_audio_driver_t* driver = f->newDriver(parts->settings, parts->synth);
      std::unique_lock<std::mutex> lock(parts->mutex);
      if (driver) {
        parts->driver = driver;
        break;
      }
      if (parts->changed.wait_for(lock, kOpeningAgain, [&] { return parts->closing; })) break;
    }
    const std::lock_guard<std::mutex> lock(parts->mutex);
    parts->opening = false;
  }).detach();
}

}  // namespace

FluidMidiPlayer::FluidMidiPlayer(const std::string& path) {
  std::string data = StandardMidiData(path);
  loaded_ = !data.empty();
  // The synthesizer (its library too) loads beside the caller, so a window
  // need not wait for it; the first play waits for what is left of the load.
  if (loaded_) loading_ = std::async(std::launch::async, LoadSynthesizer, std::move(data));
}

FluidMidiPlayer::~FluidMidiPlayer() {
  if (!parts_) return;
  {
    const std::lock_guard<std::mutex> lock(parts_->mutex);
    parts_->closing = true;
  }
  parts_->changed.notify_all();
  // Closing the device may wait for the audio server too: done beside the
  // caller.
  if (parts_->driver.load()) std::thread([parts = std::move(parts_)]() mutable { parts.reset(); }).detach();
}

bool FluidMidiPlayer::Available() { return Fluid() != nullptr; }

FluidMidiPlayer::Parts* FluidMidiPlayer::Synthesizer() {
  if (loading_.valid()) {
    if (loading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    parts_ = loading_.get();
  }
  return parts_ && parts_->ready ? parts_.get() : nullptr;
}

void FluidMidiPlayer::Start(Parts& parts, int count) {
  const FluidLibrary* f = Fluid();
  f->setLoop(parts.player, count <= 0 ? -1 : count);
  f->play(parts.player);
  // Without a device the music is silent.
  OpenDevice(parts_);
}

void FluidMidiPlayer::Play(int count) {
  if (!loaded_) return;
  if (Parts* parts = Synthesizer()) {
    Start(*parts, count);
    return;
  }
  // Still loading: the window that asked goes on, and Update starts it.
  if (loading_.valid()) {
    playPending_ = true;
    pendingCount_ = count;
  }
}

void FluidMidiPlayer::Update() {
  if (!playPending_) return;
  if (Parts* parts = Synthesizer()) {
    playPending_ = false;
    Start(*parts, pendingCount_);
  } else if (!loading_.valid()) {
    playPending_ = false;  // the load failed: nothing will play
  }
}

void FluidMidiPlayer::Stop() {
  playPending_ = false;
  // Never played while it still loads: nothing to stop.
  if (loaded_ && !loading_.valid() && parts_ && parts_->ready) Fluid()->stop(parts_->player);
}

bool FluidMidiPlayer::Playing() const {
  return loaded_ && !loading_.valid() && parts_ && parts_->ready &&
         Fluid()->status(parts_->player) == FLUID_PLAYER_PLAYING;
}

bool FluidMidiPlayer::Refused() {
  return loaded_ && !loading_.valid() && !Synthesizer() && Available();
}

int FluidMidiPlayer::RenderWithoutDevice(int frames) {
  Parts* parts = Synthesizer();
  if (!parts || frames <= 0) return 0;
  std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * 2);
  Fluid()->writeS16(parts->synth, frames, samples.data(), 0, 2, samples.data(), 1, 2);
  int loudest = 0;
  for (std::int16_t s : samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
  return loudest;
}

bool FluidMidiPlayer::Finished() const {
  return loaded_ && !loading_.valid() && parts_ && parts_->ready && parts_->driver.load() &&
         Fluid()->status(parts_->player) == FLUID_PLAYER_DONE;
}

#else

struct FluidMidiPlayer::Parts {};

// Without the synthesizer MIDI files are accepted and stay silent.
FluidMidiPlayer::FluidMidiPlayer(const std::string& path) {
  std::error_code ec;
  loaded_ = std::filesystem::is_regular_file(path, ec);
}
FluidMidiPlayer::~FluidMidiPlayer() = default;
bool FluidMidiPlayer::Available() { return false; }
FluidMidiPlayer::Parts* FluidMidiPlayer::Synthesizer() { return nullptr; }
void FluidMidiPlayer::Start(Parts&, int) {}
void FluidMidiPlayer::Play(int) {}
void FluidMidiPlayer::Stop() {}
void FluidMidiPlayer::Update() {}
bool FluidMidiPlayer::Playing() const { return false; }
bool FluidMidiPlayer::Refused() { return false; }
int FluidMidiPlayer::RenderWithoutDevice(int) { return 0; }
bool FluidMidiPlayer::Finished() const { return false; }

#endif

}  // namespace gv
