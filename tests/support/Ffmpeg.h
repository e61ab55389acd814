#pragma once
// Files made by the ffmpeg command-line tool, so that readers and decoders
// are also tried on content another program wrote.
#include <string>
#include <vector>

namespace gvtest {

// Runs ffmpeg with `arguments` (its inputs and options) to write the file
// `path`, whose folder exists; the bytes written, or empty text when ffmpeg failed.
std::string FfmpegFile(const std::string& path, const std::string& arguments);

// ffprobe's times of the frames of the movie's first picture stream, as
// ffmpeg decodes them, in seconds from the movie's start.
std::vector<double> FfprobeFrameTimes(const std::string& path);

// ffprobe's account of the movie's packets, in the order they lie in the
// file: whether each is a picture's, and its time as the file states it,
// in seconds (NaN where it states none).
struct FfprobePacket {
  bool picture = false;
  double time = 0;
};
std::vector<FfprobePacket> FfprobePackets(const std::string& path);

// ffmpeg's inputs of a picture of 160 x 120 at 10 frames a second that
// changes with every frame, and of a tone, lasting `seconds`.
std::string TestPicture(int seconds);
std::string TestTone(int seconds);

// The movies of the classic codecs an old desktop user's movies are in, a
// second of the test picture each: Cinepak, Microsoft Video 1, and
// uncompressed 24-bit, 16-bit and 5-6-5 bit-field pictures. Their frames
// have 3 or 2 bytes a pixel.
struct FfmpegMovie {
  std::string name;       // a file name, some in capitals
  std::string arguments;  // ffmpeg's
};
std::vector<FfmpegMovie> ClassicMovies();

// The movies the players are tried on, each made from the test picture and
// tone: the classic codecs, also at sizes whose lines need padding; pictures
// of every kind of frame the codecs ffmpeg writes into AVI (and one into a
// QuickTime movie) decode to (palette, packed RGB, planar RGB, YUV 4:2:0,
// 4:2:2 and 4:4:4 in full and in studio range), at 160 x 120 and at 16 x 12;
// sounds shorter and longer than their pictures, and longer than their
// headers state; a movie cut in the middle and one of a single frame.
struct TestMovie {
  std::string name;
  std::string arguments;  // ffmpeg's
  enum Change {
    AsMade,
    CutInHalf,   // its second half dropped, index and all
    Says32Bits,  // its picture header says 32 bits a pixel
    NoDecoder,   // its picture's codec (MJPEG) renamed to one no decoder knows
    Garbled,     // every picture's bytes of an AVI zeroed, its size kept
  } change = AsMade;
  // Whether it has a sound.
  bool Sounds() const { return arguments.find("-c:a") != std::string::npos; }
};
std::vector<TestMovie> MoviesOfEveryKind();
// Writes the movie to `path`; false when ffmpeg failed.
bool MakeMovie(const TestMovie& movie, const std::string& path);

// How long ffmpeg's own decoding of a movie lasts: its picture of `rate`
// frames a second, and its sound. `scratch` is a file ffmpeg may write.
struct Lengths {
  int pictureMs = 0;
  int soundMs = 0;
  int LongerMs() const { return pictureMs > soundMs ? pictureMs : soundMs; }
};
Lengths FfmpegLengths(const std::string& path, int rate, const std::string& scratch);

}  // namespace gvtest
