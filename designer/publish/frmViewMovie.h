#pragma once
// The movie preview: plays a movie file once in a window sized to the
// movie, with the movie's size as the picture's tool tip. The movie wizard
// makes one per press of its play button: new frmViewMovie, set its caption
// and vOwner, OpenMovie. The window shows itself once the movie has opened
// and deletes itself when it closes, giving vOwner's "cmdPlay" back (and
// taking its "cmdStop" away). The movie plays from its own file, whatever
// its name ends in.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>

#include <memory>

#include "platform/MediaPlayer.h"

class QFrame;

namespace gv {

class frmViewMovie : public QWidget {
  Q_OBJECT

 public:
  // Loaded, hidden, in its default layout.
  explicit frmViewMovie(QWidget* owner = nullptr);
  ~frmViewMovie() override;

  // The window that asked for the preview; it owns the window once shown.
  QPointer<QWidget> vOwner;

  // Starts opening the movie at `path`, recorded with the extension
  // `extension` (which names the copies earlier versions played from).
  void OpenMovie(const std::string& path, const std::string& extension);
  void DefaultWindowSize();
  void ChangeWindowSize();

  // The window's outer size as the layout computes it, in twips.
  std::int32_t WindowWidthTwips() const { return windowWidth_; }
  std::int32_t WindowHeightTwips() const { return windowHeight_; }
  bool MovieOpened() const { return movieOpened_; }
  const std::string& PlayPath() const { return playPath_; }

  QFrame* ScrnPanel;
  // The movie's area, sized to the movie by the player.
  VideoHost* ActiveMovie1;

 signals:
  // The movie has opened and the window is shown and playing.
  void MovieShown();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ActiveMovie1_OpenComplete();
  void ActiveMovie1_Error(int code, const std::string& description);
  void PlaceScreen();

  std::unique_ptr<MediaPlayer> player_;
  bool movieOpened_ = false;
  bool closed_ = false;
  std::string playPath_;
  std::int32_t windowWidth_ = 0;
  std::int32_t windowHeight_ = 0;
};

}  // namespace gv
