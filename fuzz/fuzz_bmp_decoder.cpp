// The 8-bit bitmap decoder over any bytes: a file it takes gives a picture
// that encodes and decodes to itself; a file it refuses leaves the picture
// as it was and has a reason to show. The readers of the other depths' forms
// go over the same bytes: a 16- or 32-bit picture is the size its headers
// give or refused untouched, a header rewritten in the Windows form keeps
// the picture's size, and pixels in runs give a picture of the headers'
// size within the bound asked for, or are refused untouched.
#include "fuzz/FuzzSupport.h"
#include "platform/Bmp8.h"

namespace {

void OtherDepths(const std::vector<std::uint8_t>& bytes) {
  gv::BmpHeaders headers;
  if (!gv::ReadBmpHeaders(bytes, headers)) return;
  gv::TrueColorImage shown(2, 2, 0x123456);
  if (gv::DecodeBmpMaskedPixels(bytes, shown))
    gvfuzz::Require(shown.Width() == headers.width && shown.Height() == gv::BmpRowCount(headers),
                    "a 16- or 32-bit picture is not the size its headers give");
  else
    gvfuzz::Require(shown.Width() == 2 && shown.Pixel(1, 1) == 0x123456, "a refused file changed the picture");
  const std::vector<std::uint8_t> common = gv::BmpWithCommonHeader(bytes);
  if (common.empty()) return;
  gv::BmpHeaders rewritten;
  gvfuzz::Require(gv::ReadBmpHeaders(common, rewritten) && rewritten.width == headers.width &&
                      rewritten.height == headers.height && rewritten.bitCount == headers.bitCount,
                  "a rewritten header holds another picture");
}

bool Same(const gv::Surface8& a, const gv::Surface8& b) {
  return a.Colors() == b.Colors() && gvfuzz::SamePixels(a, b);
}

void Runs(const std::vector<std::uint8_t>& bytes) {
  constexpr std::int64_t kMost = 1 << 20;
  gv::Surface8 picture(3, 2, 7);
  const gv::Surface8 held = picture;
  const gv::BmpProblem problem = gv::DecodeBmpRuns(bytes, picture, kMost);
  if (problem != gv::BmpProblem::None) {
    gvfuzz::Require(Same(picture, held), "refused runs changed the picture");
    gvfuzz::Require(!gv::BmpProblemText(problem).empty(), "refused runs have no reason to show");
    return;
  }
  gv::BmpHeaders headers;
  gvfuzz::Require(gv::ReadBmpHeaders(bytes, headers) && picture.Width() == headers.width &&
                      picture.Height() == gv::BmpRowCount(headers),
                  "runs give a picture of another size than their headers'");
  gvfuzz::Require(static_cast<std::int64_t>(picture.Width()) * picture.Height() <= kMost,
                  "runs give a picture over the bound");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  OtherDepths(bytes);
  Runs(bytes);
  gv::Surface8 picture(3, 2, 7);
  picture.Colors()[7].red = 200;
  const gv::Surface8 held = picture;
  gv::BmpHeaders headers;
  const gv::BmpProblem checked = gv::CheckBmp8(bytes, &headers);
  const gv::BmpProblem problem = gv::DecodeBmp8(bytes, picture);
  gvfuzz::Require(problem == checked, "the decoder and the check disagree");
  if (problem != gv::BmpProblem::None) {
    gvfuzz::Require(Same(picture, held), "a refused file changed the picture");
    gvfuzz::Require(!gv::BmpProblemText(problem).empty(), "a refusal has no reason to show");
    return 0;
  }
  gvfuzz::Require(picture.Width() == headers.width && picture.Height() == gv::BmpRowCount(headers),
                  "the picture is not the size its headers give");
  const std::vector<std::uint8_t> written = gv::EncodeBmp8(picture, headers);
  gv::Surface8 again;
  gvfuzz::Require(gv::DecodeBmp8(written, again) == gv::BmpProblem::None, "a written picture is refused");
  gvfuzz::Require(Same(again, picture), "a written picture reads back otherwise");
  return 0;
}
