/*
 * Keeps numbered hidden picture boxes owned by the map. Create replaces a box and Remove destroys
 * one, so a reference from Create lasts only until that index is made again or removed.
 */
#include "player/shell/PictureHolders.h"

namespace gv {

PictureHolders::PictureHolders(QWidget* owner, const std::string& name) : owner_(owner), name_(name) { Create(0); }

PictureBox& PictureHolders::Create(int index) {
  auto box = std::make_unique<PictureBox>(owner_);
  box->setObjectName(QString::fromStdString(name_ + "_" + std::to_string(index)));
  box->hide();
  UseScreenFont(*box);
  box->SetBackColor(0);
  PictureBox& ref = *box;
  boxes_[index] = std::move(box);
  return ref;
}

void PictureHolders::Remove(int index) { boxes_.erase(index); }

PictureBox* PictureHolders::At(int index) const {
  auto it = boxes_.find(index);
  return it == boxes_.end() ? nullptr : it->second.get();
}

void UseScreenFont(PictureBox& box) {
  box.SetFontName("GulimChe");
  box.SetFontSize(9);
}

}  // namespace gv
