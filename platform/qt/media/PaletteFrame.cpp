#include "platform/qt/media/PaletteFrame.h"

#include <QVideoFrameFormat>
#include <cstdint>
#include <cstring>

namespace gv {
namespace {

// A readable copy of a frame's planes, mapped while it lives.
class MappedFrame {
 public:
  explicit MappedFrame(const QVideoFrame& frame) : frame_(frame) { mapped_ = frame_.map(QVideoFrame::ReadOnly); }
  ~MappedFrame() {
    if (mapped_) frame_.unmap();
  }
  MappedFrame(const MappedFrame&) = delete;
  MappedFrame& operator=(const MappedFrame&) = delete;
  bool mapped() const { return mapped_; }
  QVideoFrame& frame() { return frame_; }

 private:
  QVideoFrame frame_;
  bool mapped_ = false;
};

// The palette of a palette frame: 256 entries of 0xAARRGGBB.
constexpr int kPaletteEntries = 256;

}  // namespace

FrameFit FitOfFrame(const QVideoFrame& frame) {
  // Frames kept by the graphics hardware are drawn by the framework itself.
  if (frame.handleType() != QVideoFrame::NoHandle) return FrameFit::Drawable;
  MappedFrame mapped(frame);
  if (!mapped.mapped()) return FrameFit::Broken;
  QVideoFrame& f = mapped.frame();
  const int planes = f.planeCount();
  // The palette layout: one plane of indices a byte a pixel, then the
  // palette where a colour plane should be, with no length and no third plane.
  if (f.pixelFormat() == QVideoFrameFormat::Format_YUV420P && planes == 3 && f.bits(0) && f.bits(1) &&
      !f.bits(2) && f.bytesPerLine(1) == 0 && f.bytesPerLine(0) >= f.width() && f.mappedBytes(0) >= 0 &&
      std::int64_t{f.bytesPerLine(0)} * f.height() <= f.mappedBytes(0))
    return FrameFit::Palette;
  for (int i = 0; i < planes; ++i)
    if (!f.bits(i) || f.bytesPerLine(i) <= 0 || f.mappedBytes(i) <= 0) return FrameFit::Broken;
  return FrameFit::Drawable;
}

QVideoFrame TrueColorFrame(const QVideoFrame& frame) {
  if (FitOfFrame(frame) != FrameFit::Palette) return {};
  MappedFrame source(frame);
  if (!source.mapped()) return {};
  QVideoFrame& from = source.frame();
  const int width = from.width(), height = from.height();
  std::uint32_t palette[kPaletteEntries];
  std::memcpy(palette, from.bits(1), sizeof palette);
  // A movie picture is opaque, whatever alpha its palette carries.
  for (std::uint32_t& colour : palette) colour |= 0xff000000u;

  QVideoFrameFormat format(QSize(width, height), QVideoFrameFormat::pixelFormatFromImageFormat(QImage::Format_ARGB32));
  QVideoFrame result(format);
  if (!result.map(QVideoFrame::WriteOnly)) return {};
  for (int y = 0; y < height; ++y) {
    const uchar* indices = from.bits(0) + std::ptrdiff_t{y} * from.bytesPerLine(0);
    auto* row = reinterpret_cast<std::uint32_t*>(result.bits(0) + std::ptrdiff_t{y} * result.bytesPerLine(0));
    for (int x = 0; x < width; ++x) row[x] = palette[indices[x]];
  }
  result.unmap();
  result.setStartTime(frame.startTime());
  result.setEndTime(frame.endTime());
  return result;
}

}  // namespace gv
