/*
 * Maps a picture stage onto a 31949-byte header record. Fade-in and fade-out code bytes sit at 6
 * and 7, a music title at 8 is handled by clsResStage, and Pages page records of 271 bytes follow
 * from 40. Every page accessor goes through PageOffset, and the constructor writes a default
 * window position into each page.
 */
#include "resources/clsResPictureStage.h"

namespace gv {
namespace {

enum : std::size_t {
  kFadeIn = 6,
  kFadeOut = 7,
  kBGM = 8,
  kPages = 40,
  kPageBytes = 271,
  kRecordBytes = 31949,
};
// Fields of a page record.
enum : std::size_t {
  // Text runs from 0 to 199, the voice title from 201 to 232 and the unit title from 234 to 265. X
  // at 267 and Y at 269 take two bytes each, which ends at 271, the page size.
  kText = 0,
  kTextWidth = 200,
  kVoice = 201,
  kUnit = 234,
  kTitleWidth = 32,
  kPositionX = 267,
  kPositionY = 269
};

// The default window position centres it on the 480 x 360 screen.
constexpr std::int16_t kDefaultX = 96, kDefaultY = 132;

// Uses WriteFailureText::Description, where the other formats shown use Number.
const ResourceFormat kFormat{kRecordBytes, 1, clsResPictureStage::MaxResourceSize1(), &kStandardWording,
                             WriteFailureText::Description};

}  // namespace

clsResPictureStage::clsResPictureStage() : clsResStage(kFormat, kBGM) {
  // Against the 480 x 360 screen, 96 and 132 centre a window of 480 − 2 × 96 = 288 by 360 − 2 ×
  // 132 = 96.
  for (std::int16_t page = 1; page <= Pages; ++page) {
    SetPagePositionX(page, kDefaultX);
    SetPagePositionY(page, kDefaultY);
  }
}

// Page 2's Y, for instance, lies at 40 + 271 + 269 = 580.
std::size_t clsResPictureStage::PageOffset(std::int16_t Index, std::size_t field) {
  return EntryOffset(kPages, kPageBytes, Index, 1, Pages) + field;
}

std::uint8_t clsResPictureStage::StageFadeIn() const { return CodeByteAt(kFadeIn); }
void clsResPictureStage::SetStageFadeIn(std::uint8_t value) { SetCodeByteAt(kFadeIn, value); }
std::uint8_t clsResPictureStage::StageFadeOut() const { return CodeByteAt(kFadeOut); }
void clsResPictureStage::SetStageFadeOut(std::uint8_t value) { SetCodeByteAt(kFadeOut, value); }

std::string clsResPictureStage::PageText(std::int16_t Index) const {
  return TextAt(PageOffset(Index, kText), kTextWidth);
}
void clsResPictureStage::SetPageText(std::int16_t Index, const std::string& value) {
  SetTextAt(PageOffset(Index, kText), kTextWidth, value);
}
std::string clsResPictureStage::PageVoice(std::int16_t Index) const {
  return TextAt(PageOffset(Index, kVoice), kTitleWidth);
}
void clsResPictureStage::SetPageVoice(std::int16_t Index, const std::string& value) {
  SetTextAt(PageOffset(Index, kVoice), kTitleWidth, value);
}
std::string clsResPictureStage::PageUnit(std::int16_t Index) const {
  return TextAt(PageOffset(Index, kUnit), kTitleWidth);
}
void clsResPictureStage::SetPageUnit(std::int16_t Index, const std::string& value) {
  SetTextAt(PageOffset(Index, kUnit), kTitleWidth, value);
}
std::int16_t clsResPictureStage::PagePositionX(std::int16_t Index) const {
  return Int16At(PageOffset(Index, kPositionX));
}
void clsResPictureStage::SetPagePositionX(std::int16_t Index, std::int16_t value) {
  SetInt16At(PageOffset(Index, kPositionX), value);
}
std::int16_t clsResPictureStage::PagePositionY(std::int16_t Index) const {
  return Int16At(PageOffset(Index, kPositionY));
}
void clsResPictureStage::SetPagePositionY(std::int16_t Index, std::int16_t value) {
  SetInt16At(PageOffset(Index, kPositionY), value);
}

}  // namespace gv
