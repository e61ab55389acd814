#pragma once
// An indexed set of hidden picture boxes that hold pictures off screen for
// the screens to draw from. Element 0 exists from the start; the others are
// made by a screen's set-up and removed when the screen ends.
#include <map>
#include <memory>
#include <string>

#include "common/ui/PictureBox.h"

class QWidget;

namespace gv {

class PictureHolders {
 public:
  PictureHolders(QWidget* owner, const std::string& name);

  // Makes element `index` anew (an element left over is replaced): hidden,
  // black, in the screens' font.
  PictureBox& Create(int index);
  // Removes the element; nothing when it does not exist.
  void Remove(int index);
  bool Exists(int index) const { return boxes_.count(index) != 0; }
  // The element; nullptr when it does not exist.
  PictureBox* At(int index) const;

 private:
  QWidget* owner_;
  std::string name_;
  std::map<int, std::unique_ptr<PictureBox>> boxes_;
};

// The screens' text font: the fixed-pitch Korean font at 9 points.
void UseScreenFont(PictureBox& box);

}  // namespace gv
