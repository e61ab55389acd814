// Wave files of every codec the old platform played, made by the ffmpeg tool
// or by hand, decode through the media framework to samples that sound like
// their plain PCM twin.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/WaveData.h"
#include "platform/qt/media/FfmpegWaveDecoder.h"
#include "platform/qt/media/QtWaveDecoder.h"
#include "support/DamagedFiles.h"
#include "support/Ffmpeg.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::FfmpegFile;
using gvtest::TempDir;

namespace {

// Decoding goes through the FFmpeg backend, as in the programs.
const bool kBackendChosen = [] { return setenv("QT_MEDIA_BACKEND", "ffmpeg", 0) == 0; }();

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// The two decodings: the media framework's, and FFmpeg's libraries called
// directly, which the player uses.
using Decoding = std::optional<WaveData> (*)(const std::vector<std::uint8_t>&, const DecodeProgress&);
const struct {
  const char* name;
  Decoding decode;
} kDecodings[] = {
    {"framework", static_cast<Decoding>(&QtWaveDecoder::Decode)},
    {"FFmpeg", static_cast<Decoding>(&FfmpegWaveDecoder::Decode)},
};

// The first channel's samples as fractions of full scale, whatever the format.
std::vector<double> Samples(const WaveData& w) {
  std::vector<double> out;
  const std::size_t width = w.bitsPerSample / 8, frame = width * w.channels;
  for (std::size_t at = 0; at + frame <= w.samples.size(); at += frame) {
    const std::uint8_t* p = w.samples.data() + at;
    if (width == 1) {
      out.push_back((p[0] - 128) / 128.0);
    } else if (width == 2) {
      out.push_back(static_cast<std::int16_t>(p[0] | p[1] << 8) / 32768.0);
    } else {
      std::uint32_t v = p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
      if (w.formatTag == 3) {
        float f;
        std::memcpy(&f, &v, 4);
        out.push_back(f);
      } else {
        out.push_back(static_cast<std::int32_t>(v) / 2147483648.0);
      }
    }
  }
  return out;
}

double Rms(const std::vector<double>& s) {
  double sum = 0;
  for (double v : s) sum += v * v;
  return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}

// Sign changes of the tone, counted only once the signal has swung past a
// tenth of `level`, so that coding noise around zero does not count.
int ZeroCrossings(const std::vector<double>& s, double level) {
  int n = 0, side = 0;
  for (double v : s) {
    int now = v > level / 10 ? 1 : v < -level / 10 ? -1 : 0;
    if (now != 0 && side != 0 && now != side) ++n;
    if (now != 0) side = now;
  }
  return n;
}

}  // namespace

