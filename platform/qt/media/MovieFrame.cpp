#include "platform/qt/media/MovieFrame.h"

#include <QVideoFrameFormat>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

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

// What a plane of a label needs: bytes a line at the least, and lines.
struct PlaneShape {
  std::int64_t bytesPerLine;
  std::int64_t lines;
};

// The shape of plane `plane` of a `width` x `height` frame under the label
// `format`; nothing for a label whose planes are not known here (none of
// them comes from the decoder in memory).
std::optional<PlaneShape> ShapeOfPlane(QVideoFrameFormat::PixelFormat format, int plane, std::int64_t width,
                                       std::int64_t height) {
  const std::int64_t halfWidth = (width + 1) / 2, halfHeight = (height + 1) / 2;
  using F = QVideoFrameFormat;
  switch (format) {
    case F::Format_ARGB8888:
    case F::Format_ARGB8888_Premultiplied:
    case F::Format_XRGB8888:
    case F::Format_BGRA8888:
    case F::Format_BGRA8888_Premultiplied:
    case F::Format_BGRX8888:
    case F::Format_ABGR8888:
    case F::Format_XBGR8888:
    case F::Format_RGBA8888:
    case F::Format_RGBX8888:
    case F::Format_AYUV:
    case F::Format_AYUV_Premultiplied: return PlaneShape{width * 4, height};
    case F::Format_UYVY:
    case F::Format_YUYV: return PlaneShape{halfWidth * 4, height};
    case F::Format_Y8: return PlaneShape{width, height};
    case F::Format_Y16: return PlaneShape{width * 2, height};
    case F::Format_YUV420P:
    case F::Format_YV12: return plane == 0 ? PlaneShape{width, height} : PlaneShape{halfWidth, halfHeight};
    case F::Format_YUV422P: return plane == 0 ? PlaneShape{width, height} : PlaneShape{halfWidth, height};
    case F::Format_YUV420P10:
      return plane == 0 ? PlaneShape{width * 2, height} : PlaneShape{halfWidth * 2, halfHeight};
    case F::Format_NV12:
    case F::Format_NV21: return plane == 0 ? PlaneShape{width, height} : PlaneShape{halfWidth * 2, halfHeight};
    case F::Format_P010:
    case F::Format_P016: return plane == 0 ? PlaneShape{width * 2, height} : PlaneShape{halfWidth * 4, halfHeight};
    default: return std::nullopt;
  }
}

// A plane holds `lines` lines of at least `bytes` bytes each, as its line
// length and its mapped size say. A plane stored bottom line first has a
// negative line length and size: the converters read it either way; the
// framework draws only planes stored top first (`upward` false).
bool PlaneHolds(QVideoFrame& f, int plane, std::int64_t bytes, std::int64_t lines, bool upward) {
  const std::int64_t perLine = f.bytesPerLine(plane), mapped = f.mappedBytes(plane);
  if (!f.bits(plane) || (perLine < 0 && !upward) || (perLine < 0) != (mapped < 0)) return false;
  return std::llabs(perLine) >= bytes && std::llabs(mapped) >= std::llabs(perLine) * lines;
}

bool IsPaletteFrame(QVideoFrame& f) {
  // One plane of indices a byte a pixel, then the palette where a colour
  // plane should be, with no line length and no third plane.
  return f.pixelFormat() == QVideoFrameFormat::Format_YUV420P && f.planeCount() == 3 && f.bits(1) && !f.bits(2) &&
         f.bytesPerLine(1) == 0 && PlaneHolds(f, 0, f.width(), f.height(), true);
}

// The decoder's 2- and 3-byte pixels of a classic movie come under the
// label the framework gives every packed RGB layout it does not name.
bool IsPackedFrame(QVideoFrame& f, PackedPixels packed) {
  return packed != PackedPixels::None && f.pixelFormat() == QVideoFrameFormat::Format_RGBA8888 &&
         f.planeCount() == 1 && PlaneHolds(f, 0, std::int64_t{f.width()} * BytesPerPixel(packed), f.height(), true);
}

