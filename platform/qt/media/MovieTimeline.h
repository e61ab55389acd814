#pragma once
// The place of a movie's pieces on its timeline, from the times the file
// stamps on them, each of its streams (pictures, sound) on its own. A jump
// of a stream's times is a break in the file's times, not a pause of the
// movie, only where the file's format says its times may break (an MPEG
// transport stream, say) and the jump goes back by more than a couple of
// the stream's pieces, or on by more than 10 s; in other formats a still or
// a silence may last that long, and only a jump of more than an hour either
// way is taken for a break. A stream's first piece is held to the same
// bound from the movie's start.
//
// After a break the stream goes on from where it had reached, and the
// streams' breaks agree: another stream, coming to one that leaves from
// about the same place or goes on from about the same stamp, takes the
// same shift. So two recordings joined in one file, each timed from 0,
// play one after the other with their sound in step. A stream placed as
// the file is read (the sound, the picture packets) comes to a join only
// once every stream read has reached the end of what comes before it in
// the file: where another of them reaches further than a couple of pieces
// past it (a first recording whose sound outlasts its pictures), its break
// goes on from the furthest, whichever of them comes to it first. A stream
// placed as it is decoded (the pictures) goes on from where it had
// reached; it comes to a join behind the reading, or ahead of it where its
// packets lie ahead of the sound in the file.
// The streams are placed from any threads. Nothing here knows of a
// decoder, an output or a clock.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace gv {

class MovieTimeline {
 public:
  // How a stream's pieces come to be placed.
  enum class Order { AsRead, AsDecoded };
  // A movie's first stream, placed as the file is read.
  explicit MovieTimeline(bool declaresBreaks);
  // Another stream of the same movie: its breaks agree with this one's.
  MovieTimeline AnotherStream(Order order = Order::AsDecoded);
  MovieTimeline(const MovieTimeline&) = delete;
  MovieTimeline& operator=(const MovieTimeline&) = delete;

  // The place of a piece stamped `stampUs` (from the movie's start) that
  // lasts `durationUs`.
  std::int64_t Place(std::int64_t stampUs, std::int64_t durationUs);
  // Where the stream's pieces placed so far end.
  std::int64_t EndUs() const;

 private:
  struct Stream {
    bool asRead = true;
    bool any = false;            // a piece has been placed
    std::int64_t shiftUs = 0;    // taken from every stamp: the breaks so far
    std::size_t breaks = 0;      // of the movie's, those it has come to
    std::int64_t nextUs = 0;     // where the last piece placed ends
    std::int64_t pieceUs = 0;    // how long the last piece lasted
  };
  struct Movie {
    explicit Movie(bool declares) : declaresBreaks(declares) {}
    const bool declaresBreaks;
    std::mutex mutex;
    struct Break {
      std::int64_t shiftUs;  // taken from the stamps after it
      std::int64_t placeUs;  // where the first stream to come to it went on
      std::int64_t toUs;     // from which stamp
    };
    std::vector<Break> breaks;  // in the order the streams come to them
    std::vector<Stream> streams;
  };
  MovieTimeline(std::shared_ptr<Movie> movie, std::size_t stream) : movie_(std::move(movie)), stream_(stream) {}
  // A piece that lasts `pieceUs`, `jumpUs` from where the stream's last
  // piece (of `beforeUs`) ended, breaks the file's times.
  bool Breaks(std::int64_t jumpUs, std::int64_t pieceUs, std::int64_t beforeUs) const;
  // Whether `stream`, come to a break at `stampUs`, has come to `other`'s.
  bool Agrees(const Stream& stream, const Movie::Break& other, std::int64_t stampUs) const;
  // Where `stream`, the first to come to a break, goes on from.
  std::int64_t GoesOnFrom(const Stream& stream) const;

  const std::shared_ptr<Movie> movie_;
  const std::size_t stream_;
};

}  // namespace gv
