#include "designer/shell/FileListBox.h"

#include <QDir>
#include <QMouseEvent>

namespace gv {

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Drags are started by the window that owns the list, not by the view.
  setDragEnabled(false);
}

void FileListBox::SetPath(const std::string& folder) {
  path_ = folder;
  Refresh();
}

void FileListBox::SetPattern(const std::string& pattern) {
  pattern_ = pattern;
  Refresh();
}

void FileListBox::Refresh() {
  QString current = currentItem() ? currentItem()->text() : QString();
  clear();
  if (path_.empty()) return;
  QDir dir(QString::fromStdString(path_));
  dir.setNameFilters({QString::fromStdString(pattern_ == "*.*" ? "*" : pattern_)});
  dir.setFilter(QDir::Files);
  dir.setSorting(QDir::Name | QDir::IgnoreCase);
  // Pattern matching ignores letter case, as the old system's did.
  const QStringList names = dir.entryList();
  addItems(names);
  if (!current.isEmpty()) {
    const auto found = findItems(current, Qt::MatchExactly);
    if (!found.isEmpty()) setCurrentItem(found.front());
  }
}

std::string FileListBox::FileName() const {
  // A click on the empty part of the list leaves no file chosen.
  QListWidgetItem* item = currentItem();
  return item && item->isSelected() ? item->text().toStdString() : std::string();
}

void FileListBox::mousePressEvent(QMouseEvent* event) {
  QListWidget::mousePressEvent(event);
  emit MouseDown(event->button());
}

void FileListBox::mouseReleaseEvent(QMouseEvent* event) {
  QListWidget::mouseReleaseEvent(event);
  emit MouseUp(event->button(), event->globalPosition().toPoint());
}

void FileListBox::mouseMoveEvent(QMouseEvent* event) {
  QListWidget::mouseMoveEvent(event);
  emit MouseMove(event->buttons());
}

void FileListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QListWidget::mouseDoubleClickEvent(event);
  emit DblClick();
}

}  // namespace gv