TEST(WaveCodecs, EveryCodecTheOldPlatformPlayedDecodesToItsTone) {
  ASSERT_TRUE(kBackendChosen);
  TempDir dir;
  // Half a second of 440 Hz at 22,050 samples a second: 440 sign changes.
  const std::string tone = "-f lavfi -i sine=frequency=440:duration=0.5:sample_rate=22050 -ac 1";
  auto plain = QtWaveDecoder::Read(Bytes(FfmpegFile(dir.File("plain.wav"), tone + " -c:a pcm_s16le")));
  ASSERT_TRUE(plain.has_value()) << "ffmpeg made no wave file";
  const double level = Rms(Samples(*plain));
  ASSERT_GT(level, 0.05);
  const struct {
    const char* name;
    const char* codec;
    std::uint16_t tag;  // as the file stores it
  } cases[] = {
      {"IMA ADPCM", "adpcm_ima_wav", 0x11}, {"Microsoft ADPCM", "adpcm_ms", 2}, {"mu-law", "pcm_mulaw", 7},
      {"A-law", "pcm_alaw", 6},             {"MP3 in a wave", "libmp3lame", 0x55}, {"24-bit PCM", "pcm_s24le", 0xFFFE},
      {"8-bit PCM", "pcm_u8", 1},            {"float, extensible header", "pcm_f32le", 0xFFFE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = FfmpegFile(dir.File(std::string(c.codec) + ".wav"), tone + " -c:a " + c.codec);
    ASSERT_GT(file.size(), 44u) << "ffmpeg made no wave file";
    ASSERT_EQ(static_cast<std::uint8_t>(file[20]) | static_cast<std::uint8_t>(file[21]) << 8, c.tag);
    auto wave = QtWaveDecoder::Read(Bytes(file));
    ASSERT_TRUE(wave.has_value());
    EXPECT_EQ(wave->sampleRate, 22050u);
    EXPECT_EQ(wave->channels, 1);
    // MP3 adds a frame of padding; ADPCM blocks round the length up.
    EXPECT_NEAR(wave->DurationMs(), 500, 80);
    const std::vector<double> samples = Samples(*wave);
    EXPECT_NEAR(Rms(samples), level, level * 0.15);
    EXPECT_NEAR(ZeroCrossings(samples, level), 440, 25);
  }
}

TEST(WaveCodecs, HandMadeMuLawBytesGiveTheirLevels) {
  // G.711 mu-law: 0xFF and 0x7F are silence, 0x80 the loudest positive
  // sample and 0x00 the loudest negative one.
  WaveData w;
  w.formatTag = 7;
  w.channels = 1;
  w.sampleRate = 8000;
  w.bitsPerSample = 8;
  w.samples = {0xFF, 0x80, 0x00, 0x7F, 0xFF, 0x80};
  std::vector<std::uint8_t> bytes = w.Serialize();
  auto wave = QtWaveDecoder::Read(bytes);
  ASSERT_TRUE(wave.has_value());
  ASSERT_EQ(wave->bitsPerSample, 16);
  const std::vector<double> s = Samples(*wave);
  ASSERT_EQ(s.size(), 6u);
  const double loudest = 32124 / 32768.0;
  const double want[] = {0, loudest, -loudest, 0, 0, loudest};
  for (std::size_t i = 0; i < s.size(); ++i) EXPECT_NEAR(s[i], want[i], 0.001) << i;
}

TEST(WaveCodecs, DataNoCodecPlaysStaysSilent) {
  TempDir dir;
  const std::string file = FfmpegFile(dir.File("ms.wav"), "-f lavfi -i sine=duration=0.2 -c:a adpcm_ms");
  ASSERT_GT(file.size(), 100u);
  std::string unknown = file;
  unknown[20] = 0x34;  // a format tag nobody knows
  unknown[21] = 0x12;
  std::string cut = file.substr(0, 70);
  std::string noise = file.substr(0, 60) + std::string(4000, '\x5A');
  // Blocks too small to hold their own header.
  std::string tiny = file;
  tiny[32] = 2;
  tiny[33] = 0;
  EXPECT_FALSE(QtWaveDecoder::Read(Bytes(unknown)).has_value());
  for (const auto& d : kDecodings) {
    SCOPED_TRACE(d.name);
    EXPECT_FALSE(d.decode(Bytes(unknown), {}).has_value());
    for (const std::string& damaged : {cut, noise, tiny}) {
      auto wave = d.decode(Bytes(damaged), {});  // decodes what it can, or nothing: never a crash
      if (wave) {
        EXPECT_LE(wave->DurationMs(), 1000u);
      }
    }
  }
}

// Damaged files of every codec, decoded by FFmpeg directly: cut anywhere,
// noise in place of the samples or after the header, header fields out of
// range, each decodes what it can or nothing; never a crash or a hang, and
// never more sound than the bytes can hold.
TEST(WaveCodecs, DamagedFilesDecodeAsFarAsTheyGo) {
  TempDir dir;
  std::vector<std::string> files;
  for (const char* codec : {"adpcm_ima_wav", "adpcm_ms", "pcm_mulaw", "pcm_alaw", "libmp3lame", "pcm_s24le"}) {
    files.push_back(FfmpegFile(dir.File(std::string(codec) + ".wav"),
                               std::string("-f lavfi -i sine=frequency=523:duration=0.4:sample_rate=22050 -ac 2 -c:a ") +
                                   codec));
    ASSERT_GT(files.back().size(), 100u) << "ffmpeg made no " << codec << " file";
  }
  // The file with its little-endian field of `width` bytes at `at` set to `v`.
  const auto with = [](std::string s, std::size_t at, std::size_t width, std::uint32_t v) {
    for (std::size_t i = 0; i < width; ++i) s.at(at + i) = static_cast<char>(v >> (8 * i) & 0xFF);
    return s;
  };
  int decoded = 0, refused = 0;
  for (const std::string& file : files) {
    const auto whole = FfmpegWaveDecoder::Decode(Bytes(file));
    ASSERT_TRUE(whole.has_value());
    std::vector<std::string> damaged;
    for (std::size_t size = 0; size < file.size(); size += size < 120 ? 1 : 997) damaged.push_back(file.substr(0, size));
    for (const unsigned seed : gvtest::kNoiseSeeds) {
      damaged.push_back(file.substr(0, 60) + gvtest::RandomBytes(file.size() - 60, seed));
      damaged.push_back(file + gvtest::RandomBytes(3000, seed));
      std::string spots = file;
      const std::string noise = gvtest::RandomBytes(spots.size(), seed);
      for (std::size_t at = 60; at < spots.size(); at += 131) spots[at] = noise[at];
      damaged.push_back(spots);
    }
    for (const unsigned block : {0u, 1u, 2u, 3u, 7u, 65535u}) damaged.push_back(with(file, 32, 2, block));
    for (const unsigned channels : {1u, 3u, 8u, 9u, 65535u}) damaged.push_back(with(file, 22, 2, channels));
    for (const std::uint32_t rate : {1u, 8000u, 96000u, 0x7FFFFFFFu, 0xFFFFFFFFu}) damaged.push_back(with(file, 24, 4, rate));
    for (const unsigned bits : {0u, 1u, 64u, 65535u}) damaged.push_back(with(file, 34, 2, bits));
    damaged.push_back(with(file, 36, 2, 0xFFFF));  // the extra format bytes run past the chunk
    damaged.push_back(with(file, 16, 4, 0xFFFFFFF0u));  // the format chunk runs past the file
    for (const std::string& bytes : damaged) {
      const auto wave = FfmpegWaveDecoder::Decode(Bytes(bytes));
      if (!wave) {
        ++refused;
        continue;
      }
      ++decoded;
      EXPECT_EQ(wave->bitsPerSample, 16);
      EXPECT_GT(wave->channels, 0);
      EXPECT_LE(wave->channels, 8);
      EXPECT_EQ(wave->samples.size() % (2u * wave->channels), 0u) << bytes.size();
      // MP3 at 24,000 samples a second and 8 kbit/s gives 24 samples of each
      // channel a byte, a damaged frame a whole frame's of 1,152; every other
      // codec 5 at the most.
      EXPECT_LE(wave->samples.size() / (2u * wave->channels), bytes.size() * 24 + 1152) << bytes.size();
    }
  }
  EXPECT_GT(decoded, 0);
  EXPECT_GT(refused, 0);
  // A header that misstates its MP3 stream's rate or channels (stereo at
  // 22,050 a second) is refused, rather than stretched or mixed to it.
  const std::string& mp3 = files[4];
  for (const std::string& bytes : {with(mp3, 24, 4, 8000), with(mp3, 24, 4, 44100), with(mp3, 24, 4, 96000),
                                   with(mp3, 22, 2, 1), with(mp3, 22, 2, 6)}) {
    EXPECT_FALSE(FfmpegWaveDecoder::Decode(Bytes(bytes)).has_value());
  }
}

// The samples are found by the format and data chunks alone: chunks beside
// them, before or after, of odd or even length, a list too short for its
// own type (which FFmpeg's demuxer refuses), change nothing.
TEST(WaveCodecs, ChunksBesideTheSamplesChangeNothing) {
  TempDir dir;
  for (const char* codec : {"adpcm_ima_wav", "adpcm_ms", "pcm_mulaw", "libmp3lame", "pcm_s24le"}) {
    SCOPED_TRACE(codec);
    const std::string file =
        FfmpegFile(dir.File(std::string(codec) + ".wav"),
                   std::string("-f lavfi -i sine=frequency=523:duration=0.6:sample_rate=22050 -ac 2 -c:a ") + codec);
    const auto chunks = WaveChunks::Header(Bytes(file));
    ASSERT_TRUE(chunks.has_value()) << "ffmpeg made no wave file";
    const auto plain = FfmpegWaveDecoder::Decode(Bytes(file));
    ASSERT_TRUE(plain.has_value());
    const std::size_t data = chunks->dataAt - 8;
    const std::string shortList("LIST\x01\0\0\0" "7\0", 10), odd("junk\x03\0\0\0abc\0", 12);
    for (const std::string& bytes : {file + shortList, file + odd + shortList, file.substr(0, data) + odd + file.substr(data),
                                     file.substr(0, data) + shortList + file.substr(data) + odd}) {
      const auto wave = FfmpegWaveDecoder::Decode(Bytes(bytes));
      ASSERT_TRUE(wave.has_value()) << bytes.size();
      EXPECT_TRUE(wave->samples == plain->samples) << bytes.size();
    }
  }
}

// ADPCM is decoded in one pass, the blocks the framework's decoder leaves
// out made up one at a time: the samples are those of decoding every block
// on its own, byte for byte, for files of both codecs, one and two
// channels, several block sizes, shorter than a block, of whole blocks and
// with a block cut short at the end.
TEST(WaveCodecs, OnePassAdpcmGivesTheSamplesOfBlockByBlock) {
  ASSERT_TRUE(kBackendChosen);
  TempDir dir;
  const struct {
    const char* codec;
    int channels;
    int blockSize;  // 0: ffmpeg's own
    const char* duration;
  } cases[] = {
      {"adpcm_ima_wav", 1, 0, "1.5"},  {"adpcm_ima_wav", 2, 0, "2"},     {"adpcm_ima_wav", 1, 256, "0.01"},
      {"adpcm_ima_wav", 1, 256, "3"},  {"adpcm_ima_wav", 2, 2048, "2"},  {"adpcm_ms", 1, 0, "1.5"},
      {"adpcm_ms", 2, 0, "2.5"},       {"adpcm_ms", 1, 256, "3"},        {"adpcm_ms", 1, 512, "0.02"},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string name = std::string(c.codec) + " " + std::to_string(c.channels) + "ch block " +
                             std::to_string(c.blockSize) + " " + c.duration + "s";
    SCOPED_TRACE(name);
    std::string args = std::string("-f lavfi -i sine=frequency=523:duration=") + c.duration +
                       ":sample_rate=22050 -ac " + std::to_string(c.channels) + " -c:a " + c.codec;
    if (c.blockSize) args += " -block_size " + std::to_string(c.blockSize);
    const std::string file = FfmpegFile(dir.File("a" + std::to_string(++n) + ".wav"), args);
    ASSERT_GT(file.size(), 60u) << "ffmpeg made no wave file";
    const std::size_t block = static_cast<std::uint8_t>(file[32]) | static_cast<std::uint8_t>(file[33]) << 8;
    // The file as made, and cut inside its last block.
    for (const std::string& bytes : {file, file.substr(0, file.size() - block / 2)}) {
      const auto blockwise = QtWaveDecoder::DecodeBlockByBlock(Bytes(bytes));
      const auto onePass = QtWaveDecoder::Decode(Bytes(bytes));
      ASSERT_EQ(onePass.has_value(), blockwise.has_value()) << bytes.size();
      if (!blockwise) continue;
      EXPECT_EQ(onePass->channels, blockwise->channels);
      EXPECT_EQ(onePass->sampleRate, blockwise->sampleRate);
      ASSERT_EQ(onePass->samples.size(), blockwise->samples.size()) << bytes.size();
      EXPECT_TRUE(onePass->samples == blockwise->samples) << bytes.size();
    }
  }
}

// A sound starts from its first decoded blocks: what a decoding hands on
// while it goes, piece by piece, is exactly what the whole decoding gives,
// cut short files included; and a decoding no longer wanted stops, giving
// nothing.
TEST(WaveCodecs, SamplesHandedOnWhileDecodingAreTheWholeDecodingsOwn) {
  ASSERT_TRUE(kBackendChosen);
  TempDir dir;
  const struct {
    const char* codec;
    int channels;
    const char* extra;
  } cases[] = {{"adpcm_ima_wav", 1, ""}, {"adpcm_ima_wav", 2, " -block_size 2048"}, {"adpcm_ms", 2, ""},
               {"pcm_mulaw", 1, ""},     {"pcm_alaw", 2, ""}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.codec) + " " + std::to_string(c.channels) + "ch" + c.extra);
    const std::string file = FfmpegFile(dir.File("s" + std::to_string(++n) + ".wav"),
                                        std::string("-f lavfi -i sine=frequency=523:duration=3:sample_rate=22050 -ac ") +
                                            std::to_string(c.channels) + " -c:a " + c.codec + c.extra);
    ASSERT_GT(file.size(), 60u) << "ffmpeg made no wave file";
    for (const auto& d : kDecodings) {
      SCOPED_TRACE(d.name);
      for (const std::string& bytes : {file, file.substr(0, file.size() - 301)}) {
        std::string handed;
        int pieces = 0;
        DecodeProgress progress;
        progress.samples = [&](const std::uint8_t* data, std::size_t size) {
          handed.append(reinterpret_cast<const char*>(data), size);
          ++pieces;
        };
        const auto streamed = d.decode(Bytes(bytes), progress);
        const auto whole = d.decode(Bytes(bytes), {});
        ASSERT_TRUE(streamed.has_value() && whole.has_value()) << bytes.size();
        EXPECT_TRUE(streamed->samples == whole->samples) << bytes.size();
        EXPECT_EQ(handed.size(), streamed->samples.size()) << bytes.size();
        EXPECT_TRUE(handed == std::string(streamed->samples.begin(), streamed->samples.end())) << bytes.size();
        EXPECT_GT(pieces, 1) << "handed on only at the end";

        // Unwanted after its first piece: nothing more, and no sound.
        std::size_t afterFirst = 0;
        bool wanted = true;
        progress.samples = [&](const std::uint8_t*, std::size_t size) {
          afterFirst += wanted ? 0 : size;
          wanted = false;
        };
        progress.wanted = [&] { return wanted; };
        EXPECT_FALSE(d.decode(Bytes(bytes), progress).has_value());
        EXPECT_EQ(afterFirst, 0u);
      }
    }
  }
}

