/*
 * Creates the story page's controls, each with an object name and a fixed pixel place in its
 * parent. It also lays out the standard field row: a label, a read-only box, an optional clear
 * button and an ask button. Both field helpers share MakeBoxAndButtons, which places the box and
 * then steps right by each button's width plus kGap. MakeFieldLine and MakeFieldUnderLabel differ
 * only in where the label goes and how the box width is found.
 */
#include "designer/editors/story/StoryControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace gv {
namespace {

// Sets the name and geometry and returns the same pointer with its own type, so callers keep the
// concrete control.
template <typename T>
T* Placed(T* control, const std::string& name, QRect place) {
  control->setObjectName(QString::fromStdString(name));
  control->setGeometry(place);
  return control;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

constexpr int kButtonWidth = 22;
constexpr int kRowHeight = 20;
constexpr int kGap = 2;

std::string NameOf(const std::string& prefix, const StoryFieldName& field) {
  std::string name = prefix + field.name;
  // Example: prefix "txt" with {"Branch", 2} gives "txtBranch_2"; with index -1 it gives
  // "txtBranch".
  return field.index >= 0 ? Indexed(name, field.index) : name;
}

// The box from `at`, `boxWidth` wide, and its buttons after it.
FieldControls MakeBoxAndButtons(QWidget* parent, const StoryFieldName& field, QPoint at, int boxWidth) {
  FieldControls c;
  c.box = MakeField(parent, NameOf("txt", field), {at.x(), at.y(), boxWidth, kRowHeight});
  // Example: a clearable box at x 74 that is 136 wide ends at 210, so the clear button sits at 212
  // and the ask button at 212 + 22 + 2 = 236.
  int x = at.x() + boxWidth + kGap;
  if (field.clearable) {
    c.clear = MakeClearButton(parent, NameOf("del", field), {x, at.y(), kButtonWidth, kRowHeight});
    x += kButtonWidth + kGap;
  }
  c.ask = MakeAskButton(parent, NameOf("cmd", field), {x, at.y(), kButtonWidth, kRowHeight});
  return c;
}

}  // namespace

std::string Indexed(const std::string& name, int index) { return name + "_" + std::to_string(index); }

QLabel* MakeLabel(QWidget* parent, const std::string& name, const std::string& caption, QRect place) {
  return Placed(new QLabel(Q(caption), parent), name, place);
}

QLineEdit* MakeField(QWidget* parent, const std::string& name, QRect place) {
  auto* box = Placed(new QLineEdit(parent), name, place);
  box->setReadOnly(true);
  // A long value shows its beginning, as a shown value should.
  QObject::connect(box, &QLineEdit::textChanged, box, [box] { box->setCursorPosition(0); });
  return box;
}

QPushButton* MakeButton(QWidget* parent, const std::string& name, const std::string& caption, QRect place) {
  auto* button = Placed(new QPushButton(Q(caption), parent), name, place);
  // Turned off so that a focused button does not become the default button that the Enter key
  // presses in a dialog.
  button->setAutoDefault(false);
  return button;
}

QPushButton* MakeAskButton(QWidget* parent, const std::string& name, QRect place) {
  return MakeButton(parent, name, "…", place);
}

QPushButton* MakeClearButton(QWidget* parent, const std::string& name, QRect place) {
  return MakeButton(parent, name, "x", place);
}

QCheckBox* MakeCheck(QWidget* parent, const std::string& name, const std::string& caption, QRect place) {
  return Placed(new QCheckBox(Q(caption), parent), name, place);
}

QRadioButton* MakeOption(QWidget* parent, const std::string& name, const std::string& caption, QRect place) {
  return Placed(new QRadioButton(Q(caption), parent), name, place);
}

QComboBox* MakeList(QWidget* parent, const std::string& name, QRect place) {
  return Placed(new QComboBox(parent), name, place);
}

QGroupBox* MakeFrame(QWidget* parent, const std::string& name, const std::string& caption, QRect place) {
  return Placed(new QGroupBox(Q(caption), parent), name, place);
}

FieldControls MakeFieldLine(QWidget* parent, const StoryFieldName& field, const std::string& caption, QPoint at,
                            int labelWidth, int boxWidth) {
  FieldControls c = MakeBoxAndButtons(parent, field, {at.x() + labelWidth, at.y()}, boxWidth);
  // Placed two pixels down and 16 high, the label sits inside the 20-pixel row beside its box.
  c.label = MakeLabel(parent, NameOf("lbl", field), caption, {at.x(), at.y() + 2, labelWidth, 16});
  return c;
}

FieldControls MakeFieldUnderLabel(QWidget* parent, const StoryFieldName& field, const std::string& caption, QPoint at,
                                  int width) {
  // The box gets what is left of width after the buttons. Example: width 252 with no clear button
  // leaves a 228-pixel box; its ask button starts at x + 230 and ends at x + 252.
  int buttons = (field.clearable ? 2 : 1) * (kButtonWidth + kGap);
  // The box row starts 18 pixels below the label's top, just under the label's 16-pixel height.
  FieldControls c = MakeBoxAndButtons(parent, field, {at.x(), at.y() + 18}, width - buttons);
  c.label = MakeLabel(parent, NameOf("lbl", field), caption, {at.x(), at.y(), width, 16});
  return c;
}

}  // namespace gv
