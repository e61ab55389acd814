/*
 * Shared text handling: Show trims the property for display, Set and del_Click write box and
 * property together, and only del_Click runs Changing.
 */
#include "designer/wizards/StringField.h"

#include "common/Functions.h"

namespace gv {

StringField::StringField(FieldHost& host, QWidget* page, const FieldName& name, bool clearButton, TextAccess access)
    : WizardField(host, page, name, clearButton), access_(std::move(access)) {}

void StringField::Show() { SetText(TrimFixedString(access_.get())); }

void StringField::Set(const std::string& value) {
  SetText(value);
  access_.set(value);
}

void StringField::del_Click() {
  access_.set("");
  SetText("");
  host_.Changing();
}

}  // namespace gv
