// The sequencer behind the designer's MIDI command strings, on recording
// media players: one player per alias, started again from the beginning,
// let go on close, and the sequencer's answers for an alias in use or not open.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "designer/shell/modDesignerCommon.h"
#include "designer/wizards/items/MediaMidiDevice.h"
#include "platform/RecordingMediaPlayer.h"
#include "platform/qt/media/QtMediaPlayer.h"

using namespace gv;

TEST(MediaMidiDevice, EachAliasPlaysThroughItsOwnPlayerFromTheStart) {
  RecordingMediaPlayers players;
  MediaMidiDevice device;
  SetMidiDevice(&device);
  const std::string song = "/music/my song.mid";
  MidiOpen("  " + song + "  ", "GORV");
  ASSERT_EQ(players.players.size(), 1u);
  RecordingMediaPlayer* p = players.players[0];
  EXPECT_EQ(p->files, std::vector<std::string>{song});
  EXPECT_EQ(p->Video(), nullptr) << "music has no picture";

  MciPlayFromStart("GORV");
  EXPECT_EQ(p->runs, 1);
  EXPECT_EQ(p->files.size(), 1u) << "a fresh file starts where it is";
  MciPlayFromStart("gorv");
  EXPECT_EQ(p->runs, 2);
  EXPECT_EQ(p->files, (std::vector<std::string>{song, song})) << "played again from the beginning";
  EXPECT_EQ(MciErrorText, "The specified command was carried out.");

  // An alias in use is refused; another alias has its own player.
  EXPECT_EQ(device.Open("/music/other.mid", "Gorv"), MediaMidiDevice::kAliasInUse);
  MidiOpen("/music/other.mid", "BGM");
  EXPECT_EQ(players.players.size(), 2u);

  MciStop("GORV");
  EXPECT_EQ(p->FileName(), "") << "stopped";
  EXPECT_TRUE(device.IsOpen("GORV"));
  MciPlayFromStart("GORV");
  EXPECT_EQ(p->FileName(), song);
  EXPECT_EQ(p->runs, 3);

  MciClose("GORV");
  EXPECT_FALSE(device.IsOpen("GORV"));
  EXPECT_EQ(players.players.size(), 1u) << "the player is let go";
  for (auto* command : {+[](MediaMidiDevice& d) { return d.PlayFromStart("GORV"); },
                        +[](MediaMidiDevice& d) { return d.Stop("GORV"); },
                        +[](MediaMidiDevice& d) { return d.Close("GORV"); }})
    EXPECT_EQ(command(device), MediaMidiDevice::kNotOpen);
  MciPlayFromStart("GORV");
  EXPECT_EQ(MciErrorText, "The specified device is not open or is not recognized by MCI.");

  device.CloseAll();
  EXPECT_TRUE(players.players.empty());
  SetMidiDevice(nullptr);
}

TEST(MediaMidiDevice, TheSampleMusicGoesThroughTheProgramsPlayers) {
  // Without a sound font or an audio device the music is silent; the
  // commands must still go through and let everything go again.
  QtMediaPlayers qt;
  SetMediaPlayers(&qt);
  MediaMidiDevice device;
  SetMidiDevice(&device);
  MidiOpen(std::string(GV_BIN_DIR) + "/ProjectOriginal/battle.mus.r1", "GORV");
  MciPlayFromStart("GORV");
  EXPECT_EQ(MciErrorText, "The specified command was carried out.");
  QCoreApplication::processEvents();
  MciPlayFromStart("GORV");
  QCoreApplication::processEvents();
  MciClose("GORV");
  EXPECT_EQ(MciErrorText, "The specified command was carried out.");
  EXPECT_FALSE(device.IsOpen("GORV"));
  QCoreApplication::processEvents();
  SetMidiDevice(nullptr);
  SetMediaPlayers(nullptr);
}
