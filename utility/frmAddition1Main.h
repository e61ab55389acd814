#pragma once
// The episode starter's window: the registered published scenarios, in
// Japanese, beside a panel of the series JRX. The panel finds episodes 1 to 6
// among the registered scenarios (files named JRX01 to JRX06), looks into the
// play-data slots data2 to data4 of episodes 1 to 5 for data saved at an
// episode's end, and tells whether each hero can be taken into episode 6.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/clsEngineStory.h"
#include "model/clsProjectGORV.h"
#include "utility/RegisteredListWindow.h"

class QLabel;
class QTimer;

namespace gv {

class frmAddition1Main : public RegisteredListWindow {
  Q_OBJECT

 public:
  static constexpr int kEpisodes = 6;
  static constexpr int kSaveSlots = 3;

  // An episode's scenario record with what the panel learnt of it; the extra
  // members live in memory only.
  struct Scenario : clsProjectGORV {
    bool LoadedOnUtility = false;     // found in the registered list and read
    std::string LoadFolder;           // folder of the scenario file
    std::int16_t LastDataNumber = 0;  // highest slot 1 to 3 with end data; 0 none
  };
  // A play-data slot's record with what the panel learnt of it.
  struct SaveData : clsEngineStory {
    bool LoadedOnUtility = false;  // read, and saved at the episode's end
    std::string LoadFolder;        // folder of its save.gsv
  };

  explicit frmAddition1Main(QWidget* parent = nullptr);

  static ListWindowTexts JapaneseTexts();
  // The place an episode's end data are saved at (episodes 1 to 5).
  static std::string EndMark(int episode);

  // Episode 1 to 6; another raises error 9.
  Scenario& JRXScenario(int episode);
  void SetJRXScenario(int episode, std::shared_ptr<Scenario> scenario);
  // Episode 1 to 6, slot 1 to 3; others raise error 9.
  SaveData& JRXSaveData(int episode, int slot);
  void SetJRXSaveData(int episode, int slot, std::shared_ptr<SaveData> data);

  // Searches the series again and fills the five episode boxes. While
  // another program is still saving end data at the end of the wait, it
  // raises RunError 70 and the boxes and series objects stay as they were.
  void ViewJRXInfo();
  // End data were found being saved by another program after the panel
  // read them: they are read again before start data are made from them,
  // and 作成 is not offered till that program has ended.
  void EndDataChanging();
  // Whether another program is still putting in place files that start
  // data are made from: the end data of the registered episodes, episode
  // 6's defaults and slots. A look without a wait, in a turn of its own;
  // true while a load holds the turn.
  bool SeriesBeingSaved();
  // Every half second after a wait for another program's save failed:
  // 作成 is offered again once that program has ended.
  void tmrReadAgain_Timer();

 protected:
  void ListFilled() override;
  // Adding from the label is not offered here.
  void lblScenarioType_DblClick() override {}
  void mnuHelpAbout_Click() override;
  void Form_Unload() override;

 private:
  void Form_Load();
  void cmdJRXMake_Click();
  void ShowEpisode(int episode);
  // The registered files of each episode, in the order they are read.
  std::array<std::vector<std::string>, kEpisodes> FoundEpisodes() const;
  // 作成 off till another program's save has ended (tmrReadAgain).
  void MakeAfterTheOtherSave();
  // 作成 on, unless another program's save is still awaited.
  void OfferMake();

  std::array<std::shared_ptr<Scenario>, kEpisodes> scenarios_;
  // Slot k of episode e at (k - 1) * 6 + (e - 1).
  std::array<std::shared_ptr<SaveData>, kEpisodes * kSaveSlots> saves_;
  // False while the end data could not be read: another program was saving them.
  bool endDataRead_ = true;

  QLabel* picBar;
  QLabel* lblAdditionTitle;
  std::array<QLabel*, 5> lblJRXTitle;
  std::array<QLabel*, 5> imgJRXChara;
  std::array<QPlainTextEdit*, 5> txtJRXInfo;
  QPushButton* cmdJRXMake;
  QTimer* tmrReadAgain;
};

}  // namespace gv
