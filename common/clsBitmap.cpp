#include "common/clsBitmap.h"

#include <vector>

#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "platform/Ansi.h"
#include "platform/DialogService.h"

namespace gv {

namespace {

// The largest picture the class takes.
constexpr std::int32_t kMaxWidth = 1024;
constexpr std::int32_t kMaxHeight = 2560;

}  // namespace

clsBitmap::clsBitmap() {
  // Nothing read yet: a write is refused as data of the wrong type.
  source_.type[0] = 'n';
  source_.type[1] = 'o';
  source_.infoSize = 0;
  source_.planes = 1;
  source_.bitCount = 0;
  source_.compression = 1;
  vbPalette_.fill(-1);
}

void clsBitmap::SetBitmapFilePath(const std::string& value) {
  std::string path = TrimFixedString(value);
  if (path.empty() || HasInvalidChar(path)) return;
  filePath_ = path;
}

void clsBitmap::SetBitmapBitCount(std::int64_t value) {
  if (value == 8) bitCount_ = 8;
}

void clsBitmap::SetBitmapHeight(std::int64_t value) {
  if (value >= 1 && value <= 640) height_ = static_cast<std::int32_t>(value);
}

void clsBitmap::SetBitmapWidth(std::int64_t value) {
  if (value >= 1 && value <= 640) width_ = static_cast<std::int32_t>(value);
}

void clsBitmap::GetRGBQUADfromVBPalette() {
  if (!memoryPalette_) return;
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

bool clsBitmap::InputBitmapFromFile(bool /*aNo8Pixel*/) {
  if (filePath_.empty()) {
    MsgBox(std::string("불러올 비트맵 파일명이 지정되어 있지 않습니다.") + "\n" +
               "BitmapFilePath프로퍼티에 바른l을 세트해 주세요B",
           mb::Critical);
    return false;
  }
  std::vector<std::uint8_t> bytes;
  try {
    bytes = ReadFileBytes(filePath_);
  } catch (const RunError& e) {
    ReportNotBitmap(e.NumberAndDescription());
    return false;
  }
  BmpHeaders h;
  if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') {
    ReportNotBitmap("");
    return false;
  }
  if (!ReadBmpHeaders(bytes, h)) {
    ReportNotBitmap(BmpProblemText(BmpProblem::Truncated));
    return false;
  }
  // Formats the class does not take are refused without a message.
  if (h.width > kMaxWidth || h.height > kMaxHeight || h.planes != 1 || h.bitCount != 8 || h.compression != 0)
    return false;
  Surface8 picture;
  BmpProblem problem = DecodeBmp8(bytes, picture);
  if (problem != BmpProblem::None) {
    ReportNotBitmap(BmpProblemText(problem));
    return false;
  }
  // The whole file was read: take it over.
  source_ = h;
  palette_ = picture.Colors();
  picture_ = std::move(picture);
  width_ = h.width;
  height_ = h.height;
  bitCount_ = 8;
  memoryPalette_ = true;
  memoryBitmap_ = true;
  InitializeVBPalette();
  return true;
}

bool clsBitmap::BitTrim(std::int32_t aLeft, std::int32_t aTop, std::int32_t& aWidth, std::int32_t aHeight) {
  aWidth -= aWidth % 4;
  output_ = source_;
  output_.width = aWidth;
  output_.height = aHeight;
  output_.sizeImage = static_cast<std::int32_t>(static_cast<std::int64_t>(aWidth) * aHeight);
  trimmedReady_ = false;
  if (aWidth % 16 != 0) {
    MsgBox("x" + std::to_string(16) + " only", mb::OkOnly);
    return false;
  }
  // Cuts go in whole blocks of 16 columns.
  std::int64_t left = static_cast<std::int64_t>(aLeft / 16) * 16;
  if (!memoryBitmap_ || aWidth < 16 || aHeight < 1 || left < 0 || aTop < 0 ||
      left + aWidth > picture_.Width() || static_cast<std::int64_t>(aTop) + aHeight > picture_.Height())
    return false;
  trimmed_ = Surface8(aWidth, aHeight);
  trimmed_.Copy(picture_, static_cast<int>(left), aTop, aWidth, aHeight, 0, 0);
  trimmedReady_ = true;
  return true;
}

bool clsBitmap::OutputTrimBitmapToSurface(Surface8& aSurface) {
  if (!trimmedReady_) {
    MsgBox("메모리 상의 비트맵 데이터가 부정확합니다.", mb::Critical);
    return false;
  }
  aSurface = trimmed_;
  aSurface.Colors() = palette_;
  return true;
}

bool clsBitmap::OutputTrimBitmapToFile(const std::string& aPath, bool /*aNo8Pixel*/) {
  if (aPath.empty()) return false;
  Surface8 cut;
  if (!OutputTrimBitmapToSurface(cut)) return false;
  try {
    WriteFileAtomic(aPath, EncodeBmp8(cut, output_));
  } catch (const RunError& e) {
    MsgBox("\"" + aPath + "\"" + "에 쓸 수 없습니다." + "\n" + e.NumberAndDescription(), mb::Critical);
    return false;
  }
  return true;
}

void clsBitmap::PrintBitmapInfoHeader() {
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
