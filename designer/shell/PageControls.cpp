/*
 * Builds the project pages' controls by hand: each gets an object name and a parent, and
 * PlaceControl sets its place and size. Every handler connected here runs through HandleEvent.
 * ControlEvents::Of supplies the double-click and drop signals that a plain QWidget lacks. Tabs
 * and pages are matched by index, and ShowPage leaves at most one page visible.
 */
#include "designer/shell/PageControls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPalette>
#include <QPushButton>

#include "common/Functions.h"
#include "common/RunError.h"
#include "common/ui/FormLayout.h"
#include "designer/shell/ControlEvents.h"
#include "designer/shell/appEditor.h"
#include "designer/shell/modDesignerCommon.h"
#include "designer/shell/modEditor.h"
#include "platform/DialogService.h"

namespace gv {
namespace {

}  // namespace

// The button is the context of the connection, so the connection ends when the button is deleted;
// the lambda owns the handler that is moved into it.
void OnClick(QAbstractButton* button, std::function<void()> handler) {
  QObject::connect(button, &QAbstractButton::clicked, button, [handler = std::move(handler)] { HandleEvent(handler); });
}

void OnDoubleClick(QWidget* control, std::function<void()> handler) {
  QObject::connect(ControlEvents::Of(control), &ControlEvents::DblClick, control,
                   [handler = std::move(handler)] { HandleEvent(handler); });
}

// AcceptAnyDrops(true) makes the control take every drop, and each one arrives as Dropped,
// whatever it carries.
void OnDrop(QWidget* control, std::function<void(const QMimeData&)> handler) {
  ControlEvents* events = ControlEvents::Of(control);
  events->AcceptAnyDrops(true);
  QObject::connect(events, &ControlEvents::Dropped, control,
                   [handler = std::move(handler)](const QMimeData& data) { HandleEvent([&] { handler(data); }); });
}

// A RunError gives its own description and number; any other exception gives what() and the number
// 0, so a std::runtime_error("x") is shown as ToFullWidth("x") followed by ":0".
void ReportLoadFailure(const QWidget* window, const std::exception& failure) {
  const auto* run = dynamic_cast<const RunError*>(&failure);
  std::string description = run ? run->Description() : failure.what();
  int number = run ? run->Number() : 0;
  MsgBox(ToFullWidth(description) + ":" + std::to_string(number), mb::OkOnly, FromQ(window->windowTitle()));
}

// Only std::exception is caught, so any other thrown type passes up; each step has its own catch,
// so the load goes on to the next step.
void LoadStep(const QWidget* window, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& e) {
    ReportLoadFailure(window, e);
  }
}

PageTabs MakePageTabs(QWidget* window, const std::vector<const char*>& captions, std::function<void(int)> chosen) {
  PageTabs tabs;
  for (std::size_t i = 0; i < captions.size(); ++i) {
    auto index = static_cast<int>(i);
    // The index is taken as an int before the lambda captures it, so each tab calls back with its
    // own index (optProperty_0 goes with pfrProperty_0, and so on).
    QPushButton* tab = MakeOptionButton(window, QString("optProperty_%1").arg(index), QString::fromUtf8(captions[i]));
    auto* page = new QWidget(window);
    page->setObjectName(QString("pfrProperty_%1").arg(index));
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    // With autofill on, the page paints its own background in the button colour.
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    page->setPalette(palette);
    tabs.tabs.push_back(tab);
    tabs.pages.push_back(page);
    OnClick(tab, [chosen, index] { chosen(index); });
  }
  // The returned group is parented to the first tab's parent (the window), which owns it, so the
  // pointer can be dropped.
  MakeExclusiveSet(tabs.tabs);
  return tabs;
}

