/*
 * Edits the town scene of the selected story cell: the town stage file and four departure
 * branches, each a name with an X and a Y target. The constructor builds and wires the rows. Every
 * store writes at the scene given by X() and Y() when it runs, and Fill reloads all fields from
 * the story. txtBranch_Change runs on every change of a branch name and enables that branch's
 * target controls only while the name is not blank.
 */
#include "designer/editors/story/TownSceneFrame.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Arith.h"
#include "common/Functions.h"
#include "designer/editors/story/SceneEditor.h"
#include "designer/editors/story/StoryControls.h"

namespace gv {
namespace {

// Indexed by branch number, so element 0 is an unused blank and branch i reads kBranchLabels[i].
const char* const kBranchLabels[] = {"", "선택지１ :", "선택지２ :", "선택지３ :", "선택지４ :"};

}  // namespace

TownSceneFrame::TownSceneFrame(QWidget* panel, SceneEditor& editor, int type, const std::string& caption)
    : SceneFrame(panel, editor, type, caption) {
  auto& s = editor_.Story();
  FieldControls stage = MakeFieldUnderLabel(this, {"AdventureStage"}, "참조할 스테이지  :", {8, 20}, 252);
  txtAdventureStage = stage.box;
  editor_.WireFileField(stage.ask, txtAdventureStage, ResourceKind::TownStage,
                        [this, &s](const std::string& t) { s.SetAdventureStageFile(X(), Y(), t); });

  for (int i = 1; i <= 4; ++i) {
    const std::size_t n = static_cast<std::size_t>(i);
    const int top = 66 + (i - 1) * 48;
    FieldControls branch = MakeFieldLine(this, {"Branch", i, true}, kBranchLabels[i], {8, top}, 64, 140);
    FieldControls linkX = MakeFieldLine(this, {"LinkDirectionX", i}, "좌표X :", {28, top + 22}, 44, 40);
    FieldControls linkY = MakeFieldLine(this, {"LinkDirectionY", i}, "좌표Y :", {148, top + 22}, 44, 44);
    txtBranch[n] = branch.box;
    lblLinkDirectionX[n] = linkX.label;
    txtLinkDirectionX[n] = linkX.box;
    cmdLinkDirectionX[n] = linkX.ask;
    lblLinkDirectionY[n] = linkY.label;
    txtLinkDirectionY[n] = linkY.box;
    cmdLinkDirectionY[n] = linkY.ask;

    // Captures the branch number by value, so the prompt and the clear button of row i both write
    // branch i.
    auto store = [this, i](const std::string& t) { SetBranch(i, t); };
    editor_.WireTextField(branch.ask, txtBranch[n], "선택지 문자열의 입력", 12, false, store);
    editor_.WireClearButton(branch.clear, txtBranch[n], store);
    // Any change of the box, whether from the prompt, the clear button or Fill, decides again
    // which target controls are enabled.
    QObject::connect(txtBranch[n], &QLineEdit::textChanged, this, [this, i] { txtBranch_Change(i); });
    editor_.WireNumberField(cmdLinkDirectionX[n], txtLinkDirectionX[n], "이동장소의 X좌표", 0, 31, 0,
                            [this, &s, i](std::int32_t v) {
                              s.SetAdventureStageLinkDirectionX(X(), Y(), static_cast<std::int16_t>(i), CheckedByte(v));
                            });
    editor_.WireNumberField(cmdLinkDirectionY[n], txtLinkDirectionY[n], "이동장소의 Y좌표", 0, 8, 0,
                            [this, &s, i](std::int32_t v) {
                              s.SetAdventureStageLinkDirectionY(X(), Y(), static_cast<std::int16_t>(i), CheckedByte(v));
                            });
    // Sets the starting enabled state from the box before any scene has been filled in.
    txtBranch_Change(i);
  }
}

std::string TownSceneFrame::Branch(int branch) const {
  const auto& s = editor_.Story();
  switch (branch) {
    case 1:
      return s.AdventureStageBranch1(X(), Y());
    case 2:
      return s.AdventureStageBranch2(X(), Y());
    case 3:
      return s.AdventureStageBranch3(X(), Y());
    // Any number other than 1 to 3 reads branch 4; SetBranch writes the same way.
    default:
      return s.AdventureStageBranch4(X(), Y());
  }
}

void TownSceneFrame::SetBranch(int branch, const std::string& name) {
  auto& s = editor_.Story();
  switch (branch) {
    case 1:
      s.SetAdventureStageBranch1(X(), Y(), name);
      break;
    case 2:
      s.SetAdventureStageBranch2(X(), Y(), name);
      break;
    case 3:
      s.SetAdventureStageBranch3(X(), Y(), name);
      break;
    default:
      s.SetAdventureStageBranch4(X(), Y(), name);
      break;
  }
}

void TownSceneFrame::txtBranch_Change(int branch) {
  const std::size_t n = static_cast<std::size_t>(branch);
  // A name that TrimFixedString reduces to nothing counts as no name.
  bool named = !TrimFixedString(txtBranch[n]->text().toStdString()).empty();
  for (QWidget* w : std::initializer_list<QWidget*>{lblLinkDirectionX[n], txtLinkDirectionX[n], cmdLinkDirectionX[n],
                                                    lblLinkDirectionY[n], txtLinkDirectionY[n], cmdLinkDirectionY[n]})
    w->setEnabled(named);
}

void TownSceneFrame::Fill() {
  const auto& s = editor_.Story();
  txtAdventureStage->setText(QString::fromStdString(s.AdventureStageFile(X(), Y())));
  for (int i = 1; i <= 4; ++i) {
    const std::size_t n = static_cast<std::size_t>(i);
    const auto branch = static_cast<std::int16_t>(i);
    txtBranch[n]->setText(QString::fromStdString(Branch(i)));
    txtLinkDirectionX[n]->setText(QString::number(s.AdventureStageLinkDirectionX(X(), Y(), branch)));
    txtLinkDirectionY[n]->setText(QString::number(s.AdventureStageLinkDirectionY(X(), Y(), branch)));
    // Also when the name did not change, as for the first town shown.
    txtBranch_Change(i);
  }
}

}  // namespace gv
