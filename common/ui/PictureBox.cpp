#include "common/ui/PictureBox.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <mutex>
#include <set>
#include <tuple>
#include <utility>

#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "platform/AppInfo.h"
#include "platform/Bmp8.h"
#include "platform/DialogService.h"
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
  // A clear asked for earlier is made now, at the size the box had then, so
  // the result is the same as clearing at once; a box never drawn or shown
  // (most of the player's screens at its start) never fills its pixels.
  if (clearPending_) {
    clearPending_ = false;
    image_ = TrueColorImage(clearWidth_, clearHeight_, backColor_);
    image_.Copy(picture_, 0, 0, picture_.Width(), picture_.Height(), 0, 0);
  }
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
  // Only the size is taken now: the back colour and the picture change
  // through calls that clear again.
  clearPending_ = true;
  clearWidth_ = width();
  clearHeight_ = height();
  currentX_ = currentY_ = 0;
  update();
}

void PictureBox::SetPicture(const TrueColorImage& picture) {
  picture_ = picture;
  Cls();
}

void PictureBox::SetPicture(TrueColorImage&& picture) {
  picture_ = std::move(picture);
  Cls();
}

void PictureBox::ClearPicture() { SetPicture(TrueColorImage{}); }

bool PictureBox::LoadPicture(const std::string& path, Refusal refusal) {
  TrueColorImage picture;
  if (!ReadPicture(path, picture, refusal)) return false;
  SetPicture(picture);
  return true;
}

bool PictureBox::LoadPictureSized(const std::string& path, Refusal refusal) {
  TrueColorImage picture;
  if (!ReadPicture(path, picture, refusal)) return false;
  resize(picture.Width(), picture.Height());
  SetPicture(picture);
  return true;
}

namespace {

// True the first time the file, as it stands now, is refused aloud. The
// screens read their pictures again and again (every town page, every
// strike of an effect): a damaged file is said once, and again only once it
// has been written anew. The memory is bounded: past a few thousand damaged
// files it starts afresh.
bool FirstRefusal(const std::string& found) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(found, ec);
  const auto written = std::filesystem::last_write_time(found, ec).time_since_epoch().count();
  static std::mutex lock;
  static std::set<std::tuple<std::string, std::uintmax_t, std::int64_t>> said;
  const std::lock_guard<std::mutex> hold(lock);
  if (said.size() >= 4096) said.clear();
  return said.emplace(found, size, static_cast<std::int64_t>(written)).second;
}

// Why a picture over the size guard is refused, in the program's language.
std::string TooLargeText(std::int64_t width, std::int64_t height) {
  const bool japanese = GetAppLanguage() == AppLanguage::Japanese;
  return (japanese ? "ピクチャが大きすぎます: 横 " : "그림이 너무 큽니다: 가로 ") + std::to_string(width) +
         (japanese ? ", 縦 " : ", 세로 ") + std::to_string(height) + " (" +
         std::to_string(PictureBox::kMaxPicturePixels) + (japanese ? " 画素まで)" : " 화소까지)");
}

// The one message box of a refused picture file.
bool Refuse(const std::string& path, const std::string& found, const std::string& detail,
            PictureBox::Refusal refusal) {
  if (refusal == PictureBox::Refusal::Said && FirstRefusal(found))
    MsgBox(NotBitmapMessage(path, detail), mb::Critical);
  return false;
}

}  // namespace

