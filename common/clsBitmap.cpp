/*
 * Reads an 8-bit uncompressed BMP file into memory, cuts a rectangle from it in blocks of 16
 * columns, and hands the cut to a surface or writes it to a file. InputBitmapFromFile fills
 * source_, picture_ and the palette. BitTrim copies output_ from source_ and fills trimmed_. The
 * Output methods check output_ and the flags before giving the cut. Most failures show a message
 * box and call Forget, so any output is refused until another read succeeds.
 */
#include "common/clsBitmap.h"

#include <vector>

#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "platform/Ansi.h"
#include "platform/DialogService.h"

namespace gv {

clsBitmap::clsBitmap() {
  // Nothing read yet: a write is refused as data of the wrong type.
  source_.type[0] = 'n';
  source_.type[1] = 'o';
  source_.infoSize = 0;
  source_.planes = 1;
  source_.bitCount = 0;
  source_.compression = 1;
  // Nor has anything been cut: the output headers are empty.
  output_ = BmpHeaders{};
  output_.type[0] = output_.type[1] = 0;
  output_.infoSize = 0;
  output_.planes = 0;
  output_.bitCount = 0;
  vbPalette_.fill(-1);
}

void clsBitmap::SetBitmapFilePath(const std::string& value) {
  std::string path = TrimFixedString(value);
  // A blank or invalid path leaves the earlier path in place, without a message.
  if (path.empty() || HasInvalidChar(path)) return;
  filePath_ = path;
}

void clsBitmap::SetBitmapBitCount(std::int64_t value) {
  // Any count but 8 is ignored, and the field keeps its value.
  if (value == 8) bitCount_ = 8;
}

void clsBitmap::SetBitmapHeight(std::int64_t value) {
  // Values outside 1 to 640 are dropped silently.
  if (value >= 1 && value <= 640) height_ = static_cast<std::int32_t>(value);
}

void clsBitmap::SetBitmapWidth(std::int64_t value) {
  if (value >= 1 && value <= 640) width_ = static_cast<std::int32_t>(value);
}

void clsBitmap::GetRGBQUADfromVBPalette() {
  if (!memoryPalette_) return;
  // Splits each packed value of vbPalette_ back into the palette's channels, the inverse of
  // InitializeVBPalette.
  for (int i = 0; i < 256; ++i)
    SplitColor(static_cast<std::uint32_t>(vbPalette_[i]), palette_[i].red, palette_[i].green, palette_[i].blue);
}

void clsBitmap::InitializeVBPalette() {
  if (!memoryPalette_) return;
  for (int i = 0; i < 256; ++i)
    vbPalette_[i] = static_cast<std::int32_t>(RGBColor(palette_[i].red, palette_[i].green, palette_[i].blue));
}

void clsBitmap::ReportNotBitmap(const std::string& detail) {
  MsgBox(NotBitmapMessage(filePath_, detail), mb::Critical);
}

// Keeps the headers, path and palette arrays. A later output is then refused at the missing
// palette, unless a header check fails first.
void clsBitmap::Forget() {
  picture_ = Surface8();
  trimmed_ = Surface8();
  trimmedReady_ = false;
  memoryPalette_ = false;
  memoryBitmap_ = false;
}

bool clsBitmap::InputBitmapFromFile(bool /*aNo8Pixel*/) {
  if (filePath_.empty()) {
    MsgBox(std::string("불러올 비트맵 파일명이 지정되어 있지 않습니다.") + "\n" +
               "BitmapFilePath프로퍼티에 바른l을 세트해 주세요B",
           mb::Critical);
    Forget();
    return false;
  }
  std::vector<std::uint8_t> bytes;
  try {
    bytes = ReadFileBytes(filePath_);
  } catch (const RunError& e) {
    ReportNotBitmap(e.NumberAndDescription());
    Forget();
    return false;
  }
  // Only the signature is checked here; the rest of the header structure is left to
  // ReadBmpHeaders.
  if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') {
    ReportNotBitmap("");
    Forget();
    return false;
  }
  BmpHeaders h;
  if (!ReadBmpHeaders(bytes, h)) {
    ReportNotBitmap(BmpProblemText(BmpProblem::Truncated));
    Forget();
    return false;
  }
  // The headers are taken as read, so a cut of a refused picture is refused
  // again when it is written.
  source_ = h;
  // Formats the class does not take are refused without a message; the
  // size is taken as far as it passed.
  // A sheet stored top row first has a negative height: its rows count.
  bool taken = h.width <= kMaxWidth;
  // Each field is taken only while every earlier check passed. A 16-bit picture within the size
  // limits still leaves its width and height in width_ and height_.
  if (taken) width_ = h.width;
  taken = taken && BmpRowCount(h) <= kMaxHeight;
  if (taken) height_ = static_cast<std::int32_t>(BmpRowCount(h));
  taken = taken && h.planes == 1 && h.bitCount == 8;
  if (taken) bitCount_ = 8;
  // A compressed 8-bit picture keeps its size and bit count but is refused, still without a
  // message.
  if (!taken || h.compression != 0) {
    Forget();
    return false;
  }
  Surface8 picture;
  BmpProblem problem = DecodeBmp8(bytes, picture);
  if (problem != BmpProblem::None) {
    ReportNotBitmap(BmpProblemText(problem));
    Forget();
    return false;
  }
  // The palette comes from the decoded picture, and vbPalette_ is rebuilt from it.
  palette_ = picture.Colors();
  picture_ = std::move(picture);
  // A fresh read voids any earlier cut.
  trimmed_ = Surface8();
  trimmedReady_ = false;
  memoryPalette_ = true;
  memoryBitmap_ = true;
  InitializeVBPalette();
  return true;
}

