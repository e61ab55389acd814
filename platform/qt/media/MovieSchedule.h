#pragma once
// The decisions of one pass of a movie's play, apart from its thread, its
// decoder and its output, so that each can be tried alone: whether to read
// on in the file (for a picture, or for sound), which picture is due, and
// when the pass has ended. The pictures decoded ahead wait here until
// they are due.
#include <cstddef>
#include <cstdint>
#include <deque>

#include "platform/qt/media/FfmpegMovieDecoder.h"

namespace gv {

class MovieSchedule {
 public:
  // What the file holds, as its decoder tells.
  struct Streams {
    bool picture = false;
    bool sound = false;
    bool output = false;                 // an output plays the sound
    std::int64_t soundStatedEndUs = -1;  // where the file says its sound ends; -1 when it does not
  };
  // Where the sound stands now.
  struct Sound {
    std::int64_t decodedUs = 0;  // how far it has been decoded
    std::int64_t waitingUs = 0;  // decoded, not yet taken by the output
    bool done = false;           // all of it heard, or the output gave it up
    bool stopped = false;        // the output gave it up: it is read on as one without an output
  };
  // Whether to read on in the file.
  enum class Read {
    No,
    Yes,
    // Yes, first passing over the earliest picture: the sound lies too far
    // on in the file for all the pictures before it to be kept.
    PassingOverTheEarliest,
  };

  explicit MovieSchedule(const Streams& streams) : streams_(streams) {}

  // Reading on is wanted for a picture, or for sound.
  Read NextRead(const Sound& sound) const;
  // The play still reads on for the sound. Not once the file is read, nor
  // once the pictures are well ahead of it (its stream has ended in the
  // file, or pauses), unless the file says the sound goes on: then the
  // streams lie far apart in the file, and the pictures are kept while the
  // sound is read.
  bool AwaitsSound(const Sound& sound) const;

  // What the reading gave.
  void Add(DecodedPicture&& picture);
  void ReadToEnd() { read_ = true; }
  bool FileRead() const { return read_; }
  void PassOverEarliest();

  // A picture is due at `nowUs`.
  bool Due(std::int64_t nowUs) const;
  // The earliest picture due, unless it is late: those before one that is
  // itself well past its time are passed over. Only when one is due.
  DecodedPicture TakeDue(std::int64_t nowUs);
  // The pass has ended: the file read, every picture shown for its
  // duration, the sound done (or, without an output, its length gone by).
  bool Ended(std::int64_t nowUs, const Sound& sound) const;
  // How long to wait at `nowUs` before looking again: until the next
  // picture or the end, `most` at the most.
  std::int64_t WaitUs(std::int64_t nowUs, const Sound& sound, std::int64_t most) const;
  // The file has a picture stream, but it was read to its end and not one
  // picture came of it.
  bool NoPicture() const { return streams_.picture && read_ && !anyPicture_; }

  std::size_t Ahead() const { return ahead_.size(); }
  std::size_t AheadBytes() const { return aheadBytes_; }

 private:
  bool WantsSound(const Sound& sound) const;
  // The pictures decoded lie well ahead of the sound decoded.
  bool SoundBehind(const Sound& sound) const;

  const Streams streams_;
  std::deque<DecodedPicture> ahead_;
  std::size_t aheadBytes_ = 0;
  std::int64_t latestUs_ = -1;    // the latest picture's time
  std::int64_t pictureEndUs_ = 0;  // where the pictures end
  bool anyPicture_ = false;
  bool read_ = false;
};

}  // namespace gv
