#include "support/Ffmpeg.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <locale>
#include <sstream>

#include "support/TempDir.h"

namespace gvtest {

std::string FfmpegFile(const std::string& path, const std::string& arguments) {
  const std::string command = "ffmpeg -nostdin -loglevel error -y " + arguments + " '" + path + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return {};
  return TempDir::Read(path);
}

namespace {

// What `command` prints.
std::string Output(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}

// A number as ffprobe writes it, whatever the process's locale; 0 for none.
double Number(const std::string& text) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  double value = 0;
  in >> value;
  return in.fail() ? 0 : value;
}

}  // namespace

std::vector<double> FfprobeFrameTimes(const std::string& path) {
  const std::string quoted = "'" + path + "'";
  const double start = Number(Output("ffprobe -v error -show_entries format=start_time -of csv=p=0 " + quoted));
  std::vector<double> times;
  std::istringstream lines(Output("ffprobe -v error -select_streams v:0 -show_entries "
                                  "frame=best_effort_timestamp_time -of csv=p=0 " + quoted));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    // A frame without a time stands after the one before.
    times.push_back(line.rfind("N/A", 0) == 0 ? (times.empty() ? 0 : times.back()) : Number(line) - start);
  }
  return times;
}

std::vector<FfprobePacket> FfprobePackets(const std::string& path) {
  std::vector<FfprobePacket> packets;
  std::istringstream lines(
      Output("ffprobe -v error -show_entries packet=codec_type,pts_time -of csv=p=0 '" + path + "'"));
  for (std::string line; std::getline(lines, line);) {
    const std::size_t comma = line.find(',');
    if (comma == std::string::npos) continue;
    const std::string time = line.substr(comma + 1, line.find(',', comma + 1) - comma - 1);
    packets.push_back({line.compare(0, comma, "video") == 0,
                       time.rfind("N/A", 0) == 0 ? std::numeric_limits<double>::quiet_NaN() : Number(time)});
  }
  return packets;
}

std::string TestPicture(int seconds) {
  return "-f lavfi -i testsrc=size=160x120:rate=10:duration=" + std::to_string(seconds) + " ";
}

std::string TestTone(int seconds) { return "-f lavfi -i sine=frequency=440:duration=" + std::to_string(seconds) + " "; }

std::vector<FfmpegMovie> ClassicMovies() {
  const std::string picture = TestPicture(1);
  return {
      {"cinepak.avi", picture + "-c:v cinepak -f avi"},
      {"MSVIDEO1.AVI", picture + "-c:v msvideo1 -f avi"},
      {"bgr24.avi", picture + "-c:v rawvideo -pix_fmt bgr24 -f avi"},
      {"rgb555.avi", picture + "-c:v rawvideo -pix_fmt rgb555le -f avi"},
      // 5-6-5 words are stored as bit fields, ffmpeg's tag 3.
      {"Rgb565.Avi", picture + "-c:v rawvideo -pix_fmt rgb565le -tag:v 3 -f avi"},
  };
}

