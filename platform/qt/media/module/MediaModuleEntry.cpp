// The media module's one entry: the programs look it up by name once loaded.
#include "platform/qt/media/LinkedMedia.h"

extern "C" __attribute__((visibility("default"))) void gv_media_parts(gv::MediaParts* parts) {
  *parts = gv::LinkedMediaParts();
}
