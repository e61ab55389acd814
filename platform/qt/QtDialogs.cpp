#include "platform/qt/QtDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

namespace gv {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

std::string ToQtFilter(const std::string& filter) {
  QStringList parts = Q(filter).split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString name = parts[i];
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    if (!name.contains('(')) name += " (" + patterns + ")";
    out << name;
  }
  return out.join(";;").toStdString();
}

int QtDialogs::MsgBox(const std::string& text, int style, const std::string& title) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(Q(title));
  box.setText(Q(text));
  switch (style & 0x70) {
    case mb::Critical: box.setIcon(QMessageBox::Critical); break;
    case mb::Question: box.setIcon(QMessageBox::Question); break;
    case mb::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case mb::Information: box.setIcon(QMessageBox::Information); break;
    default: break;
  }
  struct B { const char* text; int answer; QMessageBox::ButtonRole role; };
  std::vector<B> buttons;
  switch (style & 7) {
    case mb::OkCancel: buttons = {{"확인", mb::Ok, QMessageBox::AcceptRole}, {"취소", mb::Cancel, QMessageBox::RejectRole}}; break;
    case mb::AbortRetryIgnore:
      buttons = {{"중단", mb::Abort, QMessageBox::RejectRole}, {"다시 시도", mb::Retry, QMessageBox::AcceptRole},
                 {"무시", mb::Ignore, QMessageBox::AcceptRole}};
      break;
    case mb::YesNoCancel:
      buttons = {{"예", mb::Yes, QMessageBox::YesRole}, {"아니오", mb::No, QMessageBox::NoRole},
                 {"취소", mb::Cancel, QMessageBox::RejectRole}};
      break;
    case mb::YesNo: buttons = {{"예", mb::Yes, QMessageBox::YesRole}, {"아니오", mb::No, QMessageBox::NoRole}}; break;
    case mb::RetryCancel: buttons = {{"다시 시도", mb::Retry, QMessageBox::AcceptRole}, {"취소", mb::Cancel, QMessageBox::RejectRole}}; break;
    default: buttons = {{"확인", mb::Ok, QMessageBox::AcceptRole}}; break;
  }
  int def = (style & mb::DefaultButton3) ? 2 : (style & mb::DefaultButton2) ? 1 : 0;
  std::vector<QPushButton*> made;
  for (const auto& b : buttons) made.push_back(box.addButton(QString::fromUtf8(b.text), b.role));
  if (def < static_cast<int>(made.size())) box.setDefaultButton(made[def]);
  box.exec();
  for (std::size_t i = 0; i < made.size(); ++i)
    if (box.clickedButton() == made[i]) return buttons[i].answer;
  // Closed with the close box: the last button answers (Cancel or No, or OK).
  return buttons.back().answer;
}

std::optional<std::string> QtDialogs::InputBox(const std::string& prompt, const std::string& title,
                                               const std::string& defaultText) {
  bool ok = false;
  QString s = QInputDialog::getText(QApplication::activeWindow(), Q(title), Q(prompt), QLineEdit::Normal,
                                    Q(defaultText), &ok);
  if (!ok) return std::nullopt;
  return s.toStdString();
}

std::optional<std::string> QtDialogs::OpenFile(const FileDialogRequest& r) {
  QString start = Q(r.folder);
  if (!r.fileName.empty()) start = start.isEmpty() ? Q(r.fileName) : start + "/" + Q(r.fileName);
  QString s = QFileDialog::getOpenFileName(QApplication::activeWindow(), Q(r.title), start, Q(ToQtFilter(r.filter)));
  if (s.isEmpty()) return std::nullopt;
  return s.toStdString();
}

std::optional<std::string> QtDialogs::SaveFile(const FileDialogRequest& r) {
  QString start = Q(r.folder);
  if (!r.fileName.empty()) start = start.isEmpty() ? Q(r.fileName) : start + "/" + Q(r.fileName);
  QFileDialog::Options options;
  if (!r.confirmOverwrite) options |= QFileDialog::DontConfirmOverwrite;
  QString s = QFileDialog::getSaveFileName(QApplication::activeWindow(), Q(r.title), start, Q(ToQtFilter(r.filter)),
                                           nullptr, options);
  if (s.isEmpty()) return std::nullopt;
  return s.toStdString();
}

std::optional<std::uint32_t> QtDialogs::PickColor(std::uint32_t initial) {
  QColor c = QColorDialog::getColor(QColor(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF),
                                    QApplication::activeWindow());
  if (!c.isValid()) return std::nullopt;
  return static_cast<std::uint32_t>(c.red() + c.green() * 256 + c.blue() * 65536);
}

}  // namespace gv
