#pragma once
// The import of a source file into a designer window: the file taken from
// the open dialog or from a drop, refused when it is missing or too long,
// read as a picture and measured against the size the window needs. Every
// refusal is said in the window's own words (ImportWording); the wizard
// frame imports through it, and so does the party page's info-window
// picture.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/TrueColorImage.h"

namespace gv {

// What an import says, in the window's words; the defaults are the wizard
// frame's. A caption left empty is the program's title.
struct ImportWording {
  std::string missingSource = " 파일이 없습니다. ";  // after the path
  std::string missingCaption = "파일 선택";
  std::string tooLargeEnd = " 파일은 사용할 수 없습니다. 파일 사이즈가 너무 큽니다.";  // after the path
  std::string tooLargeCaption = "파일 선택";
  // A picture of another size: the path, badSizeEnd, a line break,
  // badSizeLead, the width, badSizeMiddle, the height and badSizeTail.
  std::string badSizeEnd = " 파일은 사이즈가 부적절합니다.";
  std::string badSizeLead = "사용가능한 그림은, 가로 ";
  std::string badSizeMiddle = "도트, 세로 ";
  std::string badSizeTail = "도트 에 한합니다.";
  std::string badSizeCaption = "파일 선택";
  // A picture the battle field cannot show: the path, then this.
  std::string notFieldPictureEnd = " 파일은 사용할 수 없습니다. 256색(8비트) 비압축 비트맵이 아닙니다.";
  std::string importFailedCaption = "파일 선택";
  std::string importFailedText = "소스를 설정할 수 없습니다.";
  // The failure box begins with the error's description (empty when the
  // refusal had no error) and a line break.
  bool failureNamesError = false;
  // A file that is no picture: this lead, a line break, the path and
  // " 을 불러올 수 없습니다."; empty: the import failure alone.
  std::string unreadablePicture;
};

class SourceImport {
 public:
  explicit SourceImport(const ImportWording& wording) : wording_(wording) {}

  // The file an import takes: the dropped path, trimmed, or the open
  // dialog's choice of `filter` (starting at *lastName when given, which
  // then keeps the choice). Nothing when the dialog was cancelled, the file
  // is missing or it is over `limit` bytes; the last two are said, a too
  // long file with the import failure.
  std::optional<std::string> ChooseFile(bool dropped, const std::string& given, const std::string& filter,
                                        std::int32_t limit, std::string* lastName) const;
  // A picture file of any format and depth the system reads, found in its
  // folder without regard to letter case; an empty picture, with nothing
  // said, when it cannot be read.
  static TrueColorImage ReadPicture(const std::string& path);
  // True when the picture is `width` x `height`; otherwise says so, with
  // the import failure.
  bool CheckSize(const std::string& path, const TrueColorImage& picture, int width, int height) const;
  // True when the battle field's surfaces take the picture (an uncompressed
  // 8-bit bitmap); otherwise says so, with the import failure, so the
  // designer never takes a picture the battle would not show.
  bool CheckFieldPicture(const std::string& path) const;
  // The import failure, after the description of the error that caused it.
  void Failed(const std::string& description = "") const;
  // A file the import could not read as a picture.
  void PictureUnreadable(const std::string& path, const std::string& description = "") const;

 private:
  const ImportWording& wording_;
};

}  // namespace gv
