#pragma once
// The player's own sounds, made in code: the accept and refuse sounds as
// short sine-tone waves and the title music as a small standard MIDI file.
#include <cstdint>
#include <vector>

namespace gv::tools {

// RIFF waves, 22,050 Hz, 16-bit mono.
std::vector<std::uint8_t> AcceptSound();
std::vector<std::uint8_t> RefuseSound();
// A format-0 standard MIDI file: melody, chords and bass, about half a minute.
std::vector<std::uint8_t> TitleMusic();

}  // namespace gv::tools
