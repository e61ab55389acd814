#pragma once
// A movie's pictures decoded on a thread of their own, so that neither the
// reading nor the sound ever waits for a picture's decoding: on a slow
// machine the sound plays whole and the pictures follow as they can. One
// picture is decoded ahead; the thread waits while it is not taken.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/qt/media/FfmpegMovieDecoder.h"

namespace gv {

class PictureThread {
 public:
  // Decodes `decoder`'s queued picture packets, each packet and picture
  // taken as `choices` says (on this thread), and calls `changed` once one
  // is ready or the decoding has ended.
  PictureThread(FfmpegMovieDecoder& decoder, FfmpegMovieDecoder::PictureChoices choices, std::function<void()> changed);
  // Stops the decoding and waits for the thread.
  ~PictureThread();
  // The same, before the end: the decoder's and this thread's counts stand
  // from then on.
  void Stop();
  PictureThread(const PictureThread&) = delete;
  PictureThread& operator=(const PictureThread&) = delete;

  // The picture decoded ahead, if there is one.
  bool Take(DecodedPicture& into);
  // The decoding has ended and every picture was taken.
  bool Done() const;
  // The pictures decoded and not taken.
  std::size_t Ready() const;

 private:
  void Run();

  FfmpegMovieDecoder& decoder_;
  const FfmpegMovieDecoder::PictureChoices choices_;
  const std::function<void()> changed_;
  mutable std::mutex mutex_;
  std::condition_variable taken_;
  std::deque<DecodedPicture> ready_;
  bool ended_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace gv
