#pragma once
// The common part of the text and link fields: a text property shown as it
// is, and the clear button, the only way to empty the field.
#include <functional>
#include <string>

#include "designer/wizards/WizardField.h"

namespace gv {

struct TextAccess {
  std::function<std::string()> get;
  std::function<void(const std::string&)> set;
};

// The getter and setter of a text property of `object`.
template <typename Obj>
TextAccess BindText(Obj& object, std::string (Obj::*get)() const, void (Obj::*set)(const std::string&)) {
  return {[&object, get] { return (object.*get)(); }, [&object, set](const std::string& v) { (object.*set)(v); }};
}

// The same for a property indexed by `index()`, asked at each read and write.
template <typename Obj>
TextAccess BindText(Obj& object, std::string (Obj::*get)(std::int16_t) const,
                    void (Obj::*set)(std::int16_t, const std::string&), std::function<std::int16_t()> index) {
  return {[&object, get, index] { return (object.*get)(index()); },
          [&object, set, index](const std::string& v) { (object.*set)(index(), v); }};
}

class StringField : public WizardField {
 public:
  StringField(FieldHost& host, QWidget* page, const FieldName& name, bool clearButton, TextAccess access);

  // The property, trimmed, into the box.
  void Show() override;
  // Property and box emptied; Changing.
  void del_Click() override;
  // The window's own value: box and property, without Changing.
  void Set(const std::string& value);

 protected:
  TextAccess access_;
};

}  // namespace gv
