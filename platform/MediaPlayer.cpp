#include "platform/MediaPlayer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/FileLookup.h"
#include "platform/RiffChunks.h"

namespace gv {
namespace {

class SilentMediaPlayer : public MediaPlayer {
 public:
  void SetFileName(const std::string& path) override {
    file_ = path;
    state_ = MediaState::Stopped;
  }
  std::string FileName() const override { return file_; }
  void Run() override {
    if (!file_.empty()) state_ = MediaState::Running;
  }
  MediaState CurrentState() const override { return state_; }
  void SetPlayCount(int count) override { count_ = count; }
  int PlayCount() const override { return count_; }

 private:
  std::string file_;
  MediaState state_ = MediaState::Stopped;
  int count_ = 1;
};

class SilentFactory : public MediaPlayerFactory {
 public:
  std::unique_ptr<MediaPlayer> Create(VideoHost*) override { return std::make_unique<SilentMediaPlayer>(); }
};

MediaPlayerFactory* g_factory = nullptr;

}  // namespace

MediaPlayerFactory& MediaPlayers() {
  static SilentFactory silent;
  return g_factory ? *g_factory : silent;
}

void SetMediaPlayers(MediaPlayerFactory* factory) { g_factory = factory; }

void OpenMediaFile(MediaPlayer& player, const std::string& path) {
  player.SetFileName(path.empty() ? path : ResolveNoCase(path));
}

bool IsMidiFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::array<char, 12> head{};
  if (!in.read(head.data(), head.size()) && in.gcount() < 4) return false;
  // The header chunk's length (6 in every standard file) tells a MIDI file
  // from text that merely starts with the same four letters.
  if (std::memcmp(head.data(), "MThd", 4) == 0) {
    if (in.gcount() < 8) return false;
    const auto byte = [&](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(head[i])); };
    const std::uint32_t length = byte(4) << 24 | byte(5) << 16 | byte(6) << 8 | byte(7);
    return length >= 6 && length <= 256;
  }
  return in.gcount() >= 12 && std::memcmp(head.data(), "RIFF", 4) == 0 && std::memcmp(head.data() + 8, "RMID", 4) == 0;
}

std::string StandardMidiData(const std::string& path) {
  // Far beyond the largest tune a scenario holds.
  constexpr std::uintmax_t kLargest = 64u << 20;
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size < 14 || size > kLargest) return {};
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return {};
  std::string data;
  if (bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "RMID") == 0) {
    // A data chunk cut short by the file's end keeps what there is of it.
    ForEachRiffChunk(std::string_view(bytes).substr(12), [&](const RiffChunk& chunk) {
      if (chunk.id != "data") return true;
      data = chunk.body;
      return false;
    });
  } else {
    data = std::move(bytes);
  }
  // A header chunk of its standard length or longer opens every standard file.
  if (data.size() < 14 || data.compare(0, 4, "MThd") != 0) return {};
  const auto byte = [&](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(data[i])); };
  const std::uint32_t header = byte(4) << 24 | byte(5) << 16 | byte(6) << 8 | byte(7);
  if (header < 6 || header > 256) return {};
  // and a track follows it.
  if (data.size() < 16 + header || data.compare(8 + header, 4, "MTrk") != 0) return {};
  return data;
}

}  // namespace gv
