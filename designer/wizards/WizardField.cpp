/*
 * Builds each field's label, text box, editor button and optional clear button on the page, names
 * them with ControlName, and routes their clicks and the box's double click to the field's virtual
 * handlers through host_.Handle. controls_ holds the four widgets as QPointers, so the destructor
 * deletes only those still alive. Place and SetVisible treat the row as one unit.
 */
#include "designer/wizards/WizardField.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "designer/wizards/FieldTextBox.h"

namespace gv {

std::function<void()> WizardBeep = [] { QApplication::beep(); };

QString ControlName(const char* prefix, const std::string& name, int index) {
  QString n = QString::fromUtf8(prefix) + QString::fromStdString(name);
  // Example: prefix "txt", name "HP", index 0 gives txtHP_0. A negative index adds nothing.
  if (index >= 0) n += QString("_%1").arg(index);
  return n;
}

WizardField::WizardField(FieldHost& host, QWidget* page, const FieldName& name, bool clearButton) : host_(host) {
  lbl = new QLabel(QString::fromStdString(name.caption), page);
  // Without a label name the label becomes lbl + name + Title, for example lblHPTitle. A given
  // label name is used with no prefix.
  lbl->setObjectName(name.label.empty() ? ControlName("lbl", name.name + "Title", name.index)
                                        : ControlName("", name.label, name.index));
  txt = new FieldTextBox(page);
  txt->setObjectName(ControlName("txt", name.name, name.index));
  cmd = new QPushButton(QString::fromUtf8("…"), page);
  cmd->setObjectName(ControlName("cmd", name.name, name.index));
  cmd->setAutoDefault(false);
  // The button and a double click on the box both run cmd_Click through host_.Handle. Each
  // connection uses its control as context, so it ends when that widget is deleted.
  QObject::connect(cmd, &QPushButton::clicked, cmd, [this] { host_.Handle([this] { cmd_Click(); }); });
  QObject::connect(txt->Events(), &ControlEvents::DblClick, txt, [this] { host_.Handle([this] { cmd_Click(); }); });
  if (clearButton) {
    del = new QPushButton("x", page);
    del->setObjectName(ControlName("del", name.name, name.index));
    del->setAutoDefault(false);
    QObject::connect(del, &QPushButton::clicked, del, [this] { host_.Handle([this] { del_Click(); }); });
  }
  controls_[0] = lbl;
  controls_[1] = txt;
  controls_[2] = cmd;
  // del is null when there is no clear button, and its QPointer slot then stays null.
  controls_[3] = del;
}

WizardField::~WizardField() {
  // A QPointer reads null for a control already destroyed with its page, and deleting null does
  // nothing, so only the survivors are removed.
  for (QPointer<QWidget>& control : controls_) delete control.data();
}

// Example with x 8, labelWidth 64 and boxWidth 180: box at 72, editor button at 254, clear button
// at 276, each 20 px high. The label sits 3 px lower.
void WizardField::Place(int x, int y, int labelWidth, int boxWidth) const {
  lbl->setGeometry(x, y + 3, labelWidth, 14);
  txt->setGeometry(x + labelWidth, y, boxWidth, 20);
  cmd->setGeometry(x + labelWidth + boxWidth + 2, y, 20, 20);
  if (del) del->setGeometry(x + labelWidth + boxWidth + 24, y, 20, 20);
}

void WizardField::SetVisible(bool visible) const {
  lbl->setVisible(visible);
  txt->setVisible(visible);
  cmd->setVisible(visible);
  if (del) del->setVisible(visible);
}

void WizardField::SetEnabled(bool enabled) const {
  lbl->setEnabled(enabled);
  txt->setEnabled(enabled);
  cmd->setEnabled(enabled);
}

std::string WizardField::Text() const { return txt->text().toStdString(); }

void WizardField::SetText(const std::string& text) const { txt->setText(QString::fromStdString(text)); }

}  // namespace gv
