#include "designer/wizards/LinkField.h"

#include "common/Functions.h"
#include "designer/shell/frmSelectFile.h"
#include "designer/shell/modDesignerCommon.h"
#include "designer/shell/modEditor.h"
#include "designer/wizards/FieldTextBox.h"

namespace gv {
namespace {

// The stored fields hold 32 bytes: what the box shows is what is stored.
std::string StoredTitle(const std::string& title) { return TrimFixedString(CutAnsiBytes(title, 32)); }

}  // namespace

LinkField::LinkField(FieldHost& host, QWidget* page, const FieldName& name, ResourceKind kind, bool clearButton,
                     bool dropTarget, TextAccess access)
    : StringField(host, page, name, clearButton, std::move(access)), kind_(kind) {
  if (dropTarget) {
    txt->Events()->AcceptListDrops(true);
    QObject::connect(txt->Events(), &ControlEvents::ListDropped, txt,
                     [this] { host_.Handle([this] { txt_DragDrop(); }); });
  }
}

void LinkField::cmd_Click() {
  std::optional<std::string> picked = SelectResourceFileTitle(host_.DialogOwner(), kind_);
  if (!picked) return;
  std::string title = StoredTitle(*picked);
  if (title.empty()) return;
  SetText(title);
  access_.set(title);
  host_.Changing();
}

void LinkField::txt_DragDrop() {
  std::string name = TrimFixedString(DraggedFileName);
  if (!name.empty() && UpperAscii(FileExtension(name)) == UpperAscii(ResourceExtension(kind_))) {
    std::string title = StoredTitle(GetBaseName(name));
    SetText(title);
    access_.set(title);
  } else {
    WizardBeep();
  }
  host_.Changing();
}

}  // namespace gv
