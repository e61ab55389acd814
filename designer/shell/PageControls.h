#pragma once
// What the project pages are built from: a row of tabs over pages of one
// place and size, read-only value boxes with their "…" and "x" buttons and
// captions, the double-click and drop shortcuts of the boxes, and the guard
// that keeps a handler's failure from reaching the window system.
#include <QString>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "designer/shell/modDesignerCommon.h"

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QMimeData;
class QPushButton;
class QWidget;

namespace gv {

// Connects the button's click to the handler, guarded.
void OnClick(QAbstractButton* button, std::function<void()> handler);
// Runs the handler, guarded, when the control is double-clicked.
void OnDoubleClick(QWidget* control, std::function<void()> handler);
// Lets the control take drops of anything; the handler gets the data.
void OnDrop(QWidget* control, std::function<void(const QMimeData&)> handler);

// A page's failed load step: the description in full-width characters, ":"
// and the error number, titled with the window's caption.
void ReportLoadFailure(const QWidget* window, const std::exception& failure);
// Runs one step of a page's load; a failure is reported and the load goes on.
void LoadStep(const QWidget* window, const std::function<void()>& step);

// The window's tabs (optProperty_i) and pages (pfrProperty_i): push buttons
// of which one is down, each over a page on the button face.
struct PageTabs {
  std::vector<QPushButton*> tabs;
  std::vector<QWidget*> pages;
  // The tab chosen last; -1 before any.
  int chosen = -1;
};
// Makes the tabs and their pages; choosing a tab runs `chosen` with its index.
PageTabs MakePageTabs(QWidget* window, const std::vector<const char*>& captions, std::function<void(int)> chosen);
// Hides every page, then shows page i and puts its tab down.
void ShowPage(PageTabs& tabs, int i);

// A read-only box on the button face that holds "#" until it is filled.
QLineEdit* MakeValueBox(QWidget* page, const QString& name);
QPushButton* MakeButton(QWidget* page, const QString& name, const QString& caption);
QLabel* MakeLabel(QWidget* page, const QString& name, const QString& caption);
// A push button that stays down (an option button drawn as a button); put
// the buttons of one set together with MakeExclusiveSet.
QPushButton* MakeOptionButton(QWidget* page, const QString& name, const QString& caption);
// Makes the buttons one set of which exactly one is down once any is:
// pressing one releases the others. The set is its own, so no button of
// another set in the same window (tabs over a page with its own row of
// buttons) is released or left down by it.
QButtonGroup* MakeExclusiveSet(const std::vector<QPushButton*>& buttons);

// One value field: its caption above the box, the "…" button right of the
// box and, when it has one, the "x" button between them. A double click on
// the box does what the "…" button does.
struct ValueField {
  QLabel* label = nullptr;
  QLineEdit* box = nullptr;
  QPushButton* edit = nullptr;
  QPushButton* clear = nullptr;
};
struct ValueFieldNames {
  QString label, caption, box, edit, clear;
};
// `top` is the box's top; the caption's line ends there.
ValueField MakeValueField(QWidget* page, const ValueFieldNames& names, int left, int top, int boxWidth);

// The title of a file of the main window's resource list dropped as `data`,
// when its extension is `extension` (any case): its name before the first
// "." cut to 32 ANSI bytes, as a pick would store it. Nothing for a file of
// another kind, nor for a drop from anywhere but the list (the list's drag
// carries the name it set in DraggedFileName as its text, and no files).
std::optional<std::string> DroppedResourceTitle(const QMimeData& data, const std::string& extension);

// Text between the pages and Qt.
inline QString ToQ(const std::string& text) { return QString::fromStdString(text); }
inline std::string FromQ(const QString& text) { return text.toStdString(); }

}  // namespace gv
