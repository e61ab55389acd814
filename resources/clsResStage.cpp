/*
 * Supplies what every stage kind shares: a picture service created on first request and then
 * reused, and the music title kept at the subclass's offset.
 */
#include "resources/clsResStage.h"

namespace gv {
namespace {

constexpr std::size_t kBGMWidth = 32;

}  // namespace

clsResStage::clsResStage(const ResourceFormat& format, std::size_t bgmOffset)
    : clsResBase(format), bgmOffset_(bgmOffset) {}

clsPictureFunctions& clsResStage::cPicBG() {
  if (!picBG_) picBG_ = std::make_shared<clsPictureFunctions>();
  return *picBG_;
}

std::string clsResStage::StageBGM() const { return TextAt(bgmOffset_, kBGMWidth); }
void clsResStage::SetStageBGM(const std::string& value) { SetTextAt(bgmOffset_, kBGMWidth, value); }

}  // namespace gv