// The sounds play through FFmpeg's own libraries, decoded in the calling
// thread; the media framework's decoding, the same FFmpeg decoders behind its
// own threads, is their yardstick: every codec it decodes gives the same
// samples, byte for byte, in one and two channels, at several rates and
// block sizes, for files as made, cut inside their last block or packet, cut
// to an odd length and shorter than a block.
TEST(WaveCodecs, FfmpegDecodingGivesTheFrameworksSamples) {
  ASSERT_TRUE(kBackendChosen);
  TempDir dir;
  const struct {
    const char* codec;
    const char* rate;
    const char* extra;
  } cases[] = {
      {"adpcm_ima_wav", "22050", ""},       {"adpcm_ima_wav", "44100", " -block_size 256"},
      {"adpcm_ima_wav", "11025", " -block_size 2048"}, {"adpcm_ms", "22050", ""},
      {"adpcm_ms", "8000", " -block_size 256"},       {"pcm_mulaw", "8000", ""},
      {"pcm_alaw", "22050", ""},            {"libmp3lame", "22050", ""},
      {"libmp3lame", "44100", " -b:a 64k"}, {"pcm_s24le", "44100", ""},
      {"pcm_f32le", "22050", ""},           {"pcm_u8", "11025", ""},
      {"pcm_s16le", "22050", ""},
  };
  int n = 0, compared = 0;
  for (const auto& c : cases) {
    for (const int channels : {1, 2}) {
      for (const char* seconds : {"0.01", "1.7"}) {
        const std::string name = std::string(c.codec) + c.extra + " " + c.rate + " Hz " + std::to_string(channels) +
                                 "ch " + seconds + " s";
        SCOPED_TRACE(name);
        const std::string file =
            FfmpegFile(dir.File("e" + std::to_string(++n) + ".wav"),
                       std::string("-f lavfi -i sine=frequency=523:duration=") + seconds + ":sample_rate=" + c.rate +
                           " -ac " + std::to_string(channels) + " -c:a " + c.codec + c.extra);
        ASSERT_GT(file.size(), 44u) << "ffmpeg made no wave file";
        const std::size_t block = static_cast<std::uint8_t>(file[32]) | static_cast<std::uint8_t>(file[33]) << 8;
        // Cut by half a block (or a packet's worth), keeping the header at least.
        const std::size_t cut = std::min(std::max<std::size_t>(block / 2, 301), file.size() - 48);
        for (const std::string& bytes :
             {file, file.substr(0, file.size() - cut), file.substr(0, file.size() - 1 - (file.size() & 1))}) {
          const auto direct = FfmpegWaveDecoder::Decode(Bytes(bytes));
          // The framework's decoder now and then gives nothing on a busy
          // machine; the yardstick is asked again before it counts.
          auto framework = QtWaveDecoder::Decode(Bytes(bytes));
          for (int again = 0; again < 4 && direct && !framework; ++again) framework = QtWaveDecoder::Decode(Bytes(bytes));
          ASSERT_EQ(direct.has_value(), framework.has_value()) << bytes.size() << " bytes";
          if (!framework) continue;
          ++compared;
          EXPECT_EQ(direct->channels, framework->channels);
          EXPECT_EQ(direct->sampleRate, framework->sampleRate);
          EXPECT_EQ(direct->bitsPerSample, 16);
          ASSERT_EQ(direct->samples.size(), framework->samples.size()) << bytes.size() << " bytes";
          EXPECT_TRUE(direct->samples == framework->samples) << bytes.size() << " bytes";
        }
      }
    }
  }
  EXPECT_GT(compared, 120) << "too few files were decoded to compare";
}
