#pragma once
// Silent media players for tests: each remembers the files it was given and
// how often it was started, and the test reports the events a real player
// would (file open, stopped, error) when it wants them.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/MediaPlayer.h"

namespace gv {

class RecordingMediaPlayers;

class RecordingMediaPlayer : public MediaPlayer {
 public:
  RecordingMediaPlayer(RecordingMediaPlayers* owner, VideoHost* video) : owner_(owner), video_(video) {}
  ~RecordingMediaPlayer() override;

  void SetFileName(const std::string& path) override {
    files.push_back(path);
    existed.push_back(!path.empty() && std::filesystem::is_regular_file(path));
    file_ = path;
    state_ = MediaState::Stopped;
  }
  std::string FileName() const override { return file_; }
  void Run() override {
    ++runs;
    if (!file_.empty()) state_ = MediaState::Running;
  }
  MediaState CurrentState() const override { return state_; }
  void SetPlayCount(int count) override { count_ = count; }
  int PlayCount() const override { return count_; }

  // What a real player reports from its event loop.
  void ReportOpen() {
    if (onOpenComplete) onOpenComplete();
  }
  void ReportState(MediaState state) {
    MediaState old = state_;
    state_ = state;
    if (onStateChange) onStateChange(old, state);
  }
  void ReportError(std::int16_t code, const std::string& description) {
    if (onError) onError(code, description);
  }

  VideoHost* Video() const { return video_; }
  void Forget() { owner_ = nullptr; }

  std::vector<std::string> files;  // every name set, in order
  std::vector<bool> existed;       // whether each named an existing file when it was set
  int runs = 0;

 private:
  RecordingMediaPlayers* owner_;
  VideoHost* video_;
  std::string file_;
  MediaState state_ = MediaState::Stopped;
  int count_ = 1;
};

// Installs itself for its lifetime and keeps the players it made.
class RecordingMediaPlayers : public MediaPlayerFactory {
 public:
  RecordingMediaPlayers() { SetMediaPlayers(this); }
  ~RecordingMediaPlayers() override {
    for (auto* p : players) p->Forget();
    SetMediaPlayers(nullptr);
  }
  std::unique_ptr<MediaPlayer> Create(VideoHost* video) override {
    auto p = std::make_unique<RecordingMediaPlayer>(this, video);
    players.push_back(p.get());
    return p;
  }
  void Drop(RecordingMediaPlayer* p) { players.erase(std::remove(players.begin(), players.end(), p), players.end()); }
  // The players still alive, in the order they were made.
  std::vector<RecordingMediaPlayer*> players;
};

inline RecordingMediaPlayer::~RecordingMediaPlayer() {
  if (owner_) owner_->Drop(this);
}

}  // namespace gv
