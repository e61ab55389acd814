#pragma once
// Making the story page's controls: each with its object name (a member of
// a control array is "name_index") and its place in pixels of its parent.
// Fields are read-only text boxes: only the prompts, double clicks and
// drops write them.
#include <QRect>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace gv {

// "name_index", the object name of a control array's member.
std::string Indexed(const std::string& name, int index);

QLabel* MakeLabel(QWidget* parent, const std::string& name, const std::string& caption, QRect place);
QLineEdit* MakeField(QWidget* parent, const std::string& name, QRect place);
QPushButton* MakeButton(QWidget* parent, const std::string& name, const std::string& caption, QRect place);
// A "…" button that opens a field's prompt.
QPushButton* MakeAskButton(QWidget* parent, const std::string& name, QRect place);
// An "x" button that empties a field.
QPushButton* MakeClearButton(QWidget* parent, const std::string& name, QRect place);
QCheckBox* MakeCheck(QWidget* parent, const std::string& name, const std::string& caption, QRect place);
QRadioButton* MakeOption(QWidget* parent, const std::string& name, const std::string& caption, QRect place);
QComboBox* MakeList(QWidget* parent, const std::string& name, QRect place);
QGroupBox* MakeFrame(QWidget* parent, const std::string& name, const std::string& caption, QRect place);

// A field's controls: its label lbl<Name>, its text box txt<Name>, its "…"
// button cmd<Name> and, when the field can be emptied, its "x" button
// del<Name> between them. An index >= 0 makes them members of control
// arrays ("txtBranch_2").
struct FieldControls {
  QLabel* label = nullptr;
  QLineEdit* box = nullptr;
  QPushButton* ask = nullptr;
  QPushButton* clear = nullptr;
};
struct StoryFieldName {
  std::string name;
  int index = -1;
  bool clearable = false;
};
// All on one line from `at`: the label `labelWidth` wide, the box `boxWidth`
// wide, then the buttons.
FieldControls MakeFieldLine(QWidget* parent, const StoryFieldName& field, const std::string& caption, QPoint at,
                            int labelWidth, int boxWidth);
// The label on its own line at `at`; the box and its buttons below it,
// `width` wide in all.
FieldControls MakeFieldUnderLabel(QWidget* parent, const StoryFieldName& field, const std::string& caption, QPoint at,
                                  int width);

}  // namespace gv
