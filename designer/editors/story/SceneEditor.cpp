/*
 * Implements the shared field pattern on top of the page's abstract services. The Wire methods
 * connect a button, a double click on the box and, for file fields, a drop to one of the field
 * methods. Each field method prompts, shows the answer, stores it through the caller's store and
 * calls Changing. Clicks run through Run; double clicks and drops run through the events' guard.
 */
#include "designer/editors/story/SceneEditor.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMimeData>
#include <algorithm>
#include <cctype>

#include "common/Functions.h"
#include "designer/editors/story/FieldEvents.h"
#include "designer/shell/PageControls.h"
#include "designer/shell/frmSelectFile.h"
#include "designer/shell/modDesignerCommon.h"
#include "designer/shell/modEditor.h"

namespace gv {

void SceneEditor::OnClick(QAbstractButton* button, std::function<void()> handler) {
  // The button is the connection's context, so the connection ends when the button is destroyed.
  QObject::connect(button, &QAbstractButton::clicked, button, [this, handler = std::move(handler)] { Run(handler); });
}

void SceneEditor::AskButton(QAbstractButton* button, QWidget* box, std::function<void()> handler) {
  // The handler is copied here before it is moved on the next line; swapping the two lines would
  // give the click an empty, moved-from function.
  OnClick(button, handler);
  Events().OnDoubleClick(box, std::move(handler));
}

void SceneEditor::WireNumberField(QAbstractButton* button, QLineEdit* box, const std::string& title, std::int32_t min,
                                  std::int32_t max, std::int32_t start, std::function<void(std::int32_t)> store) {
  // Everything is captured by value, since the handler runs long after this call returns.
  AskButton(button, box, [=, this] { NumberField(box, title, min, max, start, store); });
}

void SceneEditor::WireFileField(QAbstractButton* button, QLineEdit* box, ResourceKind kind, TextStore store) {
  AskButton(button, box, [=, this] { FileField(box, kind, store); });
  Events().OnDrop(box, [=, this](const QMimeData* data) { DroppedFile(box, kind, data, store); });
}

void SceneEditor::WireTextField(QAbstractButton* button, QLineEdit* box, const std::string& title, std::int16_t limit,
                                bool chars, TextStore store) {
  AskButton(button, box, [=, this] { TextField(box, title, limit, chars, store); });
}

void SceneEditor::WireClearButton(QAbstractButton* button, QLineEdit* box, TextStore store) {
  OnClick(button, [=, this] { ClearField(box, store); });
}

void SceneEditor::NumberField(QLineEdit* box, const std::string& title, std::int32_t min, std::int32_t max,
                              std::int32_t start, const std::function<void(std::int32_t)>& store) {
  AskNumberField(box, {NumberCheck::Long, min, max, start, title}, store, [this] { Changing(); });
}

void SceneEditor::FileField(QLineEdit* box, ResourceKind kind, const std::function<void(const std::string&)>& store) {
  std::optional<std::string> title = SelectResourceFileTitle(Window(), kind);
  // A cancelled picker returns here before anything is shown, stored or marked changed.
  if (!title) return;
  box->setText(QString::fromStdString(*title));
  store(*title);
  Changing();
}

void SceneEditor::DroppedFile(QLineEdit* box, ResourceKind kind, const QMimeData* data,
                              const std::function<void(const std::string&)>& store) {
  if (std::optional<std::string> title = DroppedResourceTitle(*data, ResourceExtension(kind))) {
    box->setText(QString::fromStdString(*title));
    store(*title);
  } else {
    Beep();
  }
  // The project is marked changed even after a beep, when nothing was stored.
  Changing();
}

void SceneEditor::TextField(QLineEdit* box, const std::string& title, std::int16_t limit, bool chars,
                            const std::function<void(const std::string&)>& store,
                            const std::function<void()>& refresh) {
  QString old = box->text();
  if (chars) {
    AskTextChars(box, title, limit);
  } else {
    AskText(box, title, limit);
  }
  // The new text is compared with the text from before the prompt, so an unchanged answer stores
  // nothing. The story gets a trimmed copy, while the box keeps the text as the prompt left it.
  if (box->text() != old) store(TrimFixedString(box->text().toStdString()));
  if (refresh) refresh();
  Changing();
}

void SceneEditor::ClearField(QLineEdit* box, const std::function<void(const std::string&)>& store) {
  // The property is emptied first and then the box; the project is marked changed even if both
  // were already empty.
  store("");
  box->clear();
  Changing();
}

}  // namespace gv