// An index out of range hides every page and leaves chosen and the tabs as they were; setChecked
// does not emit clicked, so the tab's chosen callback is not run again.
void ShowPage(PageTabs& tabs, int i) {
  for (QWidget* page : tabs.pages) page->setVisible(false);
  if (i < 0 || i >= static_cast<int>(tabs.pages.size())) return;
  tabs.pages[static_cast<std::size_t>(i)]->setVisible(true);
  tabs.tabs[static_cast<std::size_t>(i)]->setChecked(true);
  tabs.chosen = i;
}

QLineEdit* MakeValueBox(QWidget* page, const QString& name) {
  auto* box = new QLineEdit(QStringLiteral("#"), page);
  box->setObjectName(name);
  box->setReadOnly(true);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Button));
  box->setPalette(palette);
  return box;
}

QPushButton* MakeButton(QWidget* page, const QString& name, const QString& caption) {
  auto* button = new QPushButton(caption, page);
  button->setObjectName(name);
  return button;
}

QLabel* MakeLabel(QWidget* page, const QString& name, const QString& caption) {
  auto* label = new QLabel(caption, page);
  label->setObjectName(name);
  return label;
}

QPushButton* MakeOptionButton(QWidget* page, const QString& name, const QString& caption) {
  QPushButton* button = MakeButton(page, name, caption);
  button->setCheckable(true);
  return button;
}

// An empty list gives nullptr; the buttons get ids 0 to n-1 in the order given.
QButtonGroup* MakeExclusiveSet(const std::vector<QPushButton*>& buttons) {
  if (buttons.empty()) return nullptr;
  auto* set = new QButtonGroup(buttons.front()->parentWidget());
  set->setExclusive(true);
  int id = 0;
  for (QPushButton* button : buttons) set->addButton(button, id++);
  return set;
}

// Each control gets its place here. With a line height of 15 and top 40, the caption fills rows 25
// to 40. The caption is boxWidth + 27 wide, the span from the box's left edge to the "…" button's
// right edge when there is no "x" button. With an "x" button, the "…" button moves from left +
// boxWidth + 5 to left + boxWidth + 25.
ValueField MakeValueField(QWidget* page, const ValueFieldNames& names, int left, int top, int boxWidth) {
  ValueField field;
  field.label = MakeLabel(page, names.label, names.caption);
  // The caption is one line of its font high, so it stands whole above its box.
  const int line = field.label->fontMetrics().height();
  PlaceControl(page, field.label, boxWidth + 27, line, left, top - line, true);
  field.box = MakeValueBox(page, names.box);
  PlaceControl(page, field.box, boxWidth, 18, left, top, true);
  int right = left + boxWidth + 5;
  if (!names.clear.isEmpty()) {
    field.clear = MakeButton(page, names.clear, QStringLiteral("x"));
    PlaceControl(page, field.clear, 18, 18, right, top, true);
    right += 20;
  }
  field.edit = MakeButton(page, names.edit, QString::fromUtf8("…"));
  PlaceControl(page, field.edit, 22, 18, right, top, true);
  QPushButton* edit = field.edit;
  // The lambda captures the button, not the field; click() emits clicked, so the handlers
  // connected to the "…" button run.
  OnDoubleClick(field.box, [edit] { edit->click(); });
  return field;
}

// The drop must carry text and no URLs. The text must equal DraggedFileName exactly, untrimmed.
// The trimmed name's extension must match `extension`, compared in upper case. The title is the
// base name cut to 32 bytes and then trimmed; an empty title gives nothing.
std::optional<std::string> DroppedResourceTitle(const QMimeData& data, const std::string& extension) {
  if (DraggedFileName.empty() || data.hasUrls() || !data.hasText()) return std::nullopt;
  if (data.text().toStdString() != DraggedFileName) return std::nullopt;
  std::string name = TrimFixedString(DraggedFileName);
  if (UpperAscii(FileExtension(name)) != UpperAscii(extension)) return std::nullopt;
  std::string title = TrimFixedString(CutAnsiBytes(GetBaseName(name), 32));
  if (title.empty()) return std::nullopt;
  return title;
}

}  // namespace gv
