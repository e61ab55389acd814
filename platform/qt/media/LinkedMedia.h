#pragma once
// The media parts built from the Qt players: what the media module gives,
// and what a program linking the players itself names as its source.
#include "platform/qt/MediaModule.h"

namespace gv {

MediaParts LinkedMediaParts();

}  // namespace gv
