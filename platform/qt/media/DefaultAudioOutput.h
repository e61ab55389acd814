#pragma once
// The default audio output, as a thread that plays sounds sees it: looked up
// at the thread's first play and then followed as the audio system tells of
// changes to its devices. The audio system is asked on this thread alone,
// never on the window thread, where a lookup waits for the audio server
// while another thread starts a stream.
#include <QAudioDevice>
#include <QObject>
#include <optional>

class QMediaDevices;

namespace gv {

class DefaultAudioOutput : public QObject {
 public:
  explicit DefaultAudioOutput(QObject* parent = nullptr) : QObject(parent) {}

  // The device; a null one where there is none. Called on the object's thread.
  const QAudioDevice& Device();
  // A device that would not play is looked up again at the next call.
  void Forget() { device_.reset(); }

 private:
  std::optional<QAudioDevice> device_;
  QMediaDevices* devices_ = nullptr;  // a child, made at the first lookup
};

}  // namespace gv