bool clsBitmap::BitTrim(std::int32_t aLeft, std::int32_t aTop, std::int32_t& aWidth, std::int32_t aHeight) {
  // The width is rounded down to a multiple of 4 and handed back through aWidth. For example, 37
  // becomes 36, which then fails the test against 16.
  aWidth -= aWidth % 4;
  // output_ is rebuilt before any check, so a refused cut still leaves headers with its size.
  // trimmedReady_ is cleared, so the output methods refuse that cut.
  output_ = source_;
  output_.width = aWidth;
  output_.height = aHeight;
  // One byte per pixel. Since the width is a multiple of 4, the rows need no padding.
  output_.sizeImage = static_cast<std::int32_t>(static_cast<std::int64_t>(aWidth) * aHeight);
  trimmedReady_ = false;
  if (aWidth % 16 != 0) {
    MsgBox("x" + std::to_string(16) + " only", mb::OkOnly);
    return false;
  }
  // Cuts go in whole blocks of 16 columns.
  std::int64_t left = static_cast<std::int64_t>(aLeft / 16) * 16;
  // The cut must lie wholly on the picture read; these refusals show no message. The 64-bit sums
  // cannot overflow.
  if (!memoryBitmap_ || aWidth < 16 || aHeight < 1 || left < 0 || aTop < 0 ||
      left + aWidth > picture_.Width() || static_cast<std::int64_t>(aTop) + aHeight > picture_.Height())
    return false;
  trimmed_ = Surface8(aWidth, aHeight);
  trimmed_.Copy(picture_, static_cast<int>(left), aTop, aWidth, aHeight, 0, 0);
  trimmedReady_ = true;
  return true;
}

std::string clsBitmap::OutputRefusal() const {
  const BmpHeaders& h = output_;
  // The checks run in header order, and only the first problem is reported.
  if (!h.IsBM()) return "메모리 상의 비트맵 데이터가 부정확합니다.";
  if (h.width > kMaxWidth)
    return "비트맵의 가로 길이가 너무 큽니다. 유효범위는 1∼" + std::to_string(kMaxWidth) + " 입니다.";
  if (h.height > kMaxHeight)
    return "비트맵의 세로 길이가 너무 큽니다. 유효범위는 1∼" + std::to_string(kMaxHeight) + " 입니다.";
  if (h.planes != 1) return "비트맵의 플레인 수가 s맞습니다.";
  if (h.bitCount != 8) return std::string("비트맵의 색수 (biBitCount)가 부정확합니다.") + "\n" + "[비고] 대응형식：256색(8비트)";
  if (h.compression != 0) return "비트맵의 압축 플래그(biCompression)가 부정확합니다.";
  if (!memoryPalette_) return "유효 팔레트가 존재하지 않습니다.";
  // A cut that was refused, or one that does not lie on the picture read.
  if (!trimmedReady_) return "메모리 상의 비트맵 데이터가 부정확합니다.";
  return {};
}

