/*
 * Runs the text prompt on the box itself, then copies what the box holds into the property only
 * when it differs from before.
 */
#include "designer/wizards/TextField.h"

#include "designer/shell/modDesignerCommon.h"
#include "designer/wizards/FieldTextBox.h"

namespace gv {

TextField::TextField(FieldHost& host, QWidget* page, const FieldName& name, bool clearButton, TextSpec spec,
                     TextAccess access)
    : StringField(host, page, name, clearButton, std::move(access)), spec_(std::move(spec)) {}

void TextField::cmd_Click() {
  // The box text before asking. Comparing against it leaves the property unwritten when the answer
  // leaves the box as it was.
  std::string kept = Text();
  if (spec_.limit == TextLimit::Chars) {
    AskTextChars(txt, spec_.title, spec_.length);
  } else {
    AskText(txt, spec_.title, spec_.length);
  }
  if (Text() != kept) access_.set(Text());
  host_.Changing();
}

}  // namespace gv
