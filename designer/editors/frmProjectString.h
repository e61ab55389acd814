#pragma once
// The term page: the words the player shows for its commands, states,
// elements and victory conditions, 65 of the term table's 82 on six tabs,
// each renamed within its field's bytes; and on a seventh tab the three
// lists of random unit names. Every edit goes into the main window's objects
// at once and marks the project changed.
#include <QWidget>
#include <array>

#include "designer/shell/PageControls.h"

class QListWidget;

namespace gv {

class frmShell;

class frmProjectString : public QWidget {
  Q_OBJECT

 public:
  explicit frmProjectString(frmShell& owner);

  // Tab i (0 to 6) chosen; the name tab reads the three lists afresh.
  void optProperty_Click(int index);
  // Renames the chosen entry of name list i (0 male, 1 female, 2 either).
  void cmdName_Click(int index);

 protected:
  // The first display after a load chooses the first tab.
  void showEvent(QShowEvent* event) override;

 private:
  void Form_Load();
  // Renames the term of row r of the page's table.
  void RenameTerm(std::size_t row);

  frmShell& shell_;
  PageTabs tabs_;
  std::array<QListWidget*, 3> lstName{};
};

}  // namespace gv
