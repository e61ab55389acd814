#pragma once
// Reads an uncompressed 256-colour bitmap file (its rows stored in either
// order), cuts rectangles out of it and writes each as a bitmap file of its
// own or hands it to a surface in memory. The battle field splits its
// sprite sheets with it. The format is checked strictly; what is refused is
// reported in a message box, except the formats the class does not take at
// all (too large, not 8 bits, compressed), which are refused quietly. A
// refused read or write clears what the object held: a later write is
// refused until a picture is read again.
#include <array>
#include <cstdint>
#include <string>

#include "platform/Bmp8.h"
#include "platform/Surface8.h"

namespace gv {

class clsBitmap {
 public:
  // The largest picture the class reads.
  static constexpr std::int32_t kMaxWidth = 1024, kMaxHeight = 2560;

  clsBitmap();

  std::int16_t BitmapBitCount() const { return bitCount_; }
  const std::string& BitmapFilePath() const { return filePath_; }
  std::int32_t BitmapHeight() const { return height_; }
  std::int32_t BitmapWidth() const { return width_; }
  // Trimmed; ignored when empty or when its file name holds a character a
  // file name cannot hold.
  void SetBitmapFilePath(const std::string& value);
  // Stored only when 8.
  void SetBitmapBitCount(std::int64_t value);
  // Stored only from 1 to 640.
  void SetBitmapHeight(std::int64_t value);
  void SetBitmapWidth(std::int64_t value);

  // The file palette takes red, green and blue from the packed palette
  // (when a palette has been read); the reserved bytes stay.
  void GetRGBQUADfromVBPalette();
  // The packed palette takes the file palette's colours (when read).
  void InitializeVBPalette();
  // The packed palette: 256 colours red + green * 256 + blue * 65536, -1 unset.
  std::array<std::int32_t, 256>& VBPalette() { return vbPalette_; }

  // Reads the file named by BitmapFilePath. A refused file clears the
  // picture and both flags; the headers keep what was read of them. Pixels
  // move the same way whatever `aNo8Pixel` says.
  bool InputBitmapFromFile(bool aNo8Pixel);
  // Makes the rectangle the output. `aWidth` is lowered to a multiple of 4
  // in the caller's variable and must then be a multiple of 16; `aLeft` is
  // taken down to a multiple of 16. A rectangle not wholly inside the read
  // picture is refused with false.
  bool BitTrim(std::int32_t aLeft, std::int32_t aTop, std::int32_t& aWidth, std::int32_t aHeight);
  // Writes the output as a bitmap file (replacing `aPath` whole). An empty
  // path fails quietly. Output headers that are not a cut of a read picture
  // (wrong type, too large, not one plane of 8 uncompressed bits), a missing
  // palette or a refused cut are each told in their message; a refusal or a
  // failed write clears the object as a refused read does.
  bool OutputTrimBitmapToFile(const std::string& aPath, bool aNo8Pixel);
  // The same checks, handing the output to a surface in memory with the file palette.
  bool OutputTrimBitmapToSurface(Surface8& aSurface);

  bool MemoryPalette() const { return memoryPalette_; }
  bool MemoryBitmap() const { return memoryBitmap_; }

  // Show the source headers in a message box.
  void PrintBitmapInfoHeader();
  void PrintBitmapFileHeader();

 private:
  void ReportNotBitmap(const std::string& detail);
  // The message that refuses the output, or empty text when it can be written.
  std::string OutputRefusal() const;
  // Drops the picture, the cut and both flags.
  void Forget();

  BmpHeaders source_;
  BmpHeaders output_;
  ColorTable palette_{};
  std::array<std::int32_t, 256> vbPalette_{};
  Surface8 picture_;
  Surface8 trimmed_;
  bool trimmedReady_ = false;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::string filePath_;
  std::int16_t bitCount_ = 8;
  bool memoryPalette_ = false;
  bool memoryBitmap_ = false;
};

}  // namespace gv
