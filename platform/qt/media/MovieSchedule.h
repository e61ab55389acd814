#pragma once
// The decisions of one pass of a movie's play, apart from its threads, its
// decoder and its output, so that each can be tried alone: whether to read
// on in the file, whether the play still waits for its sound, how the
// pictures' decoding takes a packet when it lags (decodes it, leaves out
// the pictures nothing is made from, or skips to a near key picture),
// which decoded picture is shown or passed over, which is due, when a
// movie is refused and when the pass has ended. The pictures decoded ahead
// wait here until they are due.
#include <cstddef>
#include <cstdint>
#include <deque>

#include "platform/qt/media/FfmpegMovieDecoder.h"

namespace gv {

class MovieSchedule {
 public:
  static constexpr std::int64_t kNoTime = FfmpegMovieDecoder::kNoTime;

  // What the file holds, as its decoder tells.
  struct Streams {
    bool picture = false;
    bool sound = false;
    bool output = false;  // an output plays the sound
  };
  // Where the reading and the pictures' decoding stand, read at one moment.
  struct Reading {
    std::size_t queued = 0;           // picture packets read, not yet decoded
    std::size_t queuedBytes = 0;
    std::int64_t picturesReadUs = 0;  // how far the picture packets read reach
    // Picture packets given to their decoder from the stream's first key
    // picture on, and the bytes of all given.
    std::size_t packetsFed = 0;
    std::size_t bytesFed = 0;
    bool picturesDone = false;        // the pictures' decoding has ended
    bool anyPicture = false;          // a picture has been decoded
    // Where the picture packets read end, on the timeline; kNoTime when
    // none told.
    std::int64_t picturesEndUs = kNoTime;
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
  using Placed = FfmpegMovieDecoder::Placed;
  using Decoding = FfmpegMovieDecoder::Decoding;
  // A picture packet about to be decoded, on the timeline.
  struct Packet {
    std::int64_t startUs = kNoTime;  // its picture's time
    std::int64_t endUs = kNoTime;    // where its picture ends
    bool intraOnly = false;        // its stream is of key pictures alone
    std::int64_t nextKeyUs = kNoTime;  // the first key picture queued after it
  };
  // How far the pictures shown lag behind the play, kept by the pictures'
  // decoding: when the last picture let through is shown (kNoTime before
  // the first), and the time of the earliest picture passed over or let go
  // since.
  struct Lag {
    std::int64_t shownAtUs = kNoTime;
    std::int64_t behindFromUs = kNoTime;
  };

  explicit MovieSchedule(const Streams& streams) : streams_(streams) {}

  // Reading on is wanted: for pictures, or for sound. Until a picture or
  // the refusal comes it never stops for long: the decoder is fed.
  bool ReadsOn(const Reading& reading, const Sound& sound) const;
  // The play still waits for its sound: it is read on for.
  bool AwaitsSound(const Reading& reading, const Sound& sound) const;
  // The picture packets held stop the reading while the sound is wanted:
  // those already past are to be let go so that it can be read.
  bool MakesRoomForSound(const Reading& reading, const Sound& sound) const;
  void ReadToEnd() { read_ = true; }
  bool FileRead() const { return read_; }

  // How the pictures' decoding takes a packet at `nowUs`: one whose
  // picture is already past is let go where the stream starts again at the
  // next packet or at a key picture due within about a second; otherwise
  // it is decoded, the pictures nothing is made from left out. Until a
  // picture is let through, every packet is decoded. From the decoding's
  // thread.
  static Decoding DecodingOf(const Packet& packet, std::int64_t nowUs, Lag& lag);
  // A picture decoded, its time `startUs` on the timeline, at `nowUs`: one
  // already past is passed over, unless the picture shown has stood about
  // a second past its time: the play shows something every second however
  // far the decoding lags. The first is shown however late: nothing is on
  // the screen yet. From the decoding's thread.
  static Placed Place(std::int64_t startUs, std::int64_t durationUs, std::int64_t nowUs, Lag& lag);
  // Pictures that end by this at `nowUs` are past: they would be passed
  // over.
  static std::int64_t PastBy(std::int64_t nowUs);
  // More decoded pictures are taken in.
  bool WantsPicture() const;
  void Add(DecodedPicture&& picture);

  // A picture is due at `nowUs`.
  bool Due(std::int64_t nowUs) const;
  // The earliest picture due, unless it is late: those before one that is
  // itself well past its time are passed over, but never the pass's first.
  // Only when one is due.
  DecodedPicture TakeDue(std::int64_t nowUs);
  // Not one picture decodes: the decoding ended without one, or its
  // decoder was fed more packets (from the first key picture) or megabytes
  // than any decoder holds back in vain. Never while the decoder has not
  // been given that much: a recording cut mid-stream plays from its first
  // key picture, and one that marks none is refused by its bytes or its end.
  static bool Refused(const Streams& streams, const Reading& reading);
  // The pass has ended: the file read, a picture decoded, every picture
  // shown for its duration (or, the decoding lagging, a second gone by
  // since the pictures read end: what is left is let go), the sound done
  // (or, without an output, its length gone by).
  bool Ended(std::int64_t nowUs, const Reading& reading, const Sound& sound) const;
  // How long to wait at `nowUs` before looking again: until the next
  // picture or the end, `most` at the most.
  std::int64_t WaitUs(std::int64_t nowUs, const Sound& sound, std::int64_t most) const;

  std::size_t Ahead() const { return ahead_.size(); }
  // The pictures taken in and passed over by TakeDue.
  int PassedOver() const { return passedOver_; }

 private:
  // The sound is still to come from the file for an output that plays it.
  bool SoundToCome(const Reading& reading, const Sound& sound) const;
  bool WantsSound(const Reading& reading, const Sound& sound) const;

  const Streams streams_;
  std::deque<DecodedPicture> ahead_;
  std::int64_t pictureEndUs_ = 0;  // where the pictures end
  int passedOver_ = 0;
  bool read_ = false;
  bool handedOn_ = false;  // a picture has been taken
};

}  // namespace gv
