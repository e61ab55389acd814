#include "platform/qt/media/DefaultAudioOutput.h"

#include <QMediaDevices>

namespace gv {

const QAudioDevice& DefaultAudioOutput::Device() {
  if (!devices_) {
    devices_ = new QMediaDevices(this);
    QObject::connect(devices_, &QMediaDevices::audioOutputsChanged, this,
                     [this] { device_ = QMediaDevices::defaultAudioOutput(); });
  }
  if (!device_) device_ = QMediaDevices::defaultAudioOutput();
  return *device_;
}

}  // namespace gv
