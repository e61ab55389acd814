#pragma once
// What the main window asks of every wizard window: a slot number, reading a
// file, starting a new one and, for music and sound, the preview. The main
// window shows it modeless and waits until it is gone: a wizard window is
// deleted when it closes, and its slot is freed then.
#include <QWidget>
#include <cstdint>
#include <string>

namespace gv {

class WizardWindow : public QWidget {
  Q_OBJECT

 public:
  explicit WizardWindow(QWidget* owner);
  // Frees the slot the window holds.
  ~WizardWindow() override;

  // The slot 1 to 12 the main window gave it; 0 before.
  std::int16_t WindowNumber = 0;

  // Reads the resource file at `path` and shows it.
  virtual void LoadFile(const std::string& path) = 0;
  // Starts a new, unsaved resource of the kind.
  virtual void CreateNewFile() = 0;
  // Starts the preview of the loaded file (music and sound).
  virtual void cmdPlay_Click() {}
};

}  // namespace gv
