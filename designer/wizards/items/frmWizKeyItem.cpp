/*
 * Key item editor on the item base: only the name and description are bound to key_, and
 * SetUpFields writes a price of 0 directly because no field holds it.
 */
#include "designer/wizards/items/frmWizKeyItem.h"

#include "platform/AppInfo.h"

namespace gv {

frmWizKeyItem::frmWizKeyItem(QWidget* owner)
    : ItemWizardBase(owner, WizardKind::Of(ResourceKind::KeyItem, "키 아이템", {"메인"}, 292, 118)) {
  setObjectName("frmWizKeyItem");
  Texts().fixedRefusal = "이 파일은 고칠 수 없습니다.  ";
  Texts().fixedCaption = AppTitle();
  AddNameAndAbout(BindText(key_, &clsResKeyItem::KeyName, &clsResKeyItem::SetKeyName),
                  BindText(key_, &clsResKeyItem::KeyAbout, &clsResKeyItem::SetKeyAbout));
  Form_Load();
}

void frmWizKeyItem::SetUpFields() {
  SetUpNameAndNumbers("（유저가 작성한 키 아이템입니다）");
  key_.SetKeyPrice(0);
}

void frmWizKeyItem::ShowObject() { ShowNameAndNumbers(); }

}  // namespace gv
