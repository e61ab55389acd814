/*
 * Builds the episode starter's main window on RegisteredListWindow, adding five episode boxes and
 * a button that opens frmAddition1Save to make episode 6's start data. When the base window has
 * filled its list, ListFilled calls ViewJRXInfo. That method finds each episode's registered files
 * in cHistory, waits once for the end-data slots, reloads the objects held in scenarios_ and
 * saves_, and rewrites the boxes. If another program is found saving, endDataRead_ and the
 * half-second tmrReadAgain keep the button off until SeriesBeingSaved reports the save over. The
 * accessors create the scenario and save objects on demand, and unloading releases them.
 */
#include "utility/frmAddition1Main.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <chrono>
#include <vector>

#include "common/Arith.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "common/SaveSlot.h"
#include "common/modCommon.h"
#include "common/ui/FormLayout.h"
#include "common/ui/PictureBox.h"
#include "common/ui/WaitingLoad.h"
#include "platform/DialogService.h"
#include "utility/UtilityArt.h"
#include "utility/frmAboutGorvAddition1.h"
#include "utility/frmAddition1Save.h"
#include "utility/modUtility.h"

namespace gv {
namespace {

// Shorthand for turning the std::string texts used here into QString.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// The play-data folders of slots 1 to 3, where an episode's end data lie.
constexpr int kEndDataFolders[] = {2, 3, 4};

// A registered file stands for the episode when its name without the last
// four characters (the extension) is JRX01 to JRX06, in any letter case.
bool IsEpisodeFile(const std::string& path, int episode) {
  // For example, "jrx03.gvs" loses its last four characters to give "jrx03", whose upper case
  // matches episode 3. A name of fewer than four characters is rejected before the chop.
  QString name = Q(GetFileName(path));
  if (name.size() < 4) return false;
  name.chop(4);
  return name.toUpper() == Q("JRX" + ZeroPadText(static_cast<std::int16_t>(episode), 2));
}

}  // namespace

ListWindowTexts frmAddition1Main::JapaneseTexts() {
  ListWindowTexts t;
  t.Language = UtilityLanguage::Japanese;
  t.ProgramTitle = kAdd1Title;
  t.ProgramName = kAdd1Program;
  t.Revision = kAdd1Version.Revision;
  t.Section = kAdd1Section;
  t.LeftValue = "Addition1Left";
  t.TopValue = "Addition1Top";
  t.QuitSuffix = " の終了(&Q)";
  t.TopFile = "ファイル(&F)";
  t.ListScenario = "シナリオ(&S)";
  t.ListProject = "プロジェクト(&P)";
  t.FileAdd = "追加(&A)...";
  t.FileRemove = "削除(&R)";
  t.FileOption = "オプション(&O)...";
  t.FileQuit = "終了(&Q)";
  t.TopList = "リスト(&L)";
  t.ListAdd = "追加(&A)...";
  t.ListRemove = "削除(&R)";
  t.TopHelp = "ヘルプ(&H)";
  t.HelpContents = "目次(&H)";
  t.HelpVantorra = "Vantorraプレイヤー サポートサイト(&T)";
  t.HelpNorva = "Norva ホームページ(&S)";
  t.HelpSupport = "Talvenmoor ホームページ(&H)";
  t.HelpMail = "質問メール(&M)";
  t.HelpAbout = "バージョン情報(&A)...";
  t.ScenarioTypeTip = "シナリオ（正規プレイ）／プロジェクト（テストプレイ）切り替え";
  t.PackageTip = "リストで選択されているシナリオのパッケージ";
  t.InfoTip = "リストで選択されているシナリオの情報";
  t.PathTip = "リストで選択されているシナリオのパス";
  t.AddButton = "追加(&A)...";
  t.RemoveButton = "削除(&R)";
  t.PublishedLabel = "登録されているVantorraシナリオ :";
  // Left empty, so the published list shows no tip.
  t.PublishedListTip = "";
  t.ProjectLabel = "プロジェクト :";
  t.ProjectListTip = "登録されているプロジェクトの一覧";
  t.AuthorLabel = "作者：";
  t.AboutLabel = "内容：";
  t.ScenarioFilter = "Vantorraシナリオ (*.gvs)|*.gvs";
  t.ProjectFilter = "Vantorraプロジェクトファイル (*.gvp)|*.gvp";
  t.RemoveQuestion = " を削除しますか？";
  t.RemoveCaption = "登録シナリオの削除";
  t.MailSubjectHead = "質問[";
  return t;
}

std::string frmAddition1Main::EndMark(int episode) {
  static const char* const kMarks[] = {"staff", "ラスト", "END", "ラスト", "END"};
  // The range is checked before indexing, so episode 6, which has no end mark, raises rather than
  // reading past the table.
  CheckIndex(episode, 1, 5);
  return kMarks[episode - 1];
}

frmAddition1Main::frmAddition1Main(QWidget* parent) : RegisteredListWindow(JapaneseTexts(), parent) {
  // mnuHelpAbout_Click passes this window icon on to the about box.
  setWindowIcon(Add1ProgramIcon());
  picBar = new QLabel(client);
  picBar->setObjectName("picBar");
  picBar->setPixmap(SeriesBanner());
  lblAdditionTitle = new QLabel(QString::fromUtf8("ヨルデン・クロニクル各話の情報"), client);
  lblAdditionTitle->setObjectName("lblAdditionTitle");
  static const char* const kEpisodeTitles[] = {"第１話", "第２話", "第３話", "第４話", "第５話"};
  for (int i = 0; i < 5; ++i) {
    imgJRXChara[i] = new QLabel(client);
    imgJRXChara[i]->setObjectName(QString("imgJRXChara_%1").arg(i));
    imgJRXChara[i]->setPixmap(HeroPortrait(i + 1));
    lblJRXTitle[i] = new QLabel(QString::fromUtf8(kEpisodeTitles[i]), client);
    lblJRXTitle[i]->setObjectName(QString("lblJRXTitle_%1").arg(i));
    txtJRXInfo[i] = new QPlainTextEdit(client);
    txtJRXInfo[i]->setObjectName(QString("txtJRXInfo_%1").arg(i));
    MakeReadOnlyBox(txtJRXInfo[i], BoxFace::White);
    // Both sentences whole in the 193 x 49 box: four lines, so a line at most
    // 11 pixels high and no margin inside the frame.
    QFont small = txtJRXInfo[i]->font();
    small.setPixelSize(10);
    txtJRXInfo[i]->setFont(small);
    txtJRXInfo[i]->document()->setDocumentMargin(0);
  }
  cmdJRXMake = new QPushButton(QString::fromUtf8("第６話開始データの作成(&M)..."), client);
  cmdJRXMake->setObjectName("cmdJRXMake");
  // The click runs through Handle, as the other event handlers here do.
  connect(cmdJRXMake, &QPushButton::clicked, this, [this] { Handle([this] { cmdJRXMake_Click(); }); });
  tmrReadAgain = new QTimer(this);
  tmrReadAgain->setObjectName("tmrReadAgain");
  tmrReadAgain->setInterval(500);
  connect(tmrReadAgain, &QTimer::timeout, this, [this] { tmrReadAgain_Timer(); });

  // The client area is fixed at 512 x 439, matching the layout below.
  ResizeFormClient(client, 512, 439, true);
  client->setFixedSize(512, 439);
  PlaceControl(client, picBar, 500, 56, 6, 6, true);
  PlaceControl(client, lblAdditionTitle, 247, 13, 6, 67, true);
  for (int i = 0; i < 5; ++i) {
    // Rows are 66 pixels apart. Episode 3's row (i = 2) has its portrait and title at y = 216 and
    // its box at y = 230, just below the title's 13 rows.
    PlaceControl(client, imgJRXChara[i], 64, 64, 2, 84 + 66 * i, true);
    PlaceControl(client, lblJRXTitle[i], 247, 13, 6, 84 + 66 * i, true);
    PlaceControl(client, txtJRXInfo[i], 193, 49, 60, 98 + 66 * i, true);
  }
  PlaceControl(client, cmdJRXMake, 248, 22, 6, 414, true);
  PlaceControl(client, chkScenarioType, 19, 19, 264, 48, false);
  PlaceControl(client, lblScenarioType, 241, 13, 264, 68, true);
  PlaceControl(client, lstScenario, 241, 64, 264, 84, true);
  PlaceControl(client, cmdAdd, 118, 22, 264, 153, true);
  PlaceControl(client, cmdRemove, 118, 22, 388, 153, true);
  PlaceControl(client, picPackage, 244, 184, 264, 180, true);
  PlaceControl(client, txtInfo, 244, 49, 264, 366, true);
  PlaceControl(client, txtPath, 244, 18, 264, 417, true);
  // Runs last, once every control exists and is placed.
  Form_Load();
}

void frmAddition1Main::Form_Load() {
  Handle([this] {
    SetUpCaptions();
    // Every object exists before anything reads the list.
    for (auto& s : scenarios_) s = std::make_shared<Scenario>();
    for (auto& d : saves_) d = std::make_shared<SaveData>();
    CreateRecords();
    RestorePosition();
    HideListSwitch();
    PlaceSeparator();
    // The window is shown and repainted first, so it appears under the wait cursor while the list
    // loads.
    show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    repaint();
    // Setting the state doesn't run the click handler, so the handler is called directly after it.
    chkScenarioType->setChecked(false);
    Handle([this] { chkScenarioType_Click(); });
    QApplication::restoreOverrideCursor();
  });
}

frmAddition1Main::Scenario& frmAddition1Main::JRXScenario(int episode) {
  CheckIndex(episode, 1, kEpisodes);
  auto& s = scenarios_[episode - 1];
  // Also covers a slot emptied by Form_Unload or by a null SetJRXScenario: an empty record is made
  // instead.
  if (!s) s = std::make_shared<Scenario>();
  return *s;
}

void frmAddition1Main::SetJRXScenario(int episode, std::shared_ptr<Scenario> scenario) {
  CheckIndex(episode, 1, kEpisodes);
  scenarios_[episode - 1] = std::move(scenario);
}

frmAddition1Main::SaveData& frmAddition1Main::JRXSaveData(int episode, int slot) {
  CheckIndex(episode, 1, kEpisodes);
  CheckIndex(slot, 1, kSaveSlots);
  // Episode 2, slot 3 sits at (3 - 1) * 6 + 1 = 13. Episode 6, slot 3 sits at 17, the last of the
  // 18 entries.
  auto& d = saves_[(slot - 1) * kEpisodes + (episode - 1)];
  if (!d) d = std::make_shared<SaveData>();
  return *d;
}

void frmAddition1Main::SetJRXSaveData(int episode, int slot, std::shared_ptr<SaveData> data) {
  CheckIndex(episode, 1, kEpisodes);
  CheckIndex(slot, 1, kSaveSlots);
  saves_[(slot - 1) * kEpisodes + (episode - 1)] = std::move(data);
}

// Each time the base window fills its list, the panel is searched again.
void frmAddition1Main::ListFilled() { ViewJRXInfo(); }

std::array<std::vector<std::string>, frmAddition1Main::kEpisodes> frmAddition1Main::FoundEpisodes() const {
  // Every match is read, and the one in the lowest slot is kept.
  std::array<std::vector<std::string>, kEpisodes> found;
  // Without a history, every episode is shown as not registered.
  if (!cHistory) return found;
  for (int e = 1; e <= kEpisodes; ++e)
    for (int s = kSlots - 1; s >= 0; --s) {
      std::string path = TrimFixedString(cHistory->History(s));
      // Empty entries and files that no longer exist are skipped.
      if (!path.empty() && IsEpisodeFile(path, e) && FileExists(path)) found[e - 1].push_back(path);
    }
  return found;
}

void frmAddition1Main::ViewJRXInfo() {
  const WaitingLoad load;
  // If the load can't begin, nothing changes, not even the button.
  if (!load.Begun()) return;
  // No start is made from end data being waited for.
  cmdJRXMake->setEnabled(false);
  const std::array<std::vector<std::string>, kEpisodes> found = FoundEpisodes();
  // One wait for the end-data slots of all the episodes, before anything
  // changes. While another program is still saving into one, the panel
  // keeps what it showed, and the start data are not made from it
  // (cmdJRXMake_Click reads them again).
  std::vector<int> episodes;
  std::vector<SlotOf> places;
  // Only episodes 1 to 5 have end data, so a registered episode 6 adds no places.
  for (int e = 1; e <= 5; ++e) {
    if (found[e - 1].empty()) continue;
    episodes.push_back(e);
    // Three places per listed episode, in this order. The loop below maps the results back by that
    // layout.
    for (const int n : kEndDataFolders) places.push_back({GetFolderName(found[e - 1].back()), n});
  }
  std::vector<std::string> slotFolders;
  try {
    // A RunError means another program is still saving: the button waits on the timer. Any other
    // error re-offers the button. Both rethrow before any object or box has changed.
    slotFolders = SlotFolders(places, load.Turn());
  } catch (const RunError&) {
    EndDataChanging();
    throw;
  } catch (...) {
    OfferMake();
    throw;
  }
  // Marked as read only once the wait has succeeded.
  endDataRead_ = true;
  OfferMake();
  // All flags are cleared first, so an episode taken off the list or a save that is gone no longer
  // counts.
  for (int e = 1; e <= kEpisodes; ++e) {
    JRXScenario(e).LoadedOnUtility = false;
    for (int k = 1; k <= kSaveSlots; ++k) {
      JRXSaveData(e, k).LoadedOnUtility = false;
      JRXSaveData(e, k).LoadFolder.clear();
    }
    // When several files match, each is read in turn and the last one read wins.
    for (const std::string& path : found[e - 1]) {
      Scenario& scenario = JRXScenario(e);
      scenario.InputFile(path);
      scenario.LoadFolder = GetFolderName(path);
      scenario.LoadedOnUtility = true;
    }
  }
  for (std::size_t i = 0; i < slotFolders.size(); ++i) {
    // With episodes {1, 3}, i = 0 to 2 gives episode 1 slots 1 to 3, and i = 4 gives episodes[1] =
    // 3 with k = 2.
    const int e = episodes[i / kSaveSlots];
    const int k = static_cast<int>(i % kSaveSlots) + 1;
    std::string file = slotFolders[i] + "save.gsv";
    // A missing save keeps the cleared flag, so that slot has no end data.
    if (!FileExists(file)) continue;
    SaveData& data = JRXSaveData(e, k);
    // A save that cannot be read holds no end data, whatever the object held before.
    bool read = data.InputFile(file);
    data.LoadFolder = GetFolderName(file);
    // For example, episode 1's data count only when the save place, trimmed, reads "staff".
    data.LoadedOnUtility = read && TrimFixedString(data.SavePlace()) == EndMark(e);
  }
  // Episode 6 has no box; only its scenario was reloaded.
  for (int e = 1; e <= 5; ++e) ShowEpisode(e);
}

void frmAddition1Main::EndDataChanging() {
  // Clearing the flag makes the next press read the end data again before anything is made.
  endDataRead_ = false;
  MakeAfterTheOtherSave();
}

void frmAddition1Main::MakeAfterTheOtherSave() {
  cmdJRXMake->setEnabled(false);
  tmrReadAgain->start();
}

// While the timer runs, another program's save is still awaited.
void frmAddition1Main::OfferMake() { cmdJRXMake->setEnabled(!tmrReadAgain->isActive()); }

bool frmAddition1Main::SeriesBeingSaved() {
  const WaitTurn turn;
  // A turn held elsewhere is treated as a save in progress.
  if (!turn.Held()) return true;
  const std::array<std::vector<std::string>, kEpisodes> found = FoundEpisodes();
  std::vector<SlotOf> places;
  for (int e = 1; e <= kEpisodes; ++e) {
    if (found[e - 1].empty()) continue;
    const std::string folder = GetFolderName(found[e - 1].back());
    // Episode 6 contributes the save window's folders in place of end-data slots.
    if (e == kEpisodes) {
      for (const int n : frmAddition1Save::kFolders) places.push_back({folder, n});
    } else {
      for (const int n : kEndDataFolders) places.push_back({folder, n});
    }
  }
  try {
    // A zero wait looks only once. Errors other than RunError propagate to the caller.
    SlotFolders(places, turn, std::chrono::milliseconds(0));
  } catch (const RunError&) {
    return true;
  }
  return false;
}

void frmAddition1Main::tmrReadAgain_Timer() {
  Handle([this] {
    // The timer keeps running while the save goes on.
    if (SeriesBeingSaved()) return;
    tmrReadAgain->stop();
    OfferMake();
  });
}

void frmAddition1Main::ShowEpisode(int episode) {
  Scenario& scenario = JRXScenario(episode);
  // The slots are scanned upward, so the highest wins: end data in slots 1 and 3 give 3.
  scenario.LastDataNumber = 0;
  if (scenario.LoadedOnUtility)
    for (int k = 1; k <= kSaveSlots; ++k)
      if (JRXSaveData(episode, k).LoadedOnUtility) scenario.LastDataNumber = static_cast<std::int16_t>(k);
  const std::string n = ToFullWidth(std::to_string(episode));
  QPlainTextEdit* box = txtJRXInfo[episode - 1];
  std::string text;
  if (scenario.LoadedOnUtility && scenario.LastDataNumber > 0) {
    // Grey when end data exist, blue when the episode is registered without them, red when it
    // isn't registered.
    SetBoxTextColor(box, QColor(64, 64, 64));
    text = "●第" + n + "話にはシナリオ終了データが存在します。\n●第６話に主人公の強さを引き継ぐことが可能です。";
  } else if (scenario.LoadedOnUtility) {
    SetBoxTextColor(box, QColor(64, 64, 192));
    text = "●第" + n + "話にはシナリオ終了データが存在しません。\n●このまま続行すると、第" + n +
           "話の主人公は規定の強さになります。";
  } else {
    SetBoxTextColor(box, QColor(192, 64, 64));
    text = "●第" + n + "話のシナリオが登録されていません。\n●このまま続行すると、第" + n +
           "話の主人公は規定の強さになります。";
  }
  box->setPlainText(Q(text));
}

void frmAddition1Main::cmdJRXMake_Click() {
  // End data that could not be read are read again first; still being saved,
  // that says so and nothing opens. Nor does anything after a wait that
  // saw the window closed: it closes as the press returns.
  if (!endDataRead_) ViewJRXInfo();
  // The close check comes after the possible wait, since the window may have been asked to close
  // during it.
  if (!endDataRead_ || CloseAsked()) return;
  // Start data need episode 6 itself to be registered.
  if (!JRXScenario(6).LoadedOnUtility) {
    MsgBox(
        "ヨルデン・クロニクルのシナリオ第６話が登録されていません。\r\nシナリオ第６話を入手し、登録してから第６話開始デー"
        "タ作成を行なってください。",
        mb::OkOnly, Texts().ProgramTitle);
    return;
  }
  // The window reads episode 6's slots as it is made, with one wait, and
  // opens only on slots read whole.
  cmdJRXMake->setEnabled(false);
  // Building the window reads episode 6's slots.
  frmAddition1Save save(*this);
  if (!save.SlotsOffered()) {
    // The slots were being saved: the button stays off until the timer sees that save end.
    MakeAfterTheOtherSave();
    return;
  }
  // Re-enabled before the dialog opens, unless a wait is still pending.
  OfferMake();
  if (CloseAsked()) return;
  // Modal; the dialog lives only for this press.
  save.exec();
}

void frmAddition1Main::mnuHelpAbout_Click() {
  frmAboutGorvAddition1 about(windowIcon(), this);
  about.exec();
}

void frmAddition1Main::Form_Unload() {
  // The timer stops before the objects are released, so no tick can touch them.
  hide();
  tmrReadAgain->stop();
  for (auto& s : scenarios_) s.reset();
  for (auto& d : saves_) d.reset();
  // The base window unloads last, after this window's own state is gone.
  RegisteredListWindow::Form_Unload();
}

}  // namespace gv
