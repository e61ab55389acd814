/*
 * Compares a shipped picture with what the code draws, both converted to RGB32. When the picture
 * is missing or differs, it saves the drawing under the screens folder's art subfolder and records
 * a non-fatal failure that names the saved path.
 */
#include "support/ShippedArt.h"

#include <QDir>
#include <gtest/gtest.h>

#include "support/Screens.h"

namespace gvtest {

void ExpectShippedArt(const QImage& shipped, const QImage& drawn, const std::string& name) {
  ASSERT_FALSE(drawn.isNull()) << name;
  const QImage want = drawn.convertToFormat(QImage::Format_RGB32);
  if (!shipped.isNull() && shipped.convertToFormat(QImage::Format_RGB32) == want) return;
  const QString folder = QString::fromStdString(ScreensDir() + "/art");
  QDir().mkpath(folder);
  const QString path = folder + "/" + QString::fromStdString(name) + ".png";
  want.save(path, "PNG");
  ADD_FAILURE() << "the shipped picture " << name << (shipped.isNull() ? " is missing" : " differs from its drawing")
                << "; the drawing is saved as " << path.toStdString();
}

}  // namespace gvtest
