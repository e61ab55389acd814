/*
 * Turns the picture box's mouse and drag events into the signals a wizard listens for. Every drag
 * step goes through AcceptFileDrag, and a drop is reported only when that check accepts it.
 */
#include "designer/wizards/DropPictureBox.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>

#include "designer/wizards/FieldTextBox.h"

namespace gv {

DropPictureBox::DropPictureBox(QWidget* parent) : PictureBox(parent) { setAcceptDrops(true); }

void DropPictureBox::mousePressEvent(QMouseEvent* event) {
  // Accepting the press keeps it from going on to the parent. The global position lets the
  // listener place a pop-up menu.
  event->accept();
  emit MouseDown(event->button(), event->globalPosition().toPoint());
}

void DropPictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  emit DblClick();
}

void DropPictureBox::dragEnterEvent(QDragEnterEvent* event) { AcceptFileDrag(event); }

void DropPictureBox::dragMoveEvent(QDragMoveEvent* event) { AcceptFileDrag(event); }

void DropPictureBox::dropEvent(QDropEvent* event) {
  // The mime data is turned into paths only after AcceptFileDrag has taken the drop.
  if (AcceptFileDrag(event)) emit FilesDropped(DroppedFiles(event->mimeData()));
}

}  // namespace gv
