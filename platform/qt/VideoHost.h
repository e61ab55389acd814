#pragma once
// The window area a movie is shown in: a plain widget that a movie player
// fills with its picture. The window places, sizes and shows it like any
// control; the player sizes it to the movie once the movie is open.
#include <QWidget>

#include "platform/MediaPlayer.h"

namespace gv {

class VideoHost : public QWidget {
  Q_OBJECT

 public:
  explicit VideoHost(QWidget* parent = nullptr) : QWidget(parent) {}
};

}  // namespace gv
