#pragma once
// Movie frames the media framework cannot draw. Frames of 8-bit palette
// pictures (raw AVI frames, PNG and others decoded to palette indices) come
// out of the framework labelled as three-plane YUV frames, holding the
// indices and the palette instead: drawing one as labelled reads past its
// planes. Such a frame is turned into a true-colour frame here; any other
// frame whose planes do not fit its label is found before it is drawn.
#include <QVideoFrame>

namespace gv {

enum class FrameFit {
  Drawable,  // drawn as it comes
  Palette,   // palette indices and their palette: convert it
  Broken,    // planes that do not fit the label: never drawn
};

FrameFit FitOfFrame(const QVideoFrame& frame);

// The true-colour twin of a palette frame (FitOfFrame gives Palette); an
// invalid frame when it cannot be read.
QVideoFrame TrueColorFrame(const QVideoFrame& frame);

}  // namespace gv
