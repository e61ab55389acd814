/*
 * Keeps a number field's box and property in step: Show reads the property into the box, Set
 * writes both, and the editor hands the dialog the setter.
 */
#include "designer/wizards/NumberField.h"

#include "designer/shell/modDesignerCommon.h"
#include "designer/wizards/FieldTextBox.h"

namespace gv {

NumberField::NumberField(FieldHost& host, QWidget* page, const FieldName& name, NumberSpec spec, NumberAccess access)
    : WizardField(host, page, name, false), spec_(std::move(spec)), access_(std::move(access)) {}

// Changing goes to AskNumberField as a callback rather than running here.
void NumberField::cmd_Click() { AskNumberField(txt, spec_, access_.set, [this] { host_.Changing(); }); }

void NumberField::Set(std::int32_t value) {
  access_.set(value);
  SetText(std::to_string(value));
}

void NumberField::Show() { SetText(std::to_string(access_.get())); }

}  // namespace gv
