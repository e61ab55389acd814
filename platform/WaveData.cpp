#include "platform/WaveData.h"

#include <fstream>
#include <iterator>

#include "platform/FileLookup.h"

namespace gv {
namespace {

std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t o) {
  return b[o] | (b[o + 1] << 8) | (b[o + 2] << 16) | (static_cast<std::uint32_t>(b[o + 3]) << 24);
}
std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t o) {
  return static_cast<std::uint16_t>(b[o] | (b[o + 1] << 8));
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}

}  // namespace

std::optional<WaveData> WaveData::Parse(const std::vector<std::uint8_t>& b) {
  if (b.size() < 12) return std::nullopt;
  if (std::string(b.begin(), b.begin() + 4) != "RIFF" || std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
    return std::nullopt;
  WaveData w;
  bool haveFmt = false, haveData = false;
  std::size_t pos = 12;
  while (pos + 8 <= b.size()) {
    std::string id(b.begin() + pos, b.begin() + pos + 4);
    std::uint32_t len = U32(b, pos + 4);
    std::size_t body = pos + 8;
    std::size_t avail = b.size() - body;
    if (id == "fmt ") {
      if (len < 16 || avail < 16) return std::nullopt;
      w.formatTag = U16(b, body);
      w.channels = U16(b, body + 2);
      w.sampleRate = U32(b, body + 4);
      w.bitsPerSample = U16(b, body + 14);
      haveFmt = true;
    } else if (id == "data") {
      std::size_t n = len < avail ? len : avail;  // a short data chunk plays what is there
      w.samples.assign(b.begin() + body, b.begin() + body + n);
      haveData = true;
    }
    if (len > avail) break;
    pos = body + len + (len & 1);
  }
  if (!haveFmt || !haveData) return std::nullopt;
  bool pcm = w.formatTag == 1 && (w.bitsPerSample == 8 || w.bitsPerSample == 16 || w.bitsPerSample == 32);
  bool flt = w.formatTag == 3 && w.bitsPerSample == 32;
  if (!(pcm || flt)) return std::nullopt;
  if (w.channels == 0 || w.channels > 8 || w.sampleRate == 0) return std::nullopt;
  return w;
}

std::optional<WaveData> WaveData::Load(const std::string& path) {
  std::ifstream in(ResolveNoCase(path), std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Parse(bytes);
}

std::vector<std::uint8_t> WaveData::Serialize() const {
  std::vector<std::uint8_t> b;
  std::uint16_t block = static_cast<std::uint16_t>(channels * bitsPerSample / 8);
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  Put32(b, static_cast<std::uint32_t>(36 + samples.size() + (samples.size() & 1)));
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(b, 16);
  Put16(b, formatTag);
  Put16(b, channels);
  Put32(b, sampleRate);
  Put32(b, sampleRate * block);
  Put16(b, block);
  Put16(b, bitsPerSample);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  Put32(b, static_cast<std::uint32_t>(samples.size()));
  b.insert(b.end(), samples.begin(), samples.end());
  if (samples.size() & 1) b.push_back(0);
  return b;
}

std::uint32_t WaveData::DurationMs() const {
  std::uint32_t block = channels * bitsPerSample / 8;
  if (block == 0 || sampleRate == 0) return 0;
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(samples.size() / block) * 1000 / sampleRate);
}

}  // namespace gv