bool PictureBox::ReadPicture(const std::string& path, TrueColorImage& picture, Refusal refusal) {
  if (path.empty()) return false;
  const std::string unreadable = RunError::DescriptionOf(err::BadFormat);
  std::string found;
  try {
    // Found whatever its letter case, as every file a record names is.
    found = ResolveNoCase(path);
    if (!FileExists(found)) return false;
    // A bitmap's size is read from its own header, in whichever form a
    // painter wrote it: the window system gives one stored top row first a
    // negative height and knows neither the 52- and 56-byte headers nor
    // OS/2 2.x's.
    BmpHeaders headers;
    const bool bitmap = ReadBmpHeaders(ReadFileHead(found, BmpHeaders::kSize), headers) && headers.IsBM();
    QImageReader reader(QString::fromStdString(found));
    reader.setDecideFormatFromContent(true);
    std::int64_t width = 0, height = 0;
    if (bitmap) {
      if (!BmpInfoSizeKnown(headers.infoSize)) return Refuse(path, found, unreadable, refusal);
      width = headers.width;
      height = BmpRowCount(headers);
    } else {
      const QSize size = reader.size();
      width = size.width();
      height = size.height();
    }
    if (width < 1 || height < 1) return Refuse(path, found, unreadable, refusal);
    // The size comes from the header: a small file may hold a huge picture,
    // which is refused before a byte of it is decoded.
    if (width * height > kMaxPicturePixels) return Refuse(path, found, TooLargeText(width, height), refusal);
    if (!bitmap) {
      const QImage loaded = reader.read();
      if (loaded.isNull()) return Refuse(path, found, unreadable, refusal);
      picture = ToTrueColor(loaded);
      return true;
    }
    const std::vector<std::uint8_t> bytes = ReadFileBytes(found);
    auto take = [&picture](const Surface8& indexed) {
      TrueColorImage read(indexed.Width(), indexed.Height());
      read.Copy(indexed, 0, 0, indexed.Width(), indexed.Height(), 0, 0);
      picture = std::move(read);
      return true;
    };
    // 8-bit bitmaps, the system's own pictures, go through the checked
    // decoder the surfaces use.
    Surface8 indexed;
    if (headers.bitCount == 8 && DecodeBmp8(bytes, indexed) == BmpProblem::None) return take(indexed);
    // Runs are decoded here: the window system leaves the pixels a run
    // skips as its memory held them, a picture of its own at each read.
    if (headers.compression == 1 || headers.compression == 2) {
      if (DecodeBmpRuns(bytes, indexed, kMaxPicturePixels) != BmpProblem::None)
        return Refuse(path, found, unreadable, refusal);
      return take(indexed);
    }
    // 16- and 32-bit pixels are scaled here: the window system widens a
    // 5-bit 31 to 248, not 255, and knows no 52- or 56-byte header.
    if (BmpHasMaskedPixels(headers)) {
      TrueColorImage read;
      if (!DecodeBmpMaskedPixels(bytes, read)) return Refuse(path, found, unreadable, refusal);
      picture = std::move(read);
      return true;
    }
    // Every other bitmap goes to the window system in a header form it knows.
    const std::vector<std::uint8_t> common = BmpWithCommonHeader(bytes);
    if (common.empty() || common.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
      return Refuse(path, found, unreadable, refusal);
    const QImage loaded = QImage::fromData(common.data(), static_cast<int>(common.size()), "BMP");
    if (loaded.isNull()) return Refuse(path, found, unreadable, refusal);
    picture = ToTrueColor(loaded);
    return true;
  } catch (const RunError&) {
    return Refuse(path, found, unreadable, refusal);
  }
}

TrueColorImage ToTrueColor(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  // Both hold 0xFFRRGGBB words top row first; the top byte is made opaque as
  // every pixel the image stores is.
  TrueColorImage out(rgb.width(), rgb.height());
  for (int y = 0; y < out.Height(); ++y) {
    const auto* from = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
    std::uint32_t* to = out.Bits() + static_cast<std::size_t>(y) * out.Width();
    for (int x = 0; x < out.Width(); ++x) to[x] = from[x] | 0xFF000000u;
  }
  return out;
}

QImage ToQImage(const TrueColorImage& picture) {
  if (picture.IsEmpty()) return {};
  return QImage(reinterpret_cast<const uchar*>(picture.Bits()), picture.Width(), picture.Height(),
                picture.BytesPerLine(), QImage::Format_RGB32)
      .copy();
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

bool ShowPictureFile(PictureBox& box, const std::string& path, bool autoSize, PictureBox::Refusal refusal) {
  if (!path.empty() && FileExists(path)) {
    const std::string found = ResolveNoCase(path);
    if (autoSize ? box.LoadPictureSized(found, refusal) : box.LoadPicture(found, refusal)) return true;
  }
  box.ClearPicture();
  return false;
}

}  // namespace gv
