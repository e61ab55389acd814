#pragma once
// The town stage wizard: one town stage file (.sta), a background of 480 x
// 360 with its companion, the town's music, the switches of its organisation,
// shop and data screens, and the shop: the price level and eight weapons,
// eight armours and eight consumables, each entry in its own place. The
// command names and the other pictures of the town stay as the file holds
// them. The stage can be saved once it has a title and a background.
#include <array>
#include <cstdint>
#include <memory>

#include "designer/wizards/CheckField.h"
#include "designer/wizards/LinkField.h"
#include "designer/wizards/NumberField.h"
#include "designer/wizards/WizardFrame.h"
#include "resources/clsResAdventureStage.h"

namespace gv {

class frmWizAdventureStage : public WizardFrame {
  Q_OBJECT

 public:
  explicit frmWizAdventureStage(QWidget* owner);

  const clsResAdventureStage& Stage() const { return stage_; }

 protected:
  clsResBase& Resource() override { return stage_; }
  void SetUpFields() override;
  void ShowObject() override;

 private:
  static constexpr std::size_t kEntries = clsResAdventureStage::ListEntries;
  using ShopList = std::array<LinkField*, kEntries>;

  void BuildGeneralPage();
  void BuildShopPage();
  void ShowShop();

  clsResAdventureStage stage_;
  LinkField* bgm_ = nullptr;
  NumberField* priceLevel_ = nullptr;
  ShopList weapons_{};
  ShopList cloths_{};
  ShopList usableItems_{};
  std::unique_ptr<CheckField> organize_;
  std::unique_ptr<CheckField> shop_;
  std::unique_ptr<CheckField> data_;
};

}  // namespace gv
