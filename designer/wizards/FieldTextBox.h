#pragma once
// The read-only text box of a wizard field: drawn in the button-face colour,
// never typed into, showing the beginning of a long value. Its double
// clicks and the drops it is set to take come through Events().
#include <QLineEdit>

#include "designer/shell/ControlEvents.h"

namespace gv {

class FieldTextBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit FieldTextBox(QWidget* parent = nullptr);

  ControlEvents* Events() const { return events_; }

 private:
  ControlEvents* events_;
};

}  // namespace gv
