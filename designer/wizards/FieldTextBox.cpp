#include "designer/wizards/FieldTextBox.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace gv {

std::vector<std::string> DroppedFiles(const QMimeData* data) {
  std::vector<std::string> out;
  if (!data || !data->hasUrls()) return out;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) out.push_back(url.toLocalFile().toStdString());
  return out;
}

bool AcceptFileDrag(QDropEvent* event) {
  if (event->mimeData() && event->mimeData()->hasUrls()) {
    event->acceptProposedAction();
    return true;
  }
  event->ignore();
  return false;
}

FieldTextBox::FieldTextBox(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
  setAcceptDrops(false);
  setContextMenuPolicy(Qt::NoContextMenu);
  QPalette p = palette();
  p.setColor(QPalette::Base, p.color(QPalette::Button));
  setPalette(p);
  // A long value shows its beginning.
  connect(this, &QLineEdit::textChanged, this, [this] { setCursorPosition(0); });
}

void FieldTextBox::AcceptFileDrops(bool on) {
  files_ = on;
  setAcceptDrops(files_ || list_);
}

void FieldTextBox::AcceptListDrops(bool on) {
  list_ = on;
  setAcceptDrops(files_ || list_);
}

bool FieldTextBox::Takes(const QMimeData* data) const {
  if (!data) return false;
  return (files_ && data->hasUrls()) || (list_ && data->hasText() && !data->hasUrls());
}

void FieldTextBox::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  emit DblClick();
}

void FieldTextBox::dragEnterEvent(QDragEnterEvent* event) {
  if (Takes(event->mimeData())) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void FieldTextBox::dragMoveEvent(QDragMoveEvent* event) {
  if (Takes(event->mimeData())) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void FieldTextBox::dropEvent(QDropEvent* event) {
  const QMimeData* data = event->mimeData();
  if (!Takes(data)) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  if (files_ && data->hasUrls()) {
    emit FilesDropped(DroppedFiles(data));
  } else {
    emit ListDropped();
  }
}

}  // namespace gv
