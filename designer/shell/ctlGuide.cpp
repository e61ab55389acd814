/*
 * Builds the guide from a frame that holds a picture label and a read-only text box, with three
 * buttons below it. The buttons call PageTop, PageBack and PageNext, and each of those goes
 * through ShowGuidePage. ShowGuidePage stores the page, looks up entry BooksID + page through the
 * book's two functions, then lays the frame out again. resizeEvent repeats that layout whenever
 * the control changes size.
 */
#include "designer/shell/ctlGuide.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

namespace gv {

ctlGuide::ctlGuide(QWidget* parent) : QWidget(parent) {
  pfrGuide = new QWidget(this);
  pfrGuide->setObjectName("pfrGuide");
  imgGuide = new QLabel(pfrGuide);
  imgGuide->setObjectName("imgGuide");
  txtGuide = new QPlainTextEdit(pfrGuide);
  txtGuide->setObjectName("txtGuide");
  txtGuide->setReadOnly(true);
  cmdTop = new QPushButton("|<", this);
  cmdTop->setObjectName("cmdTop");
  cmdBack = new QPushButton("<", this);
  cmdBack->setObjectName("cmdBack");
  cmdNext = new QPushButton(">", this);
  cmdNext->setObjectName("cmdNext");
  connect(cmdTop, &QPushButton::clicked, this, [this] { PageTop(); });
  connect(cmdBack, &QPushButton::clicked, this, [this] { PageBack(); });
  connect(cmdNext, &QPushButton::clicked, this, [this] { PageNext(); });
}

// A new book number always starts again at page 1, so no page of the previous book stays on
// screen.
void ctlGuide::SetBooksID(std::int16_t id) {
  booksID_ = id;
  ShowGuidePage(1);
}

void ctlGuide::PageTop() { ShowGuidePage(1); }

// Example: with booksID_ 100 on page 3, PageNext asks for entry 104 and stays on page 3 if it is
// missing; a book with no Text function never moves forward either.
void ctlGuide::PageNext() {
  // A book ends where its next text is missing.
  if (!book_.Text || !book_.Text(booksID_ + page_ + 1)) return;
  ShowGuidePage(static_cast<std::int16_t>(page_ + 1));
}

void ctlGuide::PageBack() {
  // Page 1 is the only limit here; going back does not consult the book.
  if (page_ != 1) ShowGuidePage(static_cast<std::int16_t>(page_ - 1));
}

void ctlGuide::ShowGuidePage(std::int16_t page) {
  page_ = page;
  int id = booksID_ + page;
  // A page without a picture or a text shows none rather than the last one.
  imgGuide->setPixmap(book_.Picture ? book_.Picture(id) : QPixmap());
  imgGuide->adjustSize();
  // A missing entry, or a book with no Text function, leaves the box empty.
  std::optional<std::string> text = book_.Text ? book_.Text(id) : std::nullopt;
  txtGuide->setPlainText(QString::fromStdString(text.value_or(std::string())));
  ArrangeGuidePage();
}

void ctlGuide::ArrangeGuidePage() {
  // A null pixmap counts as zero size, so the text then starts at the top of the frame.
  QSize picture = imgGuide->pixmap().isNull() ? QSize(0, 0) : imgGuide->pixmap().size();
  imgGuide->setGeometry(0, 0, picture.width(), picture.height());
  // The text sits 2 pixels in from the sides and below the picture and is never less than 10 high.
  // Example: frame 200 high, picture 50 high, so the text is at y 52 and 144 high.
  txtGuide->setGeometry(2, picture.height() + 2, pfrGuide->width() - 4,
                        std::max(10, pfrGuide->height() - (picture.height() + 6)));
}

void ctlGuide::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  int w = width(), h = height();
  const int button = 25;
  // The frame takes all but the bottom 31 pixels: 25 for the buttons and a 6-pixel gap.
  pfrGuide->setGeometry(0, 0, w, h - (button + 6));
  // The three buttons are equal; with w 100, third is 33 and the 1 pixel left over on the right
  // stays empty.
  int third = w / 3;
  cmdTop->setGeometry(0, h - button, third, button);
  cmdBack->setGeometry(third, h - button, third, button);
  cmdNext->setGeometry(2 * third, h - button, third, button);
  ArrangeGuidePage();
}

}  // namespace gv
