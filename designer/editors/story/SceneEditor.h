#pragma once
// What the settings of a scene need of the story page: the story, the
// selected scene, the changed mark, the guard of event handlers, the system
// beep and the control events; and the editing pattern every field of the
// page follows, so each field only names its prompt and its property.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/clsProjectGorvSTORY.h"
#include "resources/ResourceKind.h"

class QAbstractButton;
class QLineEdit;
class QMimeData;
class QWidget;

namespace gv {

class FieldEvents;

class SceneEditor {
 public:
  virtual ~SceneEditor() = default;

  virtual clsProjectGorvSTORY& Story() = 0;
  // Column 0 to 31 and row 0 to 8 of the selected scene.
  virtual std::int16_t SelectedSceneX() const = 0;
  virtual std::int16_t SelectedSceneY() const = 0;
  // Marks the project changed.
  virtual void Changing() = 0;
  // The window the prompts belong to.
  virtual QWidget* Window() = 0;
  // Runs an event handler; whatever it throws is reported, never passed on.
  virtual void Run(const std::function<void()>& handler) = 0;
  virtual void Beep() = 0;
  virtual FieldEvents& Events() = 0;

  // A click of the button runs the handler through Run.
  void OnClick(QAbstractButton* button, std::function<void()> handler);

  // A number field: the prompt starts at the box's number (`start` when it
  // holds none) and offers `min` to `max`; the answer is shown, stored and
  // marks the project changed, also when it is the old number.
  void NumberField(QLineEdit* box, const std::string& title, std::int32_t min, std::int32_t max, std::int32_t start,
                   const std::function<void(std::int32_t)>& store);
  // A file field: the picker lists the kind's files of the work folder; the
  // chosen title, cut before its first "." and to 32 ANSI bytes, is shown,
  // stored and marks the project changed. A cancel changes nothing.
  void FileField(QLineEdit* box, ResourceKind kind, const std::function<void(const std::string&)>& store);
  // A file dragged from the resource list and dropped on a file field: one
  // of the kind is taken (cut before its first "."), anything else beeps;
  // the project is marked changed either way.
  void DroppedFile(QLineEdit* box, ResourceKind kind, const QMimeData* data,
                   const std::function<void(const std::string&)>& store);
  // A text field: the prompt limits the answer to `limit` ANSI bytes, or
  // characters when `chars`; a different text is stored trimmed; the
  // project is marked changed whatever the answer.
  // `refresh` runs before the mark.
  void TextField(QLineEdit* box, const std::string& title, std::int16_t limit, bool chars,
                 const std::function<void(const std::string&)>& store, const std::function<void()>& refresh = {});
  // An "x" button: the property and the box are emptied.
  void ClearField(QLineEdit* box, const std::function<void(const std::string&)>& store);
  // The button that opens the box's prompt, also run by a double click on the box.
  void AskButton(QAbstractButton* button, QWidget* box, std::function<void()> handler);

  // The fields wired to their buttons, double clicks and drops as above.
  using TextStore = std::function<void(const std::string&)>;
  void WireNumberField(QAbstractButton* button, QLineEdit* box, const std::string& title, std::int32_t min,
                       std::int32_t max, std::int32_t start, std::function<void(std::int32_t)> store);
  void WireFileField(QAbstractButton* button, QLineEdit* box, ResourceKind kind, TextStore store);
  void WireTextField(QAbstractButton* button, QLineEdit* box, const std::string& title, std::int16_t limit, bool chars,
                     TextStore store);
  void WireClearButton(QAbstractButton* button, QLineEdit* box, TextStore store);
};

}  // namespace gv
