/*
 * Carries out the sequencer commands on media players, kept in a map by normalised alias. Open
 * creates and loads a player, PlayFromStart runs it, and Stop and Close unload it by clearing its
 * file name. Failures come back as the codes kNotOpen and kAliasInUse. One static device serves
 * the whole run and is emptied when Qt shuts down.
 */
#include "designer/wizards/items/MediaMidiDevice.h"

#include <QCoreApplication>
#include <QString>

#include "platform/MediaPlayer.h"

namespace gv {
namespace {

// Aliases match regardless of case and surrounding blanks, so " my seq " and "MY SEQ" give the
// same key.
std::string Key(const std::string& alias) { return QString::fromStdString(alias).trimmed().toUpper().toStdString(); }

}  // namespace

MediaMidiDevice::~MediaMidiDevice() = default;

int MediaMidiDevice::Open(const std::string& path, const std::string& alias) {
  std::string key = Key(alias);
  if (open_.count(key)) return kAliasInUse;
  Sequence s;
  s.player = MediaPlayers().Create(nullptr);
  s.path = path;
  OpenMediaFile(*s.player, path);
  open_[key] = std::move(s);
  return 0;
}

int MediaMidiDevice::PlayFromStart(const std::string& alias) {
  auto it = open_.find(Key(alias));
  if (it == open_.end()) return kNotOpen;
  Sequence& s = it->second;
  // A player that has already been played or stopped is loaded again from its kept path so that it
  // restarts from the beginning. A fresh Open plays as loaded.
  if (s.used) OpenMediaFile(*s.player, s.path);
  s.used = true;
  s.player->Run();
  return 0;
}

int MediaMidiDevice::Stop(const std::string& alias) {
  auto it = open_.find(Key(alias));
  if (it == open_.end()) return kNotOpen;
  it->second.player->SetFileName("");
  it->second.used = true;
  return 0;
}

int MediaMidiDevice::Close(const std::string& alias) {
  auto it = open_.find(Key(alias));
  if (it == open_.end()) return kNotOpen;
  it->second.player->SetFileName("");
  open_.erase(it);
  return 0;
}

void MediaMidiDevice::CloseAll() {
  for (auto& [key, s] : open_) s.player->SetFileName("");
  open_.clear();
}

bool MediaMidiDevice::IsOpen(const std::string& alias) const { return open_.count(Key(alias)) > 0; }

namespace {

MediaMidiDevice& TheDevice() {
  static MediaMidiDevice device;
  return device;
}

void CloseTheDevice() { TheDevice().CloseAll(); }

}  // namespace

void InstallMediaMidiDevice() {
  static bool once = [] {
    // The players belong to the window system: they go before it does.
    qAddPostRoutine(CloseTheDevice);
    return true;
  }();
  (void)once;
  SetMidiDevice(&TheDevice());
}

}  // namespace gv
