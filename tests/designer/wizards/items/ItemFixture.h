#pragma once
// What the item wizard tests share: icons of the sizes and depths the
// wizards take and refuse, and the check of a wizard's number fields
// against their ranges, titles and fallbacks.
#include <QImage>
#include <QSpinBox>
#include <functional>
#include <string>
#include <vector>

#include "common/FileIO.h"
#include "designer/wizards/WizardFixture.h"

namespace gvtest {

class ItemWizardTest : public WizardTest {
 protected:
  // One number field: its name, the prompt's title, its range and
  // fallback, and the property it writes.
  struct NumberCase {
    const char* field;
    const char* title;
    int min, max, fallback;
    std::function<int()> stored;
  };

  // Each field emptied opens the number dialog at its fallback, under its
  // title, limited to its range; the largest value then reaches the box
  // and the property.
  static void CheckNumbers(QObject* w, const std::vector<NumberCase>& cases) {
    for (const NumberCase& c : cases) {
      QString field = QString::fromUtf8(c.field);
      Control<QLineEdit>(w, ("txt" + field).toUtf8().constData())->setText("");
      std::string title;
      QString start;
      int min = 0, max = 0;
      WithModal([&] { DoubleClick(w, ("txt" + field).toUtf8().constData()); },
                [&](QWidget* dialog) {
                  title = dialog->windowTitle().toStdString();
                  start = Control<QLineEdit>(dialog, "txtNumber")->text();
                  min = Control<QSpinBox>(dialog, "updNumber")->minimum();
                  max = Control<QSpinBox>(dialog, "updNumber")->maximum();
                  Control<QLineEdit>(dialog, "txtNumber")->setText(QString::number(max));
                  Control<QPushButton>(dialog, "cmdOK")->click();
                });
      EXPECT_EQ(title, c.title) << c.field;
      EXPECT_EQ(start, QString::number(c.fallback)) << c.field;
      EXPECT_EQ(min, c.min) << c.field;
      EXPECT_EQ(max, c.max) << c.field;
      EXPECT_EQ(Text(w, ("txt" + field).toUtf8().constData()), QString::number(c.max)) << c.field;
      EXPECT_EQ(c.stored(), c.max) << c.field;
    }
  }

  // A 24 x 24 icon of 8 bits per pixel (1654 bytes), outside the work folder.
  std::string Icon(const std::string& name = "icon.bmp") const { return WriteOutside(name, Bitmap(24, 24)); }
  // A 24 x 24 icon of 24 bits per pixel (1782 bytes).
  std::string TrueColourIcon(const std::string& name) const {
    std::string path = Outside(name);
    QImage picture(24, 24, QImage::Format_RGB888);
    picture.fill(Qt::darkRed);
    EXPECT_TRUE(picture.save(QString::fromStdString(path), "BMP"));
    return path;
  }
  // A bitmap of 8 bits per pixel with a colour table of 16 entries, small
  // enough for the size limit whatever its dimensions within 32 x 32.
  std::string SmallTableBitmap(const std::string& name, int width, int height) const {
    std::string path = Outside(name);
    QImage picture(width, height, QImage::Format_Indexed8);
    picture.setColorCount(16);
    for (int i = 0; i < 16; ++i) picture.setColor(i, qRgb(i * 16, 255 - i * 16, 128));
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) picture.setPixel(x, y, static_cast<uint>((x + y) % 16));
    EXPECT_TRUE(picture.save(QString::fromStdString(path), "BMP"));
    EXPECT_LE(gv::FileLength(path), 2048);
    return path;
  }
  // A 24 x 24 icon of 32 bits per pixel (2358 bytes), written byte by byte.
  std::string DeepIcon(const std::string& name) const {
    const int side = 24;
    const std::uint32_t pixels = side * side * 4;
    std::string b;
    auto le16 = [&b](std::uint32_t v) {
      b += static_cast<char>(v & 0xFF);
      b += static_cast<char>((v >> 8) & 0xFF);
    };
    auto le32 = [&](std::uint32_t v) {
      le16(v & 0xFFFF);
      le16(v >> 16);
    };
    b += "BM";
    le32(54 + pixels);
    le32(0);
    le32(54);
    le32(40);
    le32(side);
    le32(side);
    le16(1);
    le16(32);
    le32(0);
    le32(pixels);
    le32(2835);
    le32(2835);
    le32(0);
    le32(0);
    for (std::uint32_t i = 0; i < pixels; ++i) b += static_cast<char>(i % 4 == 3 ? 0 : 0x80);
    return WriteOutside(name, b);
  }
};

}  // namespace gvtest
