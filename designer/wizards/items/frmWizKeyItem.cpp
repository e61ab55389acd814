#include "designer/wizards/items/frmWizKeyItem.h"

#include "platform/AppInfo.h"

namespace gv {
namespace {

WizardKind KeyItemKind() {
  WizardKind k;
  k.kind = ResourceKind::KeyItem;
  k.word = "키 아이템";
  k.tabs = {"메인"};
  k.pageWidth = 292;
  k.pageHeight = 118;
  return k;
}

}  // namespace

frmWizKeyItem::frmWizKeyItem(QWidget* owner) : ItemWizardBase(owner, KeyItemKind()) {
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
