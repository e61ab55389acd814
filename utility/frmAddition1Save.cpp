#include "utility/frmAddition1Save.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <exception>
#include <vector>

#include "common/Arith.h"
#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "common/SaveSlot.h"
#include "common/ui/FormLayout.h"
#include "common/ui/WaitingLoad.h"
#include "platform/AppInfo.h"
#include "platform/DialogService.h"
#include "utility/UtilityArt.h"
#include "utility/frmAddition1Main.h"

namespace gv {
namespace {

// The place a started episode 6 shows. CP949, the files' code page, has no
// prolonged sound mark; the horizontal bar stands in for it.
constexpr const char* kStartPlace = "スタ―ト";
constexpr int kDefaultLeaderLevel = 10;

std::string InFolder(const std::string& folder, const std::string& name) { return FolderWithSeparator(folder) + name; }

}  // namespace

frmAddition1Save::frmAddition1Save(frmAddition1Main& main) : QDialog(&main), main_(main) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(UtilityFont(UtilityLanguage::Japanese));
  txtHelp = new QPlainTextEdit(this);
  txtHelp->setObjectName("txtHelp");
  MakeReadOnlyBox(txtHelp, BoxFace::Button);
  PlaceControl(this, txtHelp, 247, 49, 6, 6, true);
  for (int i = 0; i < kSlots; ++i) {
    lblJRXTitle[i] = new QLabel(QString("DATA %1").arg(i + 1), this);
    lblJRXTitle[i]->setObjectName(QString("lblJRXTitle_%1").arg(i));
    txtJRXInfo[i] = new QPlainTextEdit(this);
    txtJRXInfo[i]->setObjectName(QString("txtJRXInfo_%1").arg(i));
    MakeReadOnlyBox(txtJRXInfo[i], BoxFace::White);
    cmdMake[i] = new QPushButton(QString::fromUtf8("作成"), this);
    cmdMake[i]->setObjectName(QString("cmdMake_%1").arg(i));
    connect(cmdMake[i], &QPushButton::clicked, this, [this, i] { Handle([this, i] { cmdMake_Click(i); }); });
    PlaceControl(this, lblJRXTitle[i], 247, 13, 6, 60 + 66 * i, true);
    PlaceControl(this, txtJRXInfo[i], 190, 49, 6, 74 + 66 * i, true);
    PlaceControl(this, cmdMake[i], 56, 22, 197, 75 + 66 * i, true);
  }
  cmdClose = new QPushButton(QString::fromUtf8("閉じる(&C)"), this);
  cmdClose->setObjectName("cmdClose");
  connect(cmdClose, &QPushButton::clicked, this, [this] { accept(); });
  tmrReadAgain = new QTimer(this);
  tmrReadAgain->setObjectName("tmrReadAgain");
  tmrReadAgain->setInterval(500);
  connect(tmrReadAgain, &QTimer::timeout, this, [this] { tmrReadAgain_Timer(); });
  PlaceControl(this, cmdClose, 247, 22, 6, 264, true);
  ResizeFormClient(this, 260, 291, false);
  setFixedSize(size());
  Form_Load();
}

void frmAddition1Save::closeEvent(QCloseEvent* event) {
  if (WaitingLoad::PutOffClose(this, event)) return;
  QDialog::closeEvent(event);
}

void frmAddition1Save::Handle(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    MsgBox(e.what(), mb::OkOnly, main_.Texts().ProgramTitle);
  }
}

void frmAddition1Save::Form_Load() {
  // A step that fails is skipped and the next one runs.
  setWindowTitle(QString::fromUtf8("JRX第６話開始データの作成"));
  txtHelp->setPlainText(QString::fromUtf8(
      "●ヨルデン・クロニクル第６話の開始データを作成したいデータ番号の［作成］ボタンをクリックしてください。"));
  // Slots still being saved by another program are said once, here.
  Handle([this] {
    LoadSaveData();
    // Without episode 6's folder there is nowhere to make the slots.
    for (int k = 1; k <= kSlots && IsAbsolutePath(Episode6Folder); ++k) {
      try {
        MakeFolder(SlotFolders[k]);
      } catch (const std::exception&) {
      }
    }
  });
}

void frmAddition1Save::LoadSaveData() {
  const WaitingLoad load;
  if (!load.Begun()) return;
  ReadSlots(load.Turn());
}

void frmAddition1Save::OfferNoSlot() {
  // A start made into a path not known would be lost.
  SlotFolders.fill({});
  SlotSaveFiles.fill({});
  for (QPushButton* make : cmdMake) make->setEnabled(false);
}

void frmAddition1Save::ReadSlots(const WaitTurn& turn) {
  // Till the slots are read none is offered.
  OfferNoSlot();
  Episode6Folder = main_.JRXScenario(6).LoadFolder;
  // One wait for the defaults and the three slots.
  std::vector<SlotOf> places;
  for (const int n : kFolders) places.push_back({Episode6Folder, n});
  const std::vector<std::string> found = gv::SlotFolders(places, turn);
  SlotFolders[0] = found[0];
  for (int k = 1; k <= kSlots; ++k) {
    SlotFolders[k] = found[static_cast<std::size_t>(k)];
    SlotSaveFiles[k] = InFolder(SlotFolders[k], "save.gsv");
    cmdMake[k - 1]->setEnabled(true);
    QPlainTextEdit* box = txtJRXInfo[k - 1];
    if (FileExists(SlotSaveFiles[k])) {
      SetBoxTextColor(box, QColor(128, 128, 128));
      box->setPlainText(QString::fromUtf8("●すでにセーブデータが存在します。"));
    } else {
      SetBoxTextColor(box, QColor(64, 64, 64));
      box->setPlainText(QString::fromUtf8("●セーブデータは存在しません。"));
    }
  }
}

