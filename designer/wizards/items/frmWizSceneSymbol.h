#pragma once
// The scene symbol wizard: one scene symbol file (.ssb), a bitmap of exactly
// 64 x 48 pixels of at most 10,000 bytes kept as it was imported, with no
// companion. The window shows the picture from the symbol's working copy
// in the temporary folder; closing it deletes the copy. No preview.
#include <memory>

#include "designer/wizards/WizardFrame.h"
#include "designer/wizards/items/clsResSceneSymbol.h"

namespace gv {

class frmWizSceneSymbol : public WizardFrame {
  Q_OBJECT

 public:
  explicit frmWizSceneSymbol(QWidget* owner);

  // Reads the symbol and shows its picture; a file it cannot read closes
  // the window, one that is no picture has to be imported again.
  void LoadFile(const std::string& path) override;

  const clsResSceneSymbol& Symbol() const { return *symbol_; }

 protected:
  // The symbol is no header record: every step of the frame that reads or
  // writes one is this window's own.
  clsResBase& Resource() override;
  bool WriteResource(const std::string& target) override;
  bool SaveCompanions(const std::string& /*target*/) override { return true; }
  void TakeSource(const std::string& path, const TrueColorImage& picture) override;
  void Form_Unload() override;

 private:
  // Names each new working copy: "ssb" and the millisecond counter, never
  // the same twice in a run.
  static std::string ImportKey();
  void ShowPicture(const TrueColorImage& picture);

  std::unique_ptr<clsResSceneSymbol> symbol_ = std::make_unique<clsResSceneSymbol>();
};

}  // namespace gv