std::vector<TestMovie> MoviesOfEveryKind() {
  std::vector<TestMovie> movies;
  for (const FfmpegMovie& classic : ClassicMovies()) movies.push_back({classic.name, classic.arguments});
  const std::string picture = TestPicture(1);
  const std::string small = "-f lavfi -i testsrc=size=16x12:rate=10:duration=1 ";
  // Lines whose bytes are no multiple of 4; Cinepak and Microsoft Video 1
  // take only multiples of 4 pixels, but none of 8 or 16.
  const std::string odd = "-f lavfi -i testsrc=size=37x23:rate=10:duration=1 ";
  const std::string by4 = "-f lavfi -i testsrc=size=44x36:rate=10:duration=1 ";
  const TestMovie others[] = {
      {"cinepak-44x36.avi", by4 + "-c:v cinepak -f avi"},
      {"msvideo1-44x36.avi", by4 + "-c:v msvideo1 -f avi"},
      {"bgr24-37x23.avi", odd + "-c:v rawvideo -pix_fmt bgr24 -f avi"},
      {"rgb555-37x23.avi", odd + "-c:v rawvideo -pix_fmt rgb555le -f avi"},
      {"rgb565-37x23.avi", odd + "-c:v rawvideo -pix_fmt rgb565le -tag:v 3 -f avi"},
      {"pal8.avi", picture + "-c:v rawvideo -pix_fmt pal8 -f avi"},
      {"PNG8.AVI", picture + "-c:v png -pix_fmt pal8 -f avi"},
      {"png.avi", picture + "-c:v png -f avi"},
      {"png-16x12.avi", small + "-c:v png -f avi"},
      {"cinepak32-16x12.avi", small + "-c:v cinepak -f avi", TestMovie::Says32Bits},
      {"cinepak32.avi", picture + "-c:v cinepak -f avi", TestMovie::Says32Bits},
      // ffmpeg's default for RGB pictures: 4:4:4 in full range.
      {"mjpeg444.avi", picture + "-c:v mjpeg -f avi"},
      {"mjpeg422.avi", picture + "-c:v mjpeg -pix_fmt yuvj422p -f avi"},
      {"mjpeg420.avi", picture + "-c:v mjpeg -pix_fmt yuvj420p -f avi"},
      {"h264-444.avi", picture + "-c:v libx264 -pix_fmt yuv444p -f avi"},
      {"h264-420.avi", picture + "-c:v libx264 -pix_fmt yuv420p -f avi"},
      {"huffyuv422.avi", picture + "-c:v huffyuv -pix_fmt yuv422p -f avi"},
      {"ffv1.avi", picture + "-c:v ffv1 -pix_fmt yuv422p -f avi"},
      {"yuv422p.avi", picture + "-c:v rawvideo -pix_fmt yuv422p -f avi"},
      {"magicyuv.avi", picture + "-c:v magicyuv -f avi"},
      {"utvideo.avi", picture + "-c:v utvideo -f avi"},
      {"flashsv.avi", picture + "-c:v flashsv -f avi"},
      {"qtrle.mov", picture + "-c:v qtrle -pix_fmt rgb24 -f mov"},
      {"oneframe.avi", picture + "-frames:v 1 -c:v mjpeg -f avi"},
      // Sound shorter than the picture, of two codecs.
      {"cinepak-adpcm.avi", TestPicture(6) + TestTone(2) + "-c:v cinepak -c:a adpcm_ima_wav -f avi"},
      {"mjpeg-pcm.avi", TestPicture(6) + TestTone(2) + "-c:v mjpeg -c:a pcm_s16le -f avi"},
      // Sound longer than the picture.
      {"CINEPAK-LONGSOUND.AVI", TestPicture(2) + TestTone(6) + "-c:v cinepak -c:a pcm_s16le -f avi"},
      {"pal8-longsound.avi", TestPicture(2) + TestTone(6) + "-c:v rawvideo -pix_fmt pal8 -c:a pcm_s16le -f avi"},
      {"pal8sound.avi", picture + TestTone(1) + "-c:v rawvideo -pix_fmt pal8 -c:a pcm_s16le -f avi"},
      {"cut.avi", TestPicture(4) + TestTone(4) + "-c:v mjpeg -c:a pcm_s16le -f avi", TestMovie::CutInHalf},
      // Sound alone: 20 s of ADPCM whose header states about 5 s, and a
      // variable-rate MP3 without a length header, whose length is guessed
      // from its loud first frames.
      {"soundonly.avi", TestTone(1) + "-c:a pcm_s16le -f avi"},
      {"adpcm.avi", TestTone(20) + "-ar 8000 -ac 1 -c:a adpcm_ima_wav -f avi"},
      {"vbr.mp3", "-f lavfi -i anoisesrc=d=3:a=0.5,apad=whole_dur=12 -c:a libmp3lame -q:a 0 -write_xing 0 -f mp3"},
  };
  movies.insert(movies.end(), std::begin(others), std::end(others));
  return movies;
}

namespace {

std::uint32_t Le32(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

// The picture chunks of an AVI's movie list zeroed: their size stays, their
// bytes are no picture. False when there were none.
bool Garble(std::string& bytes) {
  const std::size_t movi = bytes.find("movi"), index = bytes.rfind("idx1");
  if (movi == std::string::npos || index == std::string::npos) return false;
  int zeroed = 0;
  for (std::size_t at = movi + 4; at + 8 <= index;) {
    if (bytes.compare(at, 4, "LIST") == 0) {
      at += 12;
      continue;
    }
    const std::size_t size = Le32(bytes, at + 4);
    if (at + 8 + size > bytes.size()) return false;
    if (bytes.compare(at + 2, 2, "dc") == 0) {
      std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(at + 8), size, '\0');
      ++zeroed;
    }
    at += 8 + size + (size & 1);
  }
  return zeroed > 0;
}

}  // namespace

bool MakeMovie(const TestMovie& movie, const std::string& path) {
  std::string bytes = FfmpegFile(path, movie.arguments);
  if (bytes.empty()) return false;
  switch (movie.change) {
    case TestMovie::AsMade: return true;
    case TestMovie::CutInHalf: bytes.resize(bytes.size() / 2); break;
    case TestMovie::Says32Bits: {
      // The bit count of the picture stream's format, 14 bytes into the
      // bitmap header that follows the format chunk's id and size.
      const std::size_t format = bytes.find("strf");
      if (format == std::string::npos || format + 8 + 16 > bytes.size()) return false;
      bytes[format + 8 + 14] = 32;
      bytes[format + 8 + 15] = 0;
      break;
    }
    case TestMovie::NoDecoder:
      // Where the stream's header and its format name it.
      for (std::size_t at; (at = bytes.find("MJPG")) != std::string::npos;) bytes.replace(at, 4, "QQQQ");
      break;
    case TestMovie::Garbled:
      if (!Garble(bytes)) return false;
      break;
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  return true;
}

Lengths FfmpegLengths(const std::string& path, int rate, const std::string& scratch) {
  Lengths lengths;
  // One byte a pixel of a picture one pixel wide: a byte a frame.
  const std::string frames = FfmpegFile(scratch, "-i '" + path + "' -an -vf scale=1:1 -f rawvideo -pix_fmt gray");
  lengths.pictureMs = static_cast<int>(frames.size() * 1000 / static_cast<std::size_t>(rate));
  // 16-bit samples of one channel at 8,000 a second: 16 bytes a millisecond.
  const std::string sound = FfmpegFile(scratch, "-i '" + path + "' -vn -ac 1 -ar 8000 -f s16le");
  lengths.soundMs = static_cast<int>(sound.size() / 16);
  return lengths;
}

}  // namespace gvtest
