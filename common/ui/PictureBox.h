#pragma once
// The picture box: a widget that owns a persistent true-colour image (what
// is drawn stays drawn until cleared), a current drawing position, a font
// and fore and back colours. Drawing goes to the image; Refresh shows it at
// once. Coordinates are pixels; colours are packed (red + green * 256 +
// blue * 65536). Text is drawn without smoothing, so every text pixel has
// exactly the colour asked for and transparent copies keep clean edges.
#include <QFont>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <string>

#include "platform/PictureCanvas.h"
#include "platform/TrueColorImage.h"

namespace gv {

// Registers the Korean fonts of the system's packages and what the old
// Windows font names become ("GulimChe" the fixed-pitch one); once.
void EnsureKoreanFonts();

class PictureBox : public QWidget, public PictureCanvas {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent = nullptr);

  // The persistent image, always the size of the box.
  TrueColorImage& Image() override;
  // A synchronous repaint.
  void Refresh() override;

  std::int32_t CurrentX() const { return currentX_; }
  std::int32_t CurrentY() const { return currentY_; }
  void SetCurrentX(std::int32_t x) { currentX_ = x; }
  void SetCurrentY(std::int32_t y) { currentY_ = y; }

  std::uint32_t ForeColor() const { return foreColor_; }
  void SetForeColor(std::uint32_t color) { foreColor_ = color & 0xFFFFFF; }
  std::uint32_t BackColor() const { return backColor_; }
  // A new back colour clears the box, as it always has.
  void SetBackColor(std::uint32_t color);

  // The font by name, size in points (at 96 dots per inch) and weight. A
  // Korean name the system lacks falls back to a Korean font it has.
  std::string FontName() const;
  double FontSize() const { return fontSize_; }
  bool FontBold() const { return font().bold(); }
  void SetFontName(const std::string& name);
  void SetFontSize(double points);
  void SetFontBold(bool bold);

  // Draws the text with its top left at the current position in the fore
  // colour over what is there; then the position moves to the start of the
  // next line.
  void Print(const std::string& text);
  std::int32_t TextWidth(const std::string& text) const;
  std::int32_t TextHeight(const std::string& text) const;

  // Clears the image to the back colour with the picture, if any, at the top
  // left; the current position returns to (0, 0).
  void Cls();
  // The box's picture: kept under what is drawn and restored by Cls.
  void SetPicture(const TrueColorImage& picture);
  void SetPicture(TrueColorImage&& picture);
  void ClearPicture();
  // How a read answers a file that is there but cannot be taken: with the
  // system's message, or quietly for a caller that says it in its own words
  // (the designer's imports) or where a failed step is passed over unsaid.
  // A missing file is never said: the callers test for it first.
  enum class Refusal { Said, Quiet };

  // Loads a picture file as ReadPicture reads it as the box's picture; false,
  // with nothing changed, when the file is missing or unreadable.
  bool LoadPicture(const std::string& path, Refusal refusal = Refusal::Said);
  // The same for a holder box, which takes the picture's size.
  bool LoadPictureSized(const std::string& path, Refusal refusal = Refusal::Said);
  // Reads a picture file of any format the system reads (bitmaps of every
  // depth, either row order and every header form painters write included)
  // into `picture`. Its size is checked from its header before anything is
  // decoded: a picture of more pixels than the largest any window takes (an
  // effect strip: an 8-bit bitmap of at most 8,000,000 bytes) is refused.
  // False, with `picture` unchanged, when it cannot be read; an existing
  // file refused is said in one message box, in the program's language,
  // unless `refusal` is Quiet: the file is no proper bitmap, and on a line
  // of its own why (too many pixels, or the invalid picture error). A file
  // is said once while it stays as it is, however often it is read.
  static bool ReadPicture(const std::string& path, TrueColorImage& picture, Refusal refusal = Refusal::Said);
  static constexpr std::int64_t kMaxPicturePixels = 8000000;

  // The image as a QImage sharing its pixels; valid until the box's size
  // changes.
  QImage QtImage();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ApplyFontSize();

  TrueColorImage image_;
  TrueColorImage picture_;
  // Cls waits for the image's next use; the box's size when it was asked.
  bool clearPending_ = false;
  int clearWidth_ = 0;
  int clearHeight_ = 0;
  std::int32_t currentX_ = 0;
  std::int32_t currentY_ = 0;
  std::uint32_t foreColor_ = 0x000000;
  std::uint32_t backColor_ = 0xC0C0C0;
  double fontSize_ = 9;
};

// A Qt picture as a picture box's picture.
TrueColorImage ToTrueColor(const QImage& image);
// A picture box's picture as a Qt picture of its own; a null one for none.
QImage ToQImage(const TrueColorImage& picture);

// Gives the box the picture of a file found in any letter case, and with
// `autoSize` the picture's size (a holder's frame, face or screen picture):
// true when the file exists and can be read; else the box keeps its size and
// shows no picture. A missing file is no error; an unreadable one is said as
// `refusal` asks.
bool ShowPictureFile(PictureBox& box, const std::string& path, bool autoSize,
                     PictureBox::Refusal refusal = PictureBox::Refusal::Said);

}  // namespace gv
