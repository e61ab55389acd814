#pragma once
// A paged guide: a picture and a text per page, taken from a guide book by
// number (page p of the book BooksID is entry BooksID + p), with buttons for
// the first, the previous and the next page. The designer places none; a
// window that does gives it a book.
#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace gv {

// The entries of the guide books: a text and a picture per number; nothing
// when the number has no entry.
struct GuideBook {
  std::function<std::optional<std::string>(int id)> Text;
  std::function<QPixmap(int id)> Picture;
};

class ctlGuide : public QWidget {
  Q_OBJECT

 public:
  explicit ctlGuide(QWidget* parent = nullptr);

  void SetBook(GuideBook book) { book_ = std::move(book); }
  std::int16_t BooksID() const { return booksID_; }
  // Shows page 1 of the book.
  void SetBooksID(std::int16_t id);
  std::int16_t CurrentPage() const { return page_; }

  void PageTop();
  // The next page, when the book has one.
  void PageNext();
  // The previous page, unless page 1 is shown.
  void PageBack();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowGuidePage(std::int16_t page);
  void ArrangeGuidePage();

  GuideBook book_;
  std::int16_t booksID_ = 0;
  std::int16_t page_ = 1;
  QWidget* pfrGuide;
  QLabel* imgGuide;
  QPlainTextEdit* txtGuide;
  QPushButton* cmdTop;
  QPushButton* cmdBack;
  QPushButton* cmdNext;
};

}  // namespace gv
