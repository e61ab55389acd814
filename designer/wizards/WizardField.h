#pragma once
// The base of the wizard field editors. A field is a group of controls named
// after the property it edits: a read-only text box txt<Name> showing the
// value, a button cmd<Name> ("…") opening the editor, for fields that may be
// emptied a clear button del<Name> ("x"), and a label naming it. A field of
// a control array carries its index in each name (txtElemental_2). The
// editors write through to the resource object at once and run the window's
// Changing; the window only writes the object to its file.
#include <QPointer>
#include <QString>
#include <functional>
#include <string>

class QLabel;
class QPushButton;
class QWidget;

namespace gv {

class FieldTextBox;

// What a field needs of its window.
class FieldHost {
 public:
  virtual ~FieldHost() = default;
  // Refreshes caption and buttons and marks the window changed.
  virtual void Changing() = 0;
  // Runs an event handler; whatever it throws is reported, never passed on.
  virtual void Handle(const std::function<void()>& handler) = 0;
  // The window that owns the editors' dialogs.
  virtual QWidget* DialogOwner() = 0;
};

// The system beep of the wizards: a refused drop. Tests replace it to count.
extern std::function<void()> WizardBeep;

// A control's object name: prefix + name, and "_" + index in an array.
QString ControlName(const char* prefix, const std::string& name, int index = -1);

struct FieldName {
  std::string name;        // "HP": txtHP, cmdHP, delHP
  std::string caption;     // the label's caption, "최대 HP :"
  int index = -1;          // the index in a control array, -1 for none
  std::string label = {};  // the label's name when it is not lbl<name>Title
};

class WizardField {
 public:
  WizardField(FieldHost& host, QWidget* page, const FieldName& name, bool clearButton);
  // Removes the field's controls that its page has not already removed:
  // their handlers call back into the field.
  virtual ~WizardField();
  WizardField(const WizardField&) = delete;
  WizardField& operator=(const WizardField&) = delete;

  // The editor of the field (the "…" button; a double click on the box).
  virtual void cmd_Click() = 0;
  // Empties the field (the "x" button).
  virtual void del_Click() {}
  // Shows the property's value in the text box.
  virtual void Show() = 0;

  FieldTextBox* txt;
  QPushButton* cmd;
  QPushButton* del = nullptr;
  QLabel* lbl;

  // Label, box and buttons in one row from (x, y).
  void Place(int x, int y, int labelWidth, int boxWidth) const;
  void SetVisible(bool visible) const;
  // Label, box and buttons together.
  void SetEnabled(bool enabled) const;
  std::string Text() const;
  void SetText(const std::string& text) const;

 protected:
  FieldHost& host_;

 private:
  QPointer<QWidget> controls_[4];
};

}  // namespace gv
