#pragma once
// The text field: its editor asks for a text with the designer's input box,
// at most N characters (names) or N bytes in the ANSI code page
// (descriptions); a blank or cancelled answer leaves field and property as
// they were, and Changing runs in every case.
#include <cstdint>
#include <string>

#include "designer/wizards/StringField.h"

namespace gv {

enum class TextLimit {
  Chars,  // AskTextChars: the first N characters
  Bytes,  // AskText: at most N ANSI bytes, whole characters only
};

struct TextSpec {
  TextLimit limit;
  std::int16_t length;
  std::string title;
};

class TextField : public StringField {
 public:
  TextField(FieldHost& host, QWidget* page, const FieldName& name, bool clearButton, TextSpec spec, TextAccess access);

  void cmd_Click() override;

 private:
  TextSpec spec_;
};

}  // namespace gv
