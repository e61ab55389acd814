#pragma once
// The number field: its editor asks for a whole number between a minimum and
// a maximum with the number dialog, starting at the number the box shows
// (or at the fallback when the box holds no number the width check takes),
// and writes the answer to the box and the property. A cancelled dialog
// writes the start value, so a box that held no number gets its fallback.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "common/Arith.h"
#include "designer/shell/modDesignerCommon.h"
#include "designer/wizards/WizardField.h"

namespace gv {

struct NumberAccess {
  std::function<std::int32_t()> get;
  std::function<void(std::int32_t)> set;
};

// One number field of a wizard's table: its name and label, range, fallback
// and prompt title, the property, and a new file's value.
struct NumberRow {
  const char* name;
  const char* caption;
  std::int32_t min, max, fallback;
  const char* title;
  NumberAccess access;
  std::int32_t start;
  int index = -1;  // in a control array
};

// A number held in the property's own width: error 6 when it does not fit.
template <typename T>
T FitNumber(std::int32_t v) {
  if constexpr (std::is_same_v<T, std::uint8_t>) {
    return CheckedByte(v);
  } else if constexpr (std::is_same_v<T, std::int16_t>) {
    return CheckedInt16(v);
  } else {
    static_assert(std::is_same_v<T, std::int32_t>, "a byte, 16-bit or 32-bit property");
    return v;
  }
}

// The getter and setter of a number property of `object`.
template <typename Obj, typename G, typename S>
NumberAccess BindNumber(Obj& object, G (Obj::*get)() const, void (Obj::*set)(S)) {
  return {[&object, get] { return static_cast<std::int32_t>((object.*get)()); },
          [&object, set](std::int32_t v) { (object.*set)(FitNumber<S>(v)); }};
}

// The same for a property indexed by `index()` (a class slot, an ability, a
// member), asked at each read and write.
template <typename Obj, typename G, typename S>
NumberAccess BindNumber(Obj& object, G (Obj::*get)(std::int16_t) const, void (Obj::*set)(std::int16_t, S),
                        std::function<std::int16_t()> index) {
  return {[&object, get, index] { return static_cast<std::int32_t>((object.*get)(index())); },
          [&object, set, index](std::int32_t v) { (object.*set)(index(), FitNumber<S>(v)); }};
}

class NumberField : public WizardField {
 public:
  NumberField(FieldHost& host, QWidget* page, const FieldName& name, NumberSpec spec, NumberAccess access);

  void cmd_Click() override;
  void Show() override;
  // The window's own value: box and property, without Changing.
  void Set(std::int32_t value);
  const NumberSpec& Spec() const { return spec_; }

 private:
  NumberSpec spec_;
  NumberAccess access_;
};

}  // namespace gv