bool clsBitmap::OutputTrimBitmapToSurface(Surface8& aSurface) {
  const std::string refusal = OutputRefusal();
  if (!refusal.empty()) {
    MsgBox(refusal, mb::Critical);
    // A refused output forgets the picture, so a new read is needed before another cut.
    Forget();
    return false;
  }
  // The surface gets a copy of the cut together with the palette read with it. trimmed_ stays for
  // further output.
  aSurface = trimmed_;
  aSurface.Colors() = palette_;
  return true;
}

bool clsBitmap::OutputTrimBitmapToFile(const std::string& aPath, bool /*aNo8Pixel*/) {
  if (aPath.empty()) return false;
  Surface8 cut;
  if (!OutputTrimBitmapToSurface(cut)) return false;
  try {
    // EncodeBmp8 is given output_, which holds the read headers with the cut's width, height and
    // image size.
    WriteFileAtomic(aPath, EncodeBmp8(cut, output_));
  } catch (const RunError& e) {
    MsgBox("\"" + aPath + "\"" + "에 쓸 수 없습니다." + "\n" + e.NumberAndDescription(), mb::Critical);
    Forget();
    return false;
  }
  return true;
}

void clsBitmap::PrintBitmapInfoHeader() {
  // Shows the headers as last read, not those of the cut. A read refused after ReadBmpHeaders
  // passed has already replaced them.
  const BmpHeaders& h = source_;
  std::string text = "BitmapInfoHeader : \n\n";
  text += "BitmapInfoHeader.vBiSize : " + std::to_string(h.infoSize) + "\n";
  text += "BitmapInfoHeader.vBiWidth : " + std::to_string(h.width) + "\n";
  text += "BitmapInfoHeader.vBiHeight : " + std::to_string(h.height) + "\n";
  text += "BitmapInfoHeader.vBiPlanes : " + std::to_string(h.planes) + "\n";
  text += "BitmapInfoHeader.vBiCompression : " + std::to_string(h.compression) + "\n";
  text += "BitmapInfoHeader.vBiSizeimage : " + std::to_string(h.sizeImage) + "\n";
  text += "BitmapInfoHeader.vBiXPelesPerMeter : " + std::to_string(h.xPelsPerMeter) + "\n";
  text += "BitmapInfoHeader.vBiYPelesPerMeter : " + std::to_string(h.yPelsPerMeter) + "\n";
  text += "BitmapInfoHeader.vBiClrUsed : " + std::to_string(h.clrUsed) + "\n";
  text += "BitmapInfoHeader.vBiClrImportant : " + std::to_string(h.clrImportant);
  MsgBox(text, mb::OkOnly);
}

void clsBitmap::PrintBitmapFileHeader() {
  const BmpHeaders& h = source_;
  // Before any read, these two bytes hold the marker set by the constructor.
  std::string type = FromAnsi(std::string(reinterpret_cast<const char*>(h.type), 2));
  std::string text = "BitmapFileHeader : \n\n";
  text += "BitmapFileHeader.vBfType : " + type + "\n";
  text += "BitmapFileHeader.vBfSize : " + std::to_string(h.fileSize) + "\n";
  text += "BitmapFileHeader.vBfReserved1 : " + std::to_string(h.reserved1) + "\n";
  text += "BitmapFileHeader.vBfReserved2 : " + std::to_string(h.reserved2) + "\n";
  text += "BitmapFileHeader.vBfOffBits : " + std::to_string(h.offBits) + "\n";
  MsgBox(text, mb::OkOnly);
}

}  // namespace gv
