#pragma once
// A movie (or a sound file) decoded by FFmpeg's own libraries: libavformat
// demuxes it, libavcodec decodes its picture and its sound, libswscale
// converts every frame from the pixel format its decoder reports into 32-bit
// RGB, and libswresample the sound into the samples an output asks for.
// Nothing of a frame's layout is taken from any label but the decoder's own.
// It works on the calling thread, one call at a time.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gv {

class PixelPool;

// Pixels given back to the pool of the decoder that made them, which keeps
// a few for its next pictures: a new allocation of a picture's size costs
// the first touch of its pages, on some machines more than the conversion.
// Without a pool they are freed.
struct FreePixels {
  std::shared_ptr<PixelPool> pool;
  std::size_t size = 0;
  void operator()(std::uint8_t* p) const;
};

// A decoded picture: rows of `stride` bytes, each pixel a native 32-bit word
// 0xffRRGGBB (the window system's 32-bit RGB).
struct DecodedPicture {
  std::unique_ptr<std::uint8_t, FreePixels> pixels;
  int width = 0;
  int height = 0;
  int stride = 0;
  std::int64_t startUs = 0;     // its time, from the movie's start
  std::int64_t durationUs = 0;  // how long it stands
};

// Interleaved samples of an output.
struct SoundFormat {
  enum Kind { UInt8, Int16, Int32, Float };
  int rate = 0;
  int channels = 0;
  Kind kind = Int16;
  int BytesPerFrame() const { return channels * (kind == UInt8 ? 1 : kind == Int16 ? 2 : 4); }
};

// A piece of sound as the decoder gives it: its time from the movie's
// start, as the file stamps it, and its length.
struct SoundPiece {
  std::int64_t startUs = 0;
  std::int64_t durationUs = 0;
};

class FfmpegMovieDecoder {
 public:
  // What Read or Next gave.
  enum Piece { Picture, Sound, End };
  // What DecodePicture gave.
  enum class Decoded { Picture, NotYet, End };
  // What becomes of a decoded picture, before it is converted.
  enum class Placed { Show, PassOver };
  // How the pictures' decoding takes the packet it is about to decode: it
  // decodes it; decodes it, its decoder leaving the picture out if no other
  // picture is made from it (AVDISCARD_NONREF); or passes it over unread
  // with every packet up to the next key picture queued, which the decoding
  // starts again from (in a stream of key pictures alone, that is the next
  // packet). Where the frames take their times from their packets (a
  // stream reordered in a file that stores no presentation times) every
  // packet is decoded.
  enum class Decoding { All, NonReference, SkipToKey };
  static constexpr std::int64_t kNoTime = INT64_MIN;
  // A picture packet about to be decoded, its times on the play's timeline
  // as the reading placed it (PlacePicturePacketsBy); kNoTime where the
  // file gives none.
  struct PacketAhead {
    std::int64_t startUs = kNoTime;  // its picture's time
    std::int64_t durationUs = 0;
    bool key = false;
    std::int64_t nextKeyUs = kNoTime;  // the first key picture queued after it
  };
  // Where a picture packet goes on the play's timeline, given its time in
  // the decoding's order, late by the stream's reordering (from the
  // movie's start), and its length.
  using PacketPlacing = std::function<std::int64_t(std::int64_t stampUs, std::int64_t durationUs)>;
  // What the pictures' decoding asks, on its thread: how to take each
  // packet (none: all are decoded), and then what becomes of each picture,
  // given its time and length first (no pixels yet); it may move its time
  // (none: each is shown).
  struct PictureChoices {
    std::function<Decoding(const PacketAhead&)> decoding;
    std::function<Placed(DecodedPicture&)> place;
  };

  // Opens `path`, with its picture stream when `picture`, and its sound.
  // Nothing when libavformat cannot open it, when its picture stream has no
  // decoder, or when it holds nothing to show or hear. `wanted` is asked
  // while the file is read; once it says no, the reading gives up.
  static std::unique_ptr<FfmpegMovieDecoder> Open(const std::string& path, bool picture,
                                                  std::function<bool()> wanted = {});
  ~FfmpegMovieDecoder();
  FfmpegMovieDecoder(const FfmpegMovieDecoder&) = delete;
  FfmpegMovieDecoder& operator=(const FfmpegMovieDecoder&) = delete;

