#pragma once
// Files made by the ffmpeg command-line tool, so that readers and decoders
// are also tried on content another program wrote.
#include <string>

namespace gvtest {

// Runs ffmpeg with `arguments` (its inputs and options) to write the file
// `path`, whose folder exists; the bytes written, or empty text when ffmpeg failed.
std::string FfmpegFile(const std::string& path, const std::string& arguments);

}  // namespace gvtest
