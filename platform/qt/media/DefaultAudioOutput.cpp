/*
 * Asks the media framework for its current default audio output at each call.
 */
#include "platform/qt/media/DefaultAudioOutput.h"

#include <QMediaDevices>

namespace gv {

QAudioDevice DefaultAudioOutput::Device() const { return QMediaDevices::defaultAudioOutput(); }

}  // namespace gv
