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

template <typename T>
T* Placed(T* control, const std::string& name, QRect place) {
  control->setObjectName(QString::fromStdString(name));
  control->setGeometry(place);
  return control;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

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

}  // namespace gv
