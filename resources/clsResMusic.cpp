/*
 * Uses a 6-byte record holding only the base header, and adds a public setter for companion 1's
 * path.
 */
#include "resources/clsResMusic.h"

namespace gv {
namespace {

const ResourceFormat kFormat{6, 1, clsResMusic::MaxResourceSize(), &kStandardWording, WriteFailureText::Number};

}  // namespace

clsResMusic::clsResMusic() : clsResBase(kFormat) {}

void clsResMusic::SetTempFilePath(const std::string& value) { SetCompanionAt(1, value); }

}  // namespace gv
