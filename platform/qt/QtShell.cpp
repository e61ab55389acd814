/*
 * Hands a document to the desktop, an existing path as an absolute local-file address and any
 * other text as an address.
 */
#include "platform/qt/QtShell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace gv {

int QtShell::Open(const std::string& document) {
  QString d = QString::fromStdString(document);
  QUrl url = QFileInfo::exists(d) ? QUrl::fromLocalFile(QFileInfo(d).absoluteFilePath()) : QUrl(d);
  if (!url.isValid()) return 2;
  return QDesktopServices::openUrl(url) ? 42 : 31;
}

}  // namespace gv
