#include "designer/wizards/NumberField.h"

#include "designer/shell/modDesignerCommon.h"

namespace gv {

NumberField::NumberField(FieldHost& host, QWidget* page, const FieldName& name, NumberSpec spec, NumberAccess access)
    : WizardField(host, page, name, false), spec_(std::move(spec)), access_(std::move(access)) {}

void NumberField::cmd_Click() {
  std::int32_t start = StartNumber(Text(), spec_.check, spec_.fallback);
  std::int32_t value = AskNumber(spec_.max, spec_.min, start, spec_.title, spec_.message);
  // The property first: a value it cannot hold leaves the box as it was.
  access_.set(value);
  SetText(std::to_string(value));
  host_.Changing();
}

void NumberField::Set(std::int32_t value) {
  access_.set(value);
  SetText(std::to_string(value));
}

void NumberField::Show() { SetText(std::to_string(access_.get())); }

}  // namespace gv