  bool HasPicture() const;
  // The picture's size as the file states it; 0 without a picture.
  int Width() const;
  int Height() const;
  // Every picture of the stream is a key picture (MJPEG, raw pictures):
  // its decoding can start again at any packet.
  bool PicturesIntraOnly() const;
  bool HasSound() const;
  int SoundRate() const;
  int SoundChannels() const;
  // The file's format says its times may break (jump) mid-file.
  bool DeclaresBreaks() const;

  // From now on the sound comes as samples of `format`; until then, and
  // when it cannot be converted, only its length is counted.
  bool ConvertSoundTo(const SoundFormat& format);

  // The times handed on are the file's own, from the movie's start: each
  // picture's presentation time, also from a file that stores none (AVI) of
  // a stream whose frames are reordered, and each piece of sound's. What a
  // jump of them means is the play's business. The picture packets held
  // are on the play's timeline, as `placing` (called by Read) puts them;
  // without it, on the file's times.
  void PlacePicturePacketsBy(PacketPlacing placing);

  // The reading, on one thread: the next packet of the file. A picture's is
  // queued for DecodePicture (Picture); a sound's is decoded (Sound: the
  // samples added to `samples` when converted, the piece's time in
  // `sound`); End once the file is read and the sound drained. A packet
  // that does not decode is passed over; a file cut short ends where it
  // stops.
  Piece Read(std::vector<std::uint8_t>& samples, SoundPiece& sound);
  // The picture packets read and not yet decoded; how far those read so
  // far reach from the first one's time, and where the latest ends on the
  // timeline (kNoTime before one with a time).
  std::size_t QueuedPictures() const;
  std::size_t QueuedPictureBytes() const;
  std::int64_t PicturesReadUs() const;
  std::int64_t PicturesReadEndUs() const;
  // Lets go of the queued picture packets from the front while their
  // pictures end by `cutUs` on the timeline, key pictures or not; where
  // any went, unless the stream is of key pictures alone, also of those
  // after them up to the next key picture, those read until it comes
  // included: the decoding starts again there. From the reading's thread,
  // so that it can read on for the sound; how many were let go now.
  int DropPastPictures(std::int64_t cutUs);

  // The pictures' decoding, on one thread, the reading's or another: the
  // next picture out of the queued packets, each packet and picture taken
  // as `choices` says; one not shown is passed over unconverted. Where
  // packets before a key picture were let go, its decoder starts afresh at
  // the key picture (what it held is lost), and the pictures that stand
  // before it and were made from what went before (the leading pictures
  // of an open GOP) are passed over. With `wait`, waits for packets;
  // NotYet when none are queued; End once the stream is drained or
  // StopPictures was called.
  Decoded DecodePicture(DecodedPicture& picture, const PictureChoices& choices, bool wait);
  // Ends a DecodePicture that waits, and every one after it.
  void StopPictures();
  // What the pictures' decoding has been given, from any thread: the
  // packets holding a picture sent to its decoder (taken or refused) from
  // the stream's first key picture on (no decoder makes a picture of those
  // before), and the bytes of all of them; whether a picture came of them.
  std::size_t PicturePacketsFed() const;
  std::size_t PictureBytesFed() const;
  bool AnyPicture() const;
  // The pictures not handed on: passed over late or as leading pictures,
  // their packets let go unread, or that could not be converted; once the
  // decoding has ended, also those its decoder left out, lost when it
  // started afresh or never gave, and the packets left queued. Every
  // picture of the stream is either handed on by DecodePicture or counted
  // here, once the decoding has ended.
  int PicturesPassedOver() const;

  // Both on one thread: a picture or a piece of sound, or the end.
  Piece Next(DecodedPicture& picture, std::vector<std::uint8_t>& samples, SoundPiece* sound = nullptr);

  // How far the sound decoded so far reaches, from the movie's start.
  std::int64_t SoundEndUs() const;

  // For tests of a machine too slow for a movie: each picture packet's
  // decoding takes `ms` longer from now on (unless the decoding is
  // stopped meanwhile), in every decoder.
  static void SlowPictureDecodingForTests(int ms);

 private:
  // The two halves of the decoder, each worked on by one thread: the
  // reading of the file with the sound's decoding, and the pictures'
  // decoding. They meet in the pictures' packet queue.
  struct Reading;
  struct Pictures;
  FfmpegMovieDecoder(std::unique_ptr<Reading> reading, std::unique_ptr<Pictures> pictures);
  std::unique_ptr<Pictures> pictures_;
  std::unique_ptr<Reading> reading_;
};

}  // namespace gv
