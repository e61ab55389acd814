#pragma once
// A plain panel with a one-pixel raised edge: light along the top and the
// left, dark along the bottom and the right.
#include <QLine>
#include <QWidget>
#include <array>

namespace gv {

class ctlPanel : public QWidget {
  Q_OBJECT

 public:
  explicit ctlPanel(QWidget* parent = nullptr);

  // Edge 0 top, 1 left, 2 bottom, 3 right, from end to end as drawn.
  QLine linEdge(int index) const { return edges_.at(static_cast<std::size_t>(index)); }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void PlaceEdges();
  std::array<QLine, 4> edges_;
};

}  // namespace gv