bool frmAddition1Save::Saving(int slot) {
  CheckIndex(slot, 1, kSlots);
  const WaitingLoad load;
  if (!load.Begun()) return false;
  return SaveInto(slot, load.Turn());
}

bool frmAddition1Save::SaveInto(int slot, const WaitTurn& turn) {
  // Slots not read (another program was saving them) have been reported.
  if (SlotFolders[slot].empty()) return false;
  const std::string& title = main_.Texts().ProgramTitle;
  struct Copy {
    std::string from, to;
  };
  // One wait for the end data of all the heroes that have them.
  std::vector<SlotOf> endData;
  for (int hero = 1; hero <= 5; ++hero) {
    const frmAddition1Main::Scenario& episode = main_.JRXScenario(hero);
    if (episode.LastDataNumber > 0) endData.push_back({episode.LoadFolder, episode.LastDataNumber + 1});
  }
  const std::vector<std::string> endFolders = gv::SlotFolders(endData, turn);
  // Targets are names in the slot's new set.
  std::vector<Copy> copies{{InFolder(SlotFolders[0], "p1.dat"), "p1.dat"}};
  auto endFolder = endFolders.begin();
  for (int hero = 1; hero <= 5; ++hero) {
    const std::string target = "P1U" + std::to_string(hero) + ".unt";
    // Episode 5's hero is its party's second member.
    const std::string from = main_.JRXScenario(hero).LastDataNumber > 0
                                 ? InFolder(*endFolder++, hero == 5 ? "P1U2.unt" : "P1U1.unt")
                                 : InFolder(SlotFolders[0], target);
    copies.push_back({from, target});
  }

  // Every source is looked for first, so a slot is never left half made.
  std::string missing;
  // A source outside any episode's folder (none registered) is missing,
  // whatever the current folder holds under that name.
  for (const Copy& c : copies)
    if (!IsAbsolutePath(c.from) || !FileExists(c.from)) missing += "\r\n" + c.from;
  if (!missing.empty()) {
    MsgBox("次のファイルが見つからないため、第６話開始データを作成できません。" + missing, mb::OkOnly | mb::Exclamation,
           title);
    return false;
  }

  frmAddition1Main::SaveData& data = main_.JRXSaveData(6, slot);
  data.SetCurrentSceneX(0);
  data.SetCurrentSceneY(1);
  data.SetSavePlace(kStartPlace);
  QDateTime now = QDateTime::currentDateTime();
  data.SetSaveYear(static_cast<std::int16_t>(now.date().year()));
  data.SetSaveMonth(static_cast<std::int16_t>(now.date().month()));
  data.SetSaveDay(static_cast<std::int16_t>(now.date().day()));
  data.SetSaveHour(static_cast<std::int16_t>(now.time().hour()));
  data.SetSaveMinute(static_cast<std::int16_t>(now.time().minute()));
  int lastOfFirst = main_.JRXScenario(1).LastDataNumber;
  data.SetSaveLeaderLevel(lastOfFirst > 0 ? main_.JRXSaveData(1, lastOfFirst).SaveLeaderLevel()
                                          : static_cast<std::int16_t>(kDefaultLeaderLevel));

  // The slot's files are replaced as one set: a start cut short leaves the
  // slot's earlier save whole.
  std::string failed = SlotFolders[slot];
  try {
    const bool written = ReplaceSlot(SlotFolders[slot], [&](const std::string& set) {
      for (const Copy& c : copies) {
        failed = InFolder(SlotFolders[slot], c.to);
        CopyFileReplace(c.from, set + c.to);
      }
      failed = SlotFolders[slot];
      return data.OutputFile(set + "save.gsv");
    });
    if (!written) return false;
  } catch (const std::exception& e) {
    MsgBox(failed + " に書き込めません。\r\n詳細：" + ToFullWidth(e.what()), mb::OkOnly | mb::Exclamation, title);
    return false;
  }
  MsgBox("第６話開始データを" + std::to_string(slot) + "番に保存しました。", mb::OkOnly, title);
  return true;
}

void frmAddition1Save::cmdMake_Click(int index) {
  // The save may wait for end data another program is saving, with the
  // window taking input: no slot is offered meanwhile, and none is made
  // inside this one.
  const WaitingLoad load;
  if (!load.Begun()) return;
  for (QPushButton* make : cmdMake) make->setEnabled(false);
  try {
    SaveInto(index + 1, load.Turn());
    ReadSlots(load.Turn());
  } catch (const RunError&) {
    // Still being saved at the end of the wait: said by Handle, and nothing
    // is offered till that program has ended and the series and the slots
    // are read again.
    main_.EndDataChanging();
    OfferAfterTheOtherSave();
    throw;
  }
}

void frmAddition1Save::OfferAfterTheOtherSave() {
  OfferNoSlot();
  tmrReadAgain->start();
}

void frmAddition1Save::tmrReadAgain_Timer() {
  Handle([this] {
    if (main_.SeriesBeingSaved()) return;
    tmrReadAgain->stop();
    try {
      main_.ViewJRXInfo();
      LoadSaveData();
    } catch (const RunError&) {
      // Another save began meanwhile: said, and awaited in turn.
      OfferAfterTheOtherSave();
      throw;
    }
  });
}

}  // namespace gv
