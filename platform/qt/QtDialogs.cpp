/*
 * Implements the dialog service with modal Qt dialogs parented to the active window.
 * SetUpMessageBox turns a style's icon and button bits into standard buttons, each paired with its
 * answer, and MsgBox runs the box and looks up the clicked button. MakeFileDialog builds a file
 * dialog from a request: it translates the pipe-separated filter, sets a default suffix and shows
 * dates through a proxy. Run then executes that dialog. Colours travel as integers with red in the
 * low byte.
 */
#include "platform/qt/QtDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

namespace gv {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The file list's modification times in the program's language (the default
// locale) rather than the system's, which the toolkit's model uses.
class ProgramDates : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  // Only the display text of the date column is replaced, read from the source model's
  // lastModified for the mapped index. Other roles and columns, a source that is not a file model,
  // and an invalid time all fall through to the plain proxy.
  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::DisplayRole && index.column() == kDateColumn) {
      if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel())) {
        QDateTime when = files->lastModified(mapToSource(index));
        if (when.isValid()) return QLocale().toString(when, QLocale::ShortFormat);
      }
    }
    return QIdentityProxyModel::data(index, role);
  }

 private:
  // Column 3 of QFileSystemModel is its modification date, after name, size and type.
  static constexpr int kDateColumn = 3;
};

// The chosen file of a dialog that was confirmed; nothing when cancelled.
std::optional<std::string> Run(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  QStringList chosen = dialog.selectedFiles();
  // An accepted dialog with no selection, or with an empty first one, counts as cancelled; only
  // the first selected file is returned.
  if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
  return chosen.front().toStdString();
}

}  // namespace

std::string ToQtFilter(const std::string& filter) {
  QStringList parts = Q(filter).split('|');
  QStringList out;
  // Entries come in name and patterns pairs, and a trailing name without patterns is dropped.
  // "Bitmap|*.bmp;*.dib" becomes "Bitmap (*.bmp *.dib)", while a name that already holds a
  // parenthesis is kept as it is.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString name = parts[i];
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    if (!name.contains('(')) name += " (" + patterns + ")";
    out << name;
  }
  return out.join(";;").toStdString();
}

std::string DefaultSuffixOf(const std::string& filter) {
  QStringList parts = Q(filter).split('|');
  if (parts.size() < 2) return {};
  // Only the first pattern of the first entry counts: "Images|*.png;*.jpg" gives "png". With "*.*"
  // the suffix is "*", which the wildcard check turns into nothing, as it does any pattern not
  // starting with "*.".
  QString first = parts[1].split(';').front().trimmed();
  if (!first.startsWith("*.")) return {};
  QString suffix = first.mid(2);
  if (suffix.isEmpty() || suffix.contains('*') || suffix.contains('?')) return {};
  return suffix.toStdString();
}

std::string OverwriteQuestion(const std::string& fileName) {
  return QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(Q(fileName)).toStdString();
}

std::string SaveDialogCaption() { return QFileDialog::tr("Save As").toStdString(); }

std::vector<std::pair<QPushButton*, int>> SetUpMessageBox(QMessageBox& box, const std::string& text, int style,
                                                          const std::string& title) {
  box.setWindowTitle(Q(title));
  box.setText(Q(text));
  // Bits 0x70 choose the icon and bits 7 the button set; an unknown value gets no icon, or a lone
  // OK button.
  switch (style & 0x70) {
    case mb::Critical: box.setIcon(QMessageBox::Critical); break;
    case mb::Question: box.setIcon(QMessageBox::Question); break;
    case mb::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case mb::Information: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
  }
  // The toolkit's standard buttons, so that they speak the program's language.
  struct B { QMessageBox::StandardButton button; int answer; };
  std::vector<B> buttons;
  switch (style & 7) {
    case mb::OkCancel: buttons = {{QMessageBox::Ok, mb::Ok}, {QMessageBox::Cancel, mb::Cancel}}; break;
    case mb::AbortRetryIgnore:
      buttons = {{QMessageBox::Abort, mb::Abort}, {QMessageBox::Retry, mb::Retry}, {QMessageBox::Ignore, mb::Ignore}};
      break;
    case mb::YesNoCancel:
      buttons = {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}, {QMessageBox::Cancel, mb::Cancel}};
      break;
    case mb::YesNo: buttons = {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}}; break;
    case mb::RetryCancel: buttons = {{QMessageBox::Retry, mb::Retry}, {QMessageBox::Cancel, mb::Cancel}}; break;
    default: buttons = {{QMessageBox::Ok, mb::Ok}}; break;
  }
  std::vector<std::pair<QPushButton*, int>> made;
  for (const B& b : buttons) made.emplace_back(box.addButton(b.button), b.answer);
  // DefaultButton3 wins when both bits are set. A default past the last button, such as the third
  // of OK and Cancel, is ignored and the toolkit keeps its own.
  std::size_t def = (style & mb::DefaultButton3) ? 2 : (style & mb::DefaultButton2) ? 1 : 0;
  if (def < made.size()) box.setDefaultButton(made[def].first);
  return made;
}

