#include "platform/qt/MediaModule.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <dlfcn.h>
#include <optional>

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

class ModulePlayers : public MediaPlayerFactory {
 public:
  std::unique_ptr<MediaPlayer> Create(VideoHost* video) override {
    if (MediaPlayerFactory* players = Parts().players) return players->Create(video);
    return silent_.Create(video);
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
    if (path.empty() && !loaded_) return;
    loaded_ = true;
    if (WavePlayer* waves = Parts().waves) waves->Play(path, flags);
  }

 private:
  bool loaded_ = false;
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
