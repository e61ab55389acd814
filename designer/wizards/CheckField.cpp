/*
 * Builds the check box on the page and sends each toggle through the host to chk_Click, which
 * writes the property; Show puts the stored value back into the box.
 */
#include "designer/wizards/CheckField.h"

#include <QSignalBlocker>

namespace gv {

CheckField::CheckField(FieldHost& host, QWidget* page, const std::string& name, const std::string& caption,
                       NumberAccess access, std::function<void()> afterWrite)
    : host_(host), access_(std::move(access)), afterWrite_(std::move(afterWrite)) {
  chk = new QCheckBox(QString::fromStdString(caption), page);
  chk->setObjectName(ControlName("chk", name));
  // Every toggle, whether from the user or from Show, reaches chk_Click only through the host's
  // Handle.
  QObject::connect(chk, &QCheckBox::toggled, chk, [this] { host_.Handle([this] { chk_Click(); }); });
}

void CheckField::Show() {
  std::int32_t v = access_.get();
  if (v == 0 || v == 1) {
    chk->setChecked(v == 1);
  } else {
    // Blocked so that a stored 5 stays stored: an unblocked tick would write 1 back.
    QSignalBlocker quiet(chk);
    chk->setChecked(true);
  }
}

void CheckField::chk_Click() {
  access_.set(chk->isChecked() ? 1 : 0);
  if (afterWrite_) afterWrite_();
  host_.Changing();
}

}  // namespace gv
