/*
 * Saves a widget's grab as a PNG under the screens folder, which GV_SCREENS_DIR in the environment
 * overrides over the build's default.
 */
#include "support/Screens.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace gvtest {

std::string ScreensDir() {
  QByteArray env = qgetenv("GV_SCREENS_DIR");
  return env.isEmpty() ? std::string(GV_SCREENS_DIR) : env.toStdString();
}

std::string SaveScreen(QWidget* widget, const std::string& name) {
  // The folder is made on every call; the file name is the given name plus ".png".
  QDir().mkpath(QString::fromStdString(ScreensDir()));
  QString path = QString::fromStdString(ScreensDir() + "/" + name + ".png");
  if (!widget->grab().save(path, "PNG")) return {};
  return path.toStdString();
}

}  // namespace gvtest
