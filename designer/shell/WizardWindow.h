#pragma once
// What the main window asks of every wizard window: a slot number, reading a
// file, starting a new one and, for music and sound, the preview. The main
// window shows it modeless and waits until it has closed: closing frees the
// window's slot at once (and the window is deleted afterwards). A wizard
// asks before closing in Form_QueryUnload and releases what it holds in
// Form_Unload; it does not override closeEvent.
#include <QWidget>
#include <cstdint>
#include <string>

class QCloseEvent;

namespace gv {

class WizardWindow : public QWidget {
  Q_OBJECT

 public:
  explicit WizardWindow(QWidget* owner);
  // Frees the slot the window holds, if it still does.
  ~WizardWindow() override;

  // The slot 1 to 12 the main window gave it; 0 before.
  std::int16_t WindowNumber = 0;

  // Reads the resource file at `path` and shows it.
  virtual void LoadFile(const std::string& path) = 0;
  // Starts a new, unsaved resource of the kind.
  virtual void CreateNewFile() = 0;
  // Starts the preview of the loaded file (music and sound).
  virtual void cmdPlay_Click() {}

 signals:
  // The window has closed and its slot is free.
  void SlotFreed();

 protected:
  // Asked before the window closes; ignoring the event keeps it open.
  virtual void Form_QueryUnload(QCloseEvent* event);
  // Runs when the window closes, before its slot is freed.
  virtual void Form_Unload() {}
  void closeEvent(QCloseEvent* event) final;

 private:
  void FreeSlot();
  bool unloaded_ = false;
  bool slotFreed_ = false;
};

}  // namespace gv
