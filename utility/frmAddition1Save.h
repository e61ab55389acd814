#pragma once
// Writes the start data of episode 6 of the series into one of the three
// play-data slots of episode 6's folder (data2 to data4): the party file from
// the defaults in data0, each hero's unit file from the newest end data of
// that hero's episode or else from the defaults, and a save file that starts
// the story. Reads the main window's series objects as its panel left them.
#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "common/WaitTurn.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace gv {

class frmAddition1Main;

class frmAddition1Save : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kSlots = 3;
  // The play-data folders of episode 6 the start data are made from and
  // into: the defaults (data0) and slots 1 to 3 (data2 to data4).
  static constexpr int kFolders[] = {0, 2, 3, 4};

  explicit frmAddition1Save(frmAddition1Main& main);

  // Writes the start data into slot 1 to 3; false when nothing was saved
  // (a source file missing, a write refused, after saying why; the slots not
  // read; another load or save under way). End data another program is
  // still saving at the end of the wait raise RunError 70.
  bool Saving(int slot);
  // Takes the folders from episode 6's scenario, with one wait for them, and
  // shows the slots' state. A slot another program is still saving at the
  // end of the wait raises RunError 70, and no slot is offered.
  void LoadSaveData();

  // The folder of slot 1 to 3, or of the defaults (0).
  const std::string& SlotFolder(int slot) const { return SlotFolders.at(slot); }
  // False while the slots could not be read: another program was saving.
  bool SlotsOffered() const { return !SlotFolders[1].empty(); }

  // Every half second after a 作成 met another program's save: once that
  // program has ended, the series and the slots are read again and offered.
  void tmrReadAgain_Timer();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Form_Load();
  void cmdMake_Click(int index);
  // LoadSaveData and Saving in a turn the caller holds.
  void ReadSlots(const WaitTurn& turn);
  bool SaveInto(int slot, const WaitTurn& turn);
  // No slot offered, none known.
  void OfferNoSlot();
  // None offered till another program's save has ended (tmrReadAgain).
  void OfferAfterTheOtherSave();
  // Runs an event handler; whatever it throws is reported, never passed on.
  void Handle(const std::function<void()>& handler);

  frmAddition1Main& main_;
  std::string Episode6Folder;
  std::array<std::string, kSlots + 1> SlotFolders;
  std::array<std::string, kSlots + 1> SlotSaveFiles;  // slots 1 to 3

  QPlainTextEdit* txtHelp;
  std::array<QLabel*, kSlots> lblJRXTitle;
  std::array<QPlainTextEdit*, kSlots> txtJRXInfo;
  std::array<QPushButton*, kSlots> cmdMake;
  QPushButton* cmdClose;
  QTimer* tmrReadAgain;
};

}  // namespace gv
