#pragma once
// A file list box: the files of one folder that match a pattern ("*.stb"),
// by name, without regard to letter case; hidden files are left out. It
// reports presses, releases, drags and double clicks of the mouse so that its
// windows can act on them as the old control did.
#include <QListWidget>
#include <string>

namespace gv {

class FileListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit FileListBox(QWidget* parent = nullptr);

  std::string Path() const { return path_; }
  void SetPath(const std::string& folder);
  std::string Pattern() const { return pattern_; }
  void SetPattern(const std::string& pattern);
  // Reads the folder again; the current entry is kept when it is still there.
  void Refresh();
  // The chosen entry's file name; empty when none is chosen.
  std::string FileName() const;
  int ListCount() const { return count(); }

 signals:
  void MouseDown(Qt::MouseButton button);
  void MouseUp(Qt::MouseButton button, const QPoint& globalPos);
  // The mouse moved with `buttons` held.
  void MouseMove(Qt::MouseButtons buttons);
  void DblClick();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  std::string path_;
  std::string pattern_ = "*.*";
};

}  // namespace gv
