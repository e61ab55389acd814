// The bitmap cutter's reader over any bytes, a picture held before. A
// refused file leaves no picture held: nothing is cut from the one before. A
// taken file is cut at places the input chooses, and every piece written
// is a bitmap of the piece's size.
#include "common/FileIO.h"
#include "common/clsBitmap.h"
#include "fuzz/FuzzSupport.h"

namespace {

// A 32 x 16 sheet whose pixels tell their place.
std::string HeldSheet() {
  gv::Surface8 sheet(32, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x) sheet.SetPixel(x, y, static_cast<std::uint8_t>(x + 32 * y));
  const std::vector<std::uint8_t> bytes = gv::EncodeBmp8(sheet);
  return std::string(bytes.begin(), bytes.end());
}

// Cuts a piece and writes it; the written bytes, empty when refused. The
// width is the cutter's: lowered to a multiple of 4.
std::string Piece(gv::clsBitmap& bitmap, std::int32_t left, std::int32_t top, std::int32_t& width,
                  std::int32_t height) {
  const std::string out = gvfuzz::PathOf("piece.bmp");
  std::remove(out.c_str());
  if (!bitmap.BitTrim(left, top, width, height)) return {};
  if (!bitmap.OutputTrimBitmapToFile(out, false)) return {};
  return gvfuzz::ReadFile(out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string held = HeldSheet();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  gv::clsBitmap bitmap;
  bitmap.SetBitmapFilePath(gvfuzz::WriteFile("held.bmp", held));
  gvfuzz::Require(bitmap.InputBitmapFromFile(false), "the held sheet was refused");
  std::int32_t heldWidth = 16;
  const std::string heldPiece = Piece(bitmap, 16, 0, heldWidth, 8);
  gvfuzz::Require(!heldPiece.empty(), "the held sheet gave no piece");

  bitmap.SetBitmapFilePath(gvfuzz::WriteFile("fuzz.bmp", bytes));
  if (!bitmap.InputBitmapFromFile(false)) {
    // A refused file leaves no picture: nothing is cut from what was held before.
    gvfuzz::Require(!bitmap.MemoryBitmap() && !bitmap.MemoryPalette(), "a refused file left a picture held");
    gvfuzz::Require(Piece(bitmap, 16, 0, heldWidth, 8).empty(), "a refused file still gives pieces");
    return 0;
  }
  const std::int32_t w = bitmap.BitmapWidth(), h = bitmap.BitmapHeight();
  const std::uint8_t a = size > 60 ? data[60] : 0, b = size > 61 ? data[61] : 0;
  const std::int32_t cuts[][4] = {{0, 0, w, h},           {0, 0, 16, 1},    {a * 4, b, 16 * (1 + a % 4), 1 + b % 32},
                                  {w - 16, h - 1, 16, 1}, {-16, -1, 16, 1}, {0, 0, w + 16, h + 1}};
  for (const auto& c : cuts) {
    std::int32_t width = c[2];
    const std::string piece = Piece(bitmap, c[0], c[1], width, c[3]);
    if (piece.empty()) continue;
    gv::Surface8 read;
    const std::vector<std::uint8_t> pieceBytes(piece.begin(), piece.end());
    gvfuzz::Require(gv::DecodeBmp8(pieceBytes, read) == gv::BmpProblem::None, "a written piece is no bitmap");
    gvfuzz::Require(read.Width() == width && read.Height() == c[3], "a written piece has another size");
  }
  return 0;
}
