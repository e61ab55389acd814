#include "platform/qt/QtLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace gv {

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
  translator = new QTranslator(QCoreApplication::instance());
  // "qt_ko" holds the toolkit's catalogues: its widgets, dialogs and media.
  if (!translator->load(locale, "qt", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
  return QCoreApplication::installTranslator(translator);
}

}  // namespace gv
