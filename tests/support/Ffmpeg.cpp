#include "support/Ffmpeg.h"

#include <cstdlib>

#include "support/TempDir.h"

namespace gvtest {

std::string FfmpegFile(const std::string& path, const std::string& arguments) {
  const std::string command = "ffmpeg -nostdin -loglevel error -y " + arguments + " '" + path + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return {};
  return TempDir::Read(path);
}

std::string TestPicture(int seconds) {
  return "-f lavfi -i testsrc=size=160x120:rate=10:duration=" + std::to_string(seconds) + " ";
}

std::string TestTone(int seconds) {
  return "-f lavfi -i sine=frequency=440:duration=" + std::to_string(seconds) + " ";
}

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

}  // namespace gvtest