FrameFit FitOfMapped(QVideoFrame& f, PackedPixels packed) {
  if (f.width() <= 0 || f.height() <= 0) return FrameFit::Broken;
  if (IsPaletteFrame(f)) return FrameFit::Palette;
  if (IsPackedFrame(f, packed)) return FrameFit::Packed;
  // A packed stream's frame that does not fit its layout is not drawn as
  // 4-byte pixels either.
  if (packed != PackedPixels::None && f.pixelFormat() == QVideoFrameFormat::Format_RGBA8888) return FrameFit::Broken;
  for (int i = 0; i < f.planeCount(); ++i) {
    const std::optional<PlaneShape> shape = ShapeOfPlane(f.pixelFormat(), i, f.width(), f.height());
    if (!shape || !PlaneHolds(f, i, shape->bytesPerLine, shape->lines, false)) return FrameFit::Broken;
  }
  return f.planeCount() > 0 ? FrameFit::Drawable : FrameFit::Broken;
}

// The colour of a pixel of `packed`, as 0xffRRGGBB; 5- and 6-bit parts are
// widened by repeating their top bits, so white stays white.
std::uint32_t PackedColor(const uchar* p, PackedPixels packed) {
  const auto opaque = [](std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return 0xff000000u | r << 16 | g << 8 | b;
  };
  const auto widen5 = [](std::uint32_t v) { return v << 3 | v >> 2; };
  const auto widen6 = [](std::uint32_t v) { return v << 2 | v >> 4; };
  const std::uint32_t word = p[0] | std::uint32_t{p[1]} << 8;
  switch (packed) {
    case PackedPixels::Rgb24: return opaque(p[0], p[1], p[2]);
    case PackedPixels::Bgr24: return opaque(p[2], p[1], p[0]);
    case PackedPixels::Rgb555: return opaque(widen5(word >> 10 & 31), widen5(word >> 5 & 31), widen5(word & 31));
    case PackedPixels::Rgb565: return opaque(widen5(word >> 11 & 31), widen6(word >> 5 & 63), widen5(word & 31));
    case PackedPixels::None: break;
  }
  return 0xff000000u;
}

}  // namespace

FrameFit FitOfFrame(const QVideoFrame& frame, PackedPixels packed) {
  // Frames kept by the graphics hardware are drawn by the framework itself.
  if (frame.handleType() != QVideoFrame::NoHandle) return FrameFit::Drawable;
  MappedFrame mapped(frame);
  if (!mapped.mapped()) return FrameFit::Broken;
  return FitOfMapped(mapped.frame(), packed);
}

QVideoFrame TrueColorFrame(const QVideoFrame& frame, PackedPixels packed) {
  if (frame.handleType() != QVideoFrame::NoHandle) return {};
  MappedFrame source(frame);
  if (!source.mapped()) return {};
  QVideoFrame& from = source.frame();
  const FrameFit fit = FitOfMapped(from, packed);
  if (fit != FrameFit::Palette && fit != FrameFit::Packed) return {};
  const int width = from.width(), height = from.height();
  std::uint32_t palette[kPaletteEntries];
  if (fit == FrameFit::Palette) {
    std::memcpy(palette, from.bits(1), sizeof palette);
    // A movie picture is opaque, whatever alpha its palette carries.
    for (std::uint32_t& colour : palette) colour |= 0xff000000u;
  }
  const int step = fit == FrameFit::Palette ? 1 : BytesPerPixel(packed);

  QVideoFrameFormat format(QSize(width, height), QVideoFrameFormat::pixelFormatFromImageFormat(QImage::Format_ARGB32));
  QVideoFrame result(format);
  if (!result.map(QVideoFrame::WriteOnly)) return {};
  for (int y = 0; y < height; ++y) {
    // A line length below zero walks a picture stored bottom line first.
    const uchar* in = from.bits(0) + std::ptrdiff_t{y} * from.bytesPerLine(0);
    auto* row = reinterpret_cast<std::uint32_t*>(result.bits(0) + std::ptrdiff_t{y} * result.bytesPerLine(0));
    if (fit == FrameFit::Palette) {
      for (int x = 0; x < width; ++x) row[x] = palette[in[x]];
    } else {
      for (int x = 0; x < width; ++x, in += step) row[x] = PackedColor(in, packed);
    }
  }
  result.unmap();
  result.setStartTime(frame.startTime());
  result.setEndTime(frame.endTime());
  return result;
}

}  // namespace gv
