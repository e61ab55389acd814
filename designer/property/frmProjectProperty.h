#pragma once
// The property sheet of the open scenario: six pages behind six tabs that
// show the project record the main window holds (title, author and
// description; battle-result settings, music, sounds and the 20 attack
// effects; the balance rules; 20 window colours on two pages; the ending
// credits). Every edit goes into the record at once and marks the project
// changed; the sheet keeps no copy of its own. The main window loads it,
// shows and hides it, and turns the user's close into hiding.
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

#include "designer/shell/PageControls.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QPushButton;
class QRadioButton;

namespace gv {

class clsProjectGORV;
class frmShell;

class frmProjectProperty : public QWidget {
  Q_OBJECT

 public:
  explicit frmProjectProperty(frmShell& owner);

  // Tab i (0 to 5) chosen: only its page is shown.
  void optProperty_Click(int index);
  // The user level 0 to 2, as the main window's mode menu chooses it.
  void optUserLevel_Click(int level);
  // Credit sub-page k (0 to 15) shown: credit page k + 1.
  void optSubPage_Click(int index);
  // The credit sub-page shown.
  int SubPage() const { return subPage_; }

  // The rows of the sheet's tables of fields.
  struct ColorRow;
  struct NumberRow;
  struct TextRow;
  struct CheckRow;
  struct FileRow;

 protected:
  // The first display after a load chooses the first tab.
  void showEvent(QShowEvent* event) override;

 private:
  clsProjectGORV& Info();
  void Changing();

  void BuildScenarioPage(QWidget* page);
  void BuildLookPage(QWidget* page);
  void BuildRulesPage(QWidget* page);
  void BuildNumberFields();
  void BuildColorPage(QWidget* page, int pageIndex);
  void BuildCreditPage(QWidget* page);
  void BuildFileField(QWidget* page, const FileRow& row, int left, int top, int boxWidth);
  void BuildCheckBox(QWidget* page, const CheckRow& row, int left, int top);
  void Form_Load();

  void EditText(const TextRow& row);
  void EditNumber(const NumberRow& row);
  void CheckBoxClick(const CheckRow& row);
  void EditColorComponent(const ColorRow& row, int component);
  void PickSampleColor(const ColorRow& row);
  void ShowColor(const ColorRow& row);
  void PickFile(const FileRow& row);
  void DropFile(const FileRow& row, const QMimeData& data);
  void optEnemyLevelType_Click(int index);
  void optCreditScroll_Click(int index);
  void EditCreditLine(int line);
  void ClearCreditLine(int line);
  void delCreditBGM_Click();

  frmShell& shell_;
  PageTabs tabs_;
  int subPage_ = 0;
  // The colour the colour dialog gave last; it opens with it again.
  std::optional<std::uint32_t> pickedColor_;

  std::vector<QPushButton*> optSubPage;
  std::vector<QRadioButton*> optUserLevel;
  std::vector<QRadioButton*> optEnemyLevelType;
  std::vector<QRadioButton*> optCreditScroll;
  QGroupBox* fraEnding = nullptr;
  // Credit lines: 0 the title, 1 to 4 the staff lines.
  std::vector<QLineEdit*> creditBoxes_;
};

}  // namespace gv