std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogRequest& r, bool save) {
  auto dialog = std::make_unique<QFileDialog>(QApplication::activeWindow(), Q(r.title), Q(r.folder),
                                              Q(ToQtFilter(r.filter)));
  dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (save && !r.confirmOverwrite) dialog->setOption(QFileDialog::DontConfirmOverwrite);
  // A name typed without an extension gets the kind's, as the old dialogs did.
  dialog->setDefaultSuffix(Q(DefaultSuffixOf(r.filter)));
  dialog->setProxyModel(new ProgramDates(dialog.get()));
  if (!r.fileName.empty()) dialog->selectFile(Q(r.fileName));
  return dialog;
}

int QtDialogs::MsgBox(const std::string& text, int style, const std::string& title) {
  QMessageBox box(QApplication::activeWindow());
  std::vector<std::pair<QPushButton*, int>> buttons = SetUpMessageBox(box, text, style, title);
  // A box shown while a load is under way (the busy cursor over the whole
  // program) waits for the user: the pointer is the plain one over it.
  const bool busy = QApplication::overrideCursor() != nullptr;
  // The arrow is pushed only over an active override cursor and popped right after exec, so the
  // busy cursor comes back for the rest of the load.
  if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);
  box.exec();
  if (busy) QApplication::restoreOverrideCursor();
  // Each button was paired with its answer at setup, so the clicked one is found by pointer.
  for (const auto& [button, answer] : buttons)
    if (box.clickedButton() == button) return answer;
  // Closed with the close box: the last button answers (Cancel or No, or OK).
  return buttons.back().second;
}

std::optional<std::string> QtDialogs::InputBox(const std::string& prompt, const std::string& title,
                                               const std::string& defaultText) {
  bool ok = false;
  QString s = QInputDialog::getText(QApplication::activeWindow(), Q(title), Q(prompt), QLineEdit::Normal,
                                    Q(defaultText), &ok);
  // A cancelled box gives nothing, while an accepted empty field gives an empty string.
  if (!ok) return std::nullopt;
  return s.toStdString();
}

std::optional<std::string> QtDialogs::OpenFile(const FileDialogRequest& r) { return Run(*MakeFileDialog(r, false)); }

std::optional<std::string> QtDialogs::SaveFile(const FileDialogRequest& r) { return Run(*MakeFileDialog(r, true)); }

std::optional<std::uint32_t> QtDialogs::PickColor(std::uint32_t initial) {
  // The colour travels as 0x00BBGGRR: 0x00FF8040 opens the dialog on red 0x40, green 0x80 and blue
  // 0xFF. A cancel returns an invalid colour and gives nothing.
  QColor c = QColorDialog::getColor(QColor(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF),
                                    QApplication::activeWindow());
  if (!c.isValid()) return std::nullopt;
  // The colour is packed back the same way: 0x40 + 0x80*256 + 0xFF*65536 = 0xFF8040.
  return static_cast<std::uint32_t>(c.red() + c.green() * 256 + c.blue() * 65536);
}

}  // namespace gv
