#pragma once
// A picture stage (.stp): up to 64 dialogue pages shown over a background
// picture, each with up to three lines of text in a message window, a
// speaker whose unit picture is the portrait, and a voice. The music and
// two fade flags complete the record. Companion: .r1 the background.
//
// The message window is drawn and erased by DrawMessage and EraseMessage
// (resources/ui/PictureStageDrawing.h), which work on CurrentPage.
#include <cstdint>
#include <string>

#include "resources/clsResStage.h"

namespace gv {

class clsResPictureStage : public clsResStage {
 public:
  static constexpr std::int16_t Pages = 64;

  clsResPictureStage();

  // The page the drawing works on (1 to 64), set by the picture stage screen.
  std::int16_t CurrentPage = 0;
  // The page may be left: the drawing sets it when a page needs no click,
  // the screen clears it and sets it on a click.
  bool NextPage = false;

  static constexpr std::int32_t MaxResourceSize1() { return 200000; }

  // Non-zero: the screen draws (erases) the pages pass by pass. Stored unchanged.
  std::uint8_t StageFadeIn() const;
  void SetStageFadeIn(std::uint8_t value);
  std::uint8_t StageFadeOut() const;
  void SetStageFadeOut(std::uint8_t value);

  // Page 1 to 64 (9 outside). The text ends a line at each ";".
  std::string PageText(std::int16_t Index) const;
  void SetPageText(std::int16_t Index, const std::string& value);
  // File title of the page's sound resource (.sde); empty: no voice.
  std::string PageVoice(std::int16_t Index) const;
  void SetPageVoice(std::int16_t Index, const std::string& value);
  // File title of the speaker's unit resource (.unt); empty: no portrait.
  std::string PageUnit(std::int16_t Index) const;
  void SetPageUnit(std::int16_t Index, const std::string& value);
  // Top left of the page's message window in screen pixels.
  std::int16_t PagePositionX(std::int16_t Index) const;
  void SetPagePositionX(std::int16_t Index, std::int16_t value);
  std::int16_t PagePositionY(std::int16_t Index) const;
  void SetPagePositionY(std::int16_t Index, std::int16_t value);

 private:
  static std::size_t PageOffset(std::int16_t Index, std::size_t field);
};

}  // namespace gv
