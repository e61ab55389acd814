/*
 * Decodes pictures on a thread of its own and keeps at most kReady of them ready. The thread waits
 * on taken_ until Take makes room or Stop is called. After each picture, or at the end, it calls
 * changed_ without holding the lock.
 */
#include "platform/qt/media/PictureThread.h"

namespace gv {
namespace {

// The thread decodes only one picture ahead.
constexpr std::size_t kReady = 1;

}  // namespace

PictureThread::PictureThread(FfmpegMovieDecoder& decoder, FfmpegMovieDecoder::PictureChoices choices,
                             std::function<void()> changed)
    : decoder_(decoder), choices_(std::move(choices)), changed_(std::move(changed)) {
  thread_ = std::thread([this] { Run(); });
}

PictureThread::~PictureThread() { Stop(); }

void PictureThread::Stop() {
  // After the join the thread is no longer joinable, so a second Stop, such as the destructor's,
  // returns at once.
  if (!thread_.joinable()) return;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  // The flag is set first, then the decoder is told and the waiting thread is woken, so the loop
  // sees stopping_ whichever way it returns.
  decoder_.StopPictures();
  taken_.notify_all();
  thread_.join();
}

void PictureThread::Run() {
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      taken_.wait(lock, [this] { return stopping_ || ready_.size() < kReady; });
      if (stopping_) break;
    }
    DecodedPicture picture;
    const FfmpegMovieDecoder::Decoded got = decoder_.DecodePicture(picture, choices_, true);
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (got == FfmpegMovieDecoder::Decoded::Picture)
        ready_.push_back(std::move(picture));
      else if (got == FfmpegMovieDecoder::Decoded::End)
        ended_ = true;
    }
    // A NotYet result tells nothing and the loop decodes again.
    if (got != FfmpegMovieDecoder::Decoded::NotYet) changed_();
    if (got == FfmpegMovieDecoder::Decoded::End) break;
  }
}

bool PictureThread::Take(DecodedPicture& into) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (ready_.empty()) return false;
    into = std::move(ready_.front());
    ready_.pop_front();
  }
  taken_.notify_all();
  return true;
}

bool PictureThread::Done() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  // Done only once the decoder has reported its end and the last picture has been taken.
  return ended_ && ready_.empty();
}

std::size_t PictureThread::Ready() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return ready_.size();
}

}  // namespace gv
