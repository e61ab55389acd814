#pragma once
// What the three stage kinds (battle, town, picture) share besides the
// resource pattern: the picture service the screens draw the stage with, the
// three companion paths under their stage names, and the background music.
#include <cstddef>
#include <memory>
#include <string>

#include "common/clsPictureFunctions.h"
#include "resources/clsResBase.h"

namespace gv {

// How the battle and town stages word their read failures; they read a
// header file whatever its length.
inline constexpr ResourceWording kStageWording{"불러올 소스 파일이 설정되어 있지 않습니다.", " 이미 존재하지 않습니다.",
                                               "", "", " 이미 존재하지 않습니다."};

class clsResStage : public clsResBase {
 public:
  // Made on first use when none is held; kept across file reads.
  clsPictureFunctions& cPicBG();
  void SetcPicBG(std::shared_ptr<clsPictureFunctions> value) { picBG_ = std::move(value); }

  // The companions as the last successful read set them; a kind with fewer
  // companions leaves the others empty.
  std::string TempFilePath1() const { return CompanionAt(1); }
  std::string TempFilePath2() const { return CompanionAt(2); }
  std::string TempFilePath3() const { return CompanionAt(3); }

  // File title of the stage's music resource (.mus); empty: none.
  std::string StageBGM() const;
  void SetStageBGM(const std::string& value);

 protected:
  clsResStage(const ResourceFormat& format, std::size_t bgmOffset);

 private:
  std::size_t bgmOffset_;
  std::shared_ptr<clsPictureFunctions> picBG_;
};

}  // namespace gv
