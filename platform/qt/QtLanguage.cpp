#include "platform/qt/QtLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace gv {
namespace {

// Qt 6 asks a file's kind ("Folder", "Drive", "%1 File") under the icon
// provider's new context, while the shipped catalogues still hold those
// texts under the file dialog's: the dialog's answer stands in.
class ToolkitCatalogue : public QTranslator {
 public:
  using QTranslator::QTranslator;
  QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
    QString text = QTranslator::translate(context, source, disambiguation, n);
    if (text.isEmpty() && qstrcmp(context, "QAbstractFileIconProvider") == 0)
      text = QTranslator::translate("QFileDialog", source, disambiguation, n);
    return text;
  }
};

}  // namespace

bool InstallProgramLanguage(AppLanguage language) {
  SetAppLanguage(language);
  QLocale locale = language == AppLanguage::Japanese ? QLocale(QLocale::Japanese, QLocale::Japan)
                                                     : QLocale(QLocale::Korean, QLocale::SouthKorea);
  QLocale::setDefault(locale);
  // One translator for the program's life; a second call replaces its catalogue.
  static QPointer<QTranslator> translator;
  if (translator) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  translator = new ToolkitCatalogue(QCoreApplication::instance());
  // "qt_ko" holds the toolkit's catalogues: its widgets, dialogs and media.
  if (!translator->load(locale, "qt", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
  return QCoreApplication::installTranslator(translator);
}

}  // namespace gv
