#include "common/ui/PictureBox.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "common/Functions.h"
#include "platform/FileLookup.h"

namespace gv {

void EnsureKoreanFonts() {
  static const bool done = [] {
    const QStringList families = QFontDatabase::families();
    const std::pair<const char*, const char*> fonts[] = {{"NanumGothic", "NanumGothic.ttf"},
                                                         {"NanumGothic", "NanumGothicBold.ttf"},
                                                         {"NanumGothicCoding", "NanumGothicCoding.ttf"}};
    for (auto [family, file] : fonts)
      if (!families.contains(QString::fromUtf8(family)))
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/nanum/") + file);
    for (const char* name : {"굴림", "돋움", "바탕", "궁서", "Gulim", "Dotum", "Batang"})
      QFont::insertSubstitution(QString::fromUtf8(name), QStringLiteral("NanumGothic"));
    for (const char* name : {"굴림체", "돋움체", "바탕체", "궁서체", "GulimChe", "DotumChe", "BatangChe"})
      QFont::insertSubstitution(QString::fromUtf8(name), QStringLiteral("NanumGothicCoding"));
    return true;
  }();
  (void)done;
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  EnsureKoreanFonts();
  setAttribute(Qt::WA_OpaquePaintEvent);
  QFont f(QStringLiteral("NanumGothic"));
  f.setStyleStrategy(QFont::NoAntialias);
  setFont(f);
  ApplyFontSize();
}

TrueColorImage& PictureBox::Image() {
  // A hidden box gets its resize event late: follow the size here too.
  image_.Resize(width(), height(), backColor_);
  return image_;
}

void PictureBox::Refresh() { repaint(); }

void PictureBox::SetBackColor(std::uint32_t color) {
  backColor_ = color & 0xFFFFFF;
  Cls();
}

std::string PictureBox::FontName() const { return font().family().toStdString(); }

void PictureBox::SetFontName(const std::string& name) {
  QFont f = font();
  f.setFamily(QString::fromStdString(name));
  setFont(f);
}

void PictureBox::SetFontSize(double points) {
  if (!(points > 0) || points > 2048) return;
  fontSize_ = points;
  ApplyFontSize();
}

void PictureBox::SetFontBold(bool bold) {
  QFont f = font();
  f.setBold(bold);
  setFont(f);
}

void PictureBox::ApplyFontSize() {
  // Points at 96 dots per inch, whatever the screen says.
  QFont f = font();
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(fontSize_ * 96.0 / 72.0))));
  setFont(f);
}

void PictureBox::Print(const std::string& text) {
  QString s = QString::fromStdString(text);
  QFontMetrics fm(font());
  QImage target = QtImage();
  if (!target.isNull()) {
    QPainter p(&target);
    p.setFont(font());
    p.setPen(QColor::fromRgb(TrueColorImage::ToPixel(foreColor_)));
    p.drawText(QPoint(currentX_, currentY_ + fm.ascent()), s);
  }
  currentX_ = 0;
  currentY_ += fm.height();
  update();
}

std::int32_t PictureBox::TextWidth(const std::string& text) const {
  return QFontMetrics(font()).horizontalAdvance(QString::fromStdString(text));
}

std::int32_t PictureBox::TextHeight(const std::string& /*text*/) const { return QFontMetrics(font()).height(); }

void PictureBox::Cls() {
  TrueColorImage& img = Image();
  img.Fill(backColor_);
  img.Copy(picture_, 0, 0, picture_.Width(), picture_.Height(), 0, 0);
  currentX_ = currentY_ = 0;
  update();
}

void PictureBox::SetPicture(const TrueColorImage& picture) {
  picture_ = picture;
  Cls();
}

void PictureBox::ClearPicture() { SetPicture(TrueColorImage{}); }

bool PictureBox::LoadPicture(const std::string& path) {
  TrueColorImage picture;
  if (!ReadPicture(path, picture)) return false;
  SetPicture(picture);
  return true;
}

bool PictureBox::LoadPictureSized(const std::string& path) {
  TrueColorImage picture;
  if (!ReadPicture(path, picture)) return false;
  resize(picture.Width(), picture.Height());
  SetPicture(picture);
  return true;
}

bool PictureBox::ReadPicture(const std::string& path, TrueColorImage& picture) {
  QImageReader reader(QString::fromStdString(path));
  reader.setDecideFormatFromContent(true);
  QImage loaded = reader.read();
  if (loaded.isNull()) return false;
  loaded = loaded.convertToFormat(QImage::Format_RGB32);
  TrueColorImage read(loaded.width(), loaded.height());
  for (int y = 0; y < loaded.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(loaded.constScanLine(y));
    for (int x = 0; x < loaded.width(); ++x) read.SetPixel(x, y, TrueColorImage::ToPacked(row[x]));
  }
  picture = std::move(read);
  return true;
}

QImage PictureBox::QtImage() {
  TrueColorImage& img = Image();
  if (img.IsEmpty()) return {};
  return QImage(reinterpret_cast<uchar*>(img.Bits()), img.Width(), img.Height(), img.BytesPerLine(),
                QImage::Format_RGB32);
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  QImage img = QtImage();
  if (!img.isNull()) p.drawImage(event->rect().topLeft(), img, event->rect());
}

void PictureBox::resizeEvent(QResizeEvent* event) {
  Image();
  QWidget::resizeEvent(event);
}

bool ShowPictureFile(PictureBox& box, const std::string& path, bool autoSize) {
  if (!path.empty() && FileExists(path)) {
    const std::string found = ResolveNoCase(path);
    if (autoSize ? box.LoadPictureSized(found) : box.LoadPicture(found)) return true;
  }
  box.ClearPicture();
  return false;
}

}  // namespace gv
