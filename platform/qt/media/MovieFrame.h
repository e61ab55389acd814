#pragma once
// Movie frames on their way to the screen, checked against their label
// first. Some the media framework decodes it cannot draw: frames of 8-bit
// palette pictures come labelled as three-plane YUV frames while they hold
// the indices and the palette; frames of 2 or 3 bytes a pixel (Cinepak,
// Microsoft Video 1, uncompressed 24- and 16-bit pictures) come labelled as
// 4 bytes a pixel. Drawing either as labelled reads past its lines. Such a
// frame is turned into a true-colour frame here; any other frame whose
// lines or planes do not fit its label is found before it is drawn.
#include <QVideoFrame>

#include "platform/PackedPixels.h"

namespace gv {

enum class FrameFit {
  Drawable,  // drawn as it comes
  Palette,   // palette indices and their palette: convert it
  Packed,    // 2 or 3 bytes a pixel in the stream's layout: convert it
  Broken,    // lines or planes that do not fit the label: never drawn
};

// `packed` is the layout of the movie's picture stream (PackedPixelsOfMovie).
FrameFit FitOfFrame(const QVideoFrame& frame, PackedPixels packed);

// The true-colour twin of a frame FitOfFrame gives Palette or Packed; an
// invalid frame for any other, or when it cannot be read.
QVideoFrame TrueColorFrame(const QVideoFrame& frame, PackedPixels packed);

}  // namespace gv
