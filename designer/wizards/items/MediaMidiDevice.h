#pragma once
// The MIDI sequencer the designer's command strings drive ("open ... type
// sequencer alias ...", "play ... from 0", "stop", "close"), on the
// programs' media players: one player per open alias.
#include <map>
#include <memory>
#include <string>

#include "designer/shell/modDesignerCommon.h"

namespace gv {

class MediaPlayer;

class MediaMidiDevice : public MidiDevice {
 public:
  // The answers a sequencer gives.
  static constexpr int kNotOpen = 263, kAliasInUse = 289;

  ~MediaMidiDevice() override;
  int Open(const std::string& path, const std::string& alias) override;
  int PlayFromStart(const std::string& alias) override;
  int Stop(const std::string& alias) override;
  int Close(const std::string& alias) override;
  // Closes every alias.
  void CloseAll();
  bool IsOpen(const std::string& alias) const;

 private:
  struct Sequence {
    std::unique_ptr<MediaPlayer> player;
    std::string path;
    bool used = false;  // played or stopped since it was opened: reopened to start again
  };
  std::map<std::string, Sequence> open_;  // by the alias in capitals
};

// Installs one device for the program's run, closed before the window
// system goes.
void InstallMediaMidiDevice();

}  // namespace gv
