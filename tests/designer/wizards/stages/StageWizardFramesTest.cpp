// What the three stage wizards share with the frame: the box of a failed
// set-up (the program's title, no icon, each wizard's wording for want of
// memory), the battle stage's tabs with one down at a time, and captions
// that fit their labels.
#include <QGroupBox>

#include "common/Functions.h"
#include "common/RunError.h"
#include "designer/wizards/WizardFixture.h"
#include "designer/wizards/stages/BattleFixture.h"
#include "designer/wizards/stages/frmWizAdventureStage.h"
#include "designer/wizards/stages/frmWizPictureStage.h"
#include "platform/AppInfo.h"

using namespace gv;
using namespace gvtest;

namespace {

// Each wizard with its set-up failure at hand, as a failed Form_Load reports it.
template <typename W>
class Failing : public W {
 public:
  Failing() : W(nullptr) {}
  void Fail(int number, const std::string& description) { this->SetupFailed(number, description); }
};

using StageFrames = BattleStageTest;

}  // namespace

TEST_F(StageFrames, AFailedSetUpShowsTheProgramsTitleNoIconAndTheWizardsWording) {
  SetAppTitle("Vantorra 디자이너");
  struct Case {
    const char* wizard;
    std::function<void(int, const std::string&)> fail;
    const char* memory;
  };
  Failing<frmWizBattleStage> battle;
  Failing<frmWizPictureStage> picture;
  Failing<frmWizAdventureStage> town;
  const Case cases[] = {
      {"battle", [&](int n, const std::string& d) { battle.Fail(n, d); },
       "다른 어플리케이션, 윈도우등을 닫고 메모리를 확보해주세요."},
      {"picture", [&](int n, const std::string& d) { picture.Fail(n, d); },
       "다른 어플리케이션, 윈도우등을 닫고 메모리를 확보해주세요."},
      {"town", [&](int n, const std::string& d) { town.Fail(n, d); },
       "다른 어플리케이션, 윈도우등을 닫고, 메모리를 확보해주세요."},
  };
  const std::string memory = RunError::DescriptionOf(7);
  const std::string other = RunError::DescriptionOf(err::Overflow);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wizard);
    dialogs.Clear();
    dialogs.AnswerMsgBox(mb::Ok);
    dialogs.AnswerMsgBox(mb::Ok);
    c.fail(7, memory);
    c.fail(err::Overflow, other);
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[0].text, ToFullWidth(memory) + "(7)\r\n" + c.memory);
    EXPECT_EQ(dialogs.shown()[1].text, ToFullWidth(other) + "(6)");
    for (const auto& box : dialogs.shown()) {
      EXPECT_EQ(box.title, "Vantorra 디자이너");
      EXPECT_EQ(box.style, mb::OkOnly) << "no icon";
    }
  }
}

TEST_F(StageFrames, TheBattleStagesTabsHaveOneButtonDownAtATime) {
  // The field prepared: the object tab is enabled only then.
  frmWizBattleStage* w = OpenField();
  const QStringList tabs = Numbered("optProperty_%1", 0, 5);
  QStringList back = tabs;
  std::reverse(back.begin(), back.end());
  ExpectOneDownAtATime(w, tabs + back);
  // The hidden cell-top tab is one of the set too.
  Click(w, "optProperty_9");
  int down = 0;
  for (const QString& name : tabs + QStringList{"optProperty_9"})
    down += Control<QPushButton>(w, name)->isChecked() ? 1 : 0;
  EXPECT_EQ(down, 1);
}

TEST_F(StageFrames, TheBattleStagesCellPropertyCaptionsFit) {
  frmWizBattleStage* w = OpenField();
  Click(w, "optProperty_1");
  auto* frame = Control<QGroupBox>(w, "fraCellInfo_1");
  EXPECT_EQ(CutCaptions(frame), std::vector<std::string>{});
  // Each row's label ends before its box begins.
  for (int i = 0; i < 4; ++i) {
    auto* label = Control<QWidget>(frame, QString("lblElementalTitle_%1").arg(i));
    auto* box = Control<QWidget>(frame, QString("txtElemental_%1").arg(i));
    EXPECT_LE(label->geometry().right(), box->x()) << i;
  }
  SaveScreen(w, "battle_stage_cell_properties");
}
