/*
 * Wires a link field to its two ways in: the editor button, which picks a file title of the
 * field's kind, and, when asked, drops from the resource list. Both write the title to box and
 * property and then run Changing.
 */
#include "designer/wizards/LinkField.h"

#include "common/Functions.h"
#include "designer/shell/PageControls.h"
#include "designer/shell/frmSelectFile.h"
#include "designer/shell/modDesignerCommon.h"
#include "designer/shell/modEditor.h"
#include "designer/wizards/FieldTextBox.h"

namespace gv {

LinkField::LinkField(FieldHost& host, QWidget* page, const FieldName& name, ResourceKind kind, bool clearButton,
                     bool dropTarget, TextAccess access)
    : StringField(host, page, name, clearButton, std::move(access)), kind_(kind) {
  // Only a drop-target field takes list drops. The handler runs through host_.Handle, so whatever
  // it throws is reported.
  if (dropTarget) {
    txt->Events()->AcceptListDrops(true);
    QObject::connect(txt->Events(), &ControlEvents::Dropped, txt,
                     [this](const QMimeData& data) { host_.Handle([&] { txt_DragDrop(data); }); });
  }
}

void LinkField::cmd_Click() {
  std::optional<std::string> title = SelectResourceFileTitle(host_.DialogOwner(), kind_);
  // A cancelled or empty choice leaves box and property untouched and skips Changing.
  if (!title || title->empty()) return;
  SetText(*title);
  access_.set(*title);
  host_.Changing();
}

void LinkField::txt_DragDrop(const QMimeData& data) {
  // The kind's extension is what the dropped name must match. Without a title the field only
  // beeps.
  if (std::optional<std::string> title = DroppedResourceTitle(data, ResourceExtension(kind_))) {
    SetText(*title);
    access_.set(*title);
  } else {
    WizardBeep();
  }
  // Changing runs after a refused drop as well as after a taken one.
  host_.Changing();
}

}  // namespace gv
