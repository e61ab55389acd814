#pragma once
// The decisions of one pass of a movie's play, apart from its threads, its
// decoder and its output, so that each can be tried alone: whether to read
// on in the file, whether the play still waits for its sound, which
// decoded picture is shown, passed over or not decoded at all, which is
// due, when a movie is refused and when the pass has ended. The pictures
// decoded ahead wait here until they are due.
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
    bool output = false;  // an output plays the sound
  };
  // Where the reading stands, in the file's own times.
  struct Reading {
    std::size_t queued = 0;          // picture packets read, not yet decoded
    std::size_t queuedBytes = 0;
    std::int64_t picturesReadUs = 0;  // how far the picture packets read reach
    std::size_t pictureBytesRead = 0;
    bool picturesDone = false;        // the pictures' decoding has ended
    bool anyPicture = false;          // a picture has been decoded
  };
  // Where the sound stands now.
  struct Sound {
    std::int64_t decodedUs = 0;  // how far it has been decoded, in the file's times
    std::int64_t placedUs = 0;   // where it ends on the timeline
    std::int64_t waitingUs = 0;  // decoded, not yet taken by the output
    bool done = false;           // all of it heard, or the output gave it up
    bool stopped = false;        // the output gave it up
    bool stands = false;         // the output stands: the play goes on without it
    std::int64_t playUs = 0;     // the play's time now
  };
  // What becomes of a decoded picture before it is converted.
  using Placed = FfmpegMovieDecoder::Placed;

  explicit MovieSchedule(const Streams& streams) : streams_(streams) {}

  // Reading on is wanted: for pictures, or for sound.
  bool ReadsOn(const Reading& reading, const Sound& sound) const;
  // The play still waits for its sound: it is read on for.
  bool AwaitsSound(const Reading& reading, const Sound& sound) const;
  void ReadToEnd() { read_ = true; }
  bool FileRead() const { return read_; }

  // A picture decoded, its time `startUs` on the timeline, at `nowUs`: a
  // picture already past is passed over, and one far past skips the
  // decoding to the stream's next key picture. From the decoding's thread.
  static Placed Place(std::int64_t startUs, std::int64_t durationUs, std::int64_t nowUs);
  // More decoded pictures are taken in.
  bool WantsPicture() const;
  void Add(DecodedPicture&& picture);

  // A picture is due at `nowUs`.
  bool Due(std::int64_t nowUs) const;
  // The earliest picture due, unless it is late: those before one that is
  // itself well past its time are passed over. Only when one is due.
  DecodedPicture TakeDue(std::int64_t nowUs);
  // Not one picture decodes: the decoding ended without one, or was given
  // a few seconds or megabytes of the file in vain.
  static bool Refused(const Streams& streams, const Reading& reading, std::size_t bytesTried, std::int64_t triedUs);
  // The pass has ended: the file read and its pictures decoded, every
  // picture shown for its duration, the sound done (or, without an output,
  // its length gone by).
  bool Ended(std::int64_t nowUs, const Reading& reading, const Sound& sound) const;
  // How long to wait at `nowUs` before looking again: until the next
  // picture or the end, `most` at the most.
  std::int64_t WaitUs(std::int64_t nowUs, const Sound& sound, std::int64_t most) const;

  std::size_t Ahead() const { return ahead_.size(); }
  int PassedOver() const { return passedOver_; }

 private:
  bool WantsSound(const Reading& reading, const Sound& sound) const;
  // Reading stops until a picture decodes: a file none decodes in is read
  // no further than its refusal needs.
  static bool BeforeRefusal(const Streams& streams, const Reading& reading);

  const Streams streams_;
  std::deque<DecodedPicture> ahead_;
  std::int64_t pictureEndUs_ = 0;  // where the pictures end
  int passedOver_ = 0;
  bool read_ = false;
};

}  // namespace gv
