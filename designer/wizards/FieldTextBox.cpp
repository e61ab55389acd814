#include "designer/wizards/FieldTextBox.h"

namespace gv {

FieldTextBox::FieldTextBox(QWidget* parent) : QLineEdit(parent), events_(new ControlEvents(this)) {
  // Drops come only of the kinds the field is set to take.
  setAcceptDrops(false);
  setReadOnly(true);
  setContextMenuPolicy(Qt::NoContextMenu);
  QPalette p = palette();
  p.setColor(QPalette::Base, p.color(QPalette::Button));
  setPalette(p);
  connect(this, &QLineEdit::textChanged, this, [this] { setCursorPosition(0); });
}

}  // namespace gv
