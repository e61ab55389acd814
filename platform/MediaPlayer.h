#pragma once
// The media player control of the programs: background music (wave, MP3,
// MIDI) and movies. Setting a file name opens that file; the player reports
// back through its events, always later, from the window system's event
// loop, never inside the call that caused them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace gv {

enum class MediaState : std::int16_t { Stopped = 0, Paused = 1, Running = 2 };

// The error code a player reports for a file whose format it does not know.
constexpr std::int16_t kMediaUnknownFormat = 536;

class MediaPlayer {
 public:
  virtual ~MediaPlayer() = default;
  // Opens the file (OpenComplete or Error follows); empty text stops and
  // closes the current one.
  virtual void SetFileName(const std::string& path) = 0;
  virtual std::string FileName() const = 0;
  // Starts playback of the open file.
  virtual void Run() = 0;
  virtual MediaState CurrentState() const = 0;
  // How many times a file plays; 0 repeats it until it is closed.
  virtual void SetPlayCount(int count) = 0;
  virtual int PlayCount() const = 0;

  // The events. A handler may set another file name or close the player.
  std::function<void()> onOpenComplete;
  std::function<void(MediaState oldState, MediaState newState)> onStateChange;
  std::function<void(std::int16_t code, const std::string& description)> onError;
};

// The window area a movie is shown in; the window layer defines it.
class VideoHost;

class MediaPlayerFactory {
 public:
  virtual ~MediaPlayerFactory() = default;
  // A player for music (no video host) or for movies shown in `video`.
  virtual std::unique_ptr<MediaPlayer> Create(VideoHost* video) = 0;
};

// The installed factory; until a program installs its own, players are
// silent: they keep the file name and report nothing.
MediaPlayerFactory& MediaPlayers();
// Installs `factory` (not owned); nullptr restores the silent one.
void SetMediaPlayers(MediaPlayerFactory* factory);

// Opens `path` in `player`, the file found whatever its letter case, as every
// file a record names is found; empty text closes what is open.
void OpenMediaFile(MediaPlayer& player, const std::string& path);

// True when the file's content is a standard MIDI file (or one wrapped in
// RIFF), whatever its extension.
bool IsMidiFile(const std::string& path);

// The standard MIDI data of a MIDI file: the file itself, or the data chunk
// of one wrapped in RIFF (RMID); empty when it holds none.
std::string StandardMidiData(const std::string& path);

}  // namespace gv
