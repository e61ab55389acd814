#pragma once
// The link field: a reference to another resource file of one kind by its
// file title (the name before its first "."). Its editor picks a file of the
// kind from the work folder; a field marked as a drop target also takes a
// file dragged out of the designer's resource list, refusing another kind
// with the beep. Nothing looks into the referred file.
#include <string>

#include "designer/wizards/StringField.h"
#include "resources/ResourceKind.h"

class QMimeData;

namespace gv {

class LinkField : public StringField {
 public:
  LinkField(FieldHost& host, QWidget* page, const FieldName& name, ResourceKind kind, bool clearButton, bool dropTarget,
            TextAccess access);

  void cmd_Click() override;
  // A name dragged out of the resource list dropped here.
  void txt_DragDrop(const QMimeData& data);
  ResourceKind Kind() const { return kind_; }

 private:
  ResourceKind kind_;
};

}  // namespace gv
