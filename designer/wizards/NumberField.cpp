#include "designer/wizards/NumberField.h"

#include <cstdlib>

#include "common/Functions.h"
#include "designer/shell/modDesignerCommon.h"

namespace gv {
namespace {

// The box's text as the whole number it stands for, fractions rounded.
std::int32_t TextNumber(const std::string& text) {
  std::string t = TrimFixedString(text);
  double d = std::strtod(t.c_str(), nullptr);
  return CInt32(d);
}

}  // namespace

NumberField::NumberField(FieldHost& host, QWidget* page, const FieldName& name, NumberSpec spec, NumberAccess access)
    : WizardField(host, page, name, false), spec_(std::move(spec)), access_(std::move(access)) {}

void NumberField::cmd_Click() {
  std::string text = Text();
  bool fits = spec_.check == NumberCheck::Long ? IsLongValue(text) : IsIntegerValue(text);
  std::int32_t start = fits ? TextNumber(text) : spec_.fallback;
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
