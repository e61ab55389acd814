#pragma once
// The window area a movie is shown in: a plain widget that a movie player
// fills with its picture. The window places, sizes and shows it like any
// control; the player sizes it to the movie once the movie is open, and
// hands it each frame at its time. Black while it has no frame.
#include <QImage>
#include <QWidget>

#include "platform/MediaPlayer.h"

namespace gv {

class VideoHost : public QWidget {
  Q_OBJECT

 public:
  explicit VideoHost(QWidget* parent = nullptr);

  // Shows `frame`, the picture `startUs` into the movie, until the next.
  void ShowFrame(const QImage& frame, qint64 startUs);
  // Back to black.
  void ClearFrame();
  // What it shows; a null image while black.
  const QImage& Frame() const { return frame_; }

 signals:
  // A frame was handed over to be shown.
  void frameShown(const QImage& frame, qint64 startUs);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage frame_;
};

}  // namespace gv
