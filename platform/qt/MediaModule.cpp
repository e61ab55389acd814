#include "platform/qt/MediaModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <cstdio>
#include <dlfcn.h>
#include <optional>

#include "platform/qt/VideoHost.h"

namespace gv {
namespace {

MediaPartsSource g_source = nullptr;
std::optional<MediaParts> g_parts;

MediaParts FromModule() {
  const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
  const QByteArray path = QDir(dir).filePath(QString::fromUtf8(kMediaModuleFile)).toLocal8Bit();
  // Never closed: its players live until the program ends.
  void* module = ::dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    std::fprintf(stderr, "no sound or movies: %s\n", ::dlerror());
    return {};
  }
  auto entry = reinterpret_cast<MediaModuleEntry>(::dlsym(module, kMediaModuleEntry));
  if (!entry) {
    std::fprintf(stderr, "no sound or movies: %s has no %s\n", path.constData(), kMediaModuleEntry);
    return {};
  }
  MediaParts parts;
  entry(&parts);
  return parts;
}

const MediaParts& Parts() {
  if (!g_parts) g_parts = g_source ? g_source() : FromModule();
  return *g_parts;
}

// A player whose module player is made when it is first given a file: the
// windows make their players as they are built, before any is used.
class ModulePlayer : public MediaPlayer {
 public:
  ModulePlayer(VideoHost* video, MediaPlayerFactory& silent) : video_(video), silent_(silent) {}

  void SetFileName(const std::string& path) override {
    // Closing what was never opened needs no player.
    if (player_ || !path.empty()) Player().SetFileName(path);
  }
  std::string FileName() const override { return player_ ? player_->FileName() : std::string(); }
  void Run() override {
    if (player_) player_->Run();
  }
  MediaState CurrentState() const override { return player_ ? player_->CurrentState() : MediaState::Stopped; }
  void SetPlayCount(int count) override {
    count_ = count;
    if (player_) player_->SetPlayCount(count);
  }
  int PlayCount() const override { return count_; }

 private:
  MediaPlayer& Player() {
    if (player_) return *player_;
    MediaPlayerFactory* players = Parts().players;
    player_ = players ? players->Create(video_) : silent_.Create(video_);
    player_->SetPlayCount(count_);
    // Each event goes to whatever handler this player has at the time.
    player_->onOpenComplete = [this] {
      if (onOpenComplete) onOpenComplete();
    };
    player_->onStateChange = [this](MediaState from, MediaState to) {
      if (onStateChange) onStateChange(from, to);
    };
    player_->onError = [this](std::int16_t code, const std::string& text) {
      if (onError) onError(code, text);
    };
    return *player_;
  }

  QPointer<VideoHost> video_;
  MediaPlayerFactory& silent_;
  std::unique_ptr<MediaPlayer> player_;
  int count_ = 1;
};

class ModulePlayers : public MediaPlayerFactory {
 public:
  std::unique_ptr<MediaPlayer> Create(VideoHost* video) override {
    return std::make_unique<ModulePlayer>(video, silent_);
  }

 private:
  // What the platform gives before a program installs its own: players that
  // keep their file name and report nothing.
  MediaPlayerFactory& silent_ = MediaPlayers();
};

class ModuleWavePlayer : public WavePlayer {
 public:
  void Play(const std::string& path, int flags) override {
    // Nothing to stop before anything has played.
    if (path.empty() && !played_) return;
    played_ = true;
    if (WavePlayer* waves = Parts().waves) waves->Play(path, flags);
  }

 private:
  bool played_ = false;
};

}  // namespace

void SetMediaPartsSource(MediaPartsSource source) {
  g_source = source;
  g_parts.reset();
}

MediaPlayerFactory& ModuleMediaPlayers() {
  static ModulePlayers players;
  return players;
}

WavePlayer& ModuleWaves() {
  static ModuleWavePlayer waves;
  return waves;
}

void InstallQtMediaPlayers() { SetMediaPlayers(&ModuleMediaPlayers()); }

}  // namespace gv
