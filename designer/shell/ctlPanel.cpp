/*
 * Keeps the four edge lines in step with the widget's size and paints them over the auto-filled
 * background: top and left in the palette's highlighted-text colour, bottom and right in its
 * shadow colour.
 */
#include "designer/shell/ctlPanel.h"

#include <QPainter>
#include <QPalette>

namespace gv {

ctlPanel::ctlPanel(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  PlaceEdges();
}

void ctlPanel::PlaceEdges() {
  int w = width(), h = height();
  edges_[0] = QLine(0, 0, w - 1, 0);
  edges_[1] = QLine(0, 0, 0, h - 1);
  edges_[2] = QLine(0, h - 1, w, h - 1);
  edges_[3] = QLine(w - 1, 0, w - 1, h);
}

void ctlPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceEdges();
}

void ctlPanel::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.setPen(palette().color(QPalette::HighlightedText));
  g.drawLine(edges_[0]);
  g.drawLine(edges_[1]);
  g.setPen(palette().color(QPalette::Shadow));
  g.drawLine(edges_[2]);
  g.drawLine(edges_[3]);
}

}  // namespace gv
