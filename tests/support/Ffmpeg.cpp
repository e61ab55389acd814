#include "support/Ffmpeg.h"

#include <cstdlib>

#include "support/TempDir.h"

namespace gvtest {

std::string FfmpegFile(const std::string& path, const std::string& arguments) {
  const std::string command = "ffmpeg -nostdin -loglevel error -y " + arguments + " '" + path + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return {};
  return TempDir::Read(path);
}

}  // namespace gvtest
