// The window-system dialogs: the extension a typed name gets, and the
// toolkit's own texts in the program's language.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <memory>

#include "platform/AppInfo.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtLanguage.h"
#include "support/Screens.h"
#include "support/TempDir.h"

using namespace gv;
using namespace gvtest;

namespace {

// The program's language for one test; the toolkit speaks English again afterwards.
class Language : public ::testing::Test {
 protected:
  // Only translators that are children of the application object are found here, removed and
  // deleted. The program's language is then set to Korean whatever it was before the test, so each
  // test starts from Korean.
  ~Language() override {
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(t);
      delete t;
    }
    QLocale::setDefault(QLocale::system());
    SetAppLanguage(AppLanguage::Korean);
  }
};

// Keeps the buttons' order and drops each button's answer code, so index 2 is the third button
// that SetUpMessageBox returned.
std::vector<QString> Captions(const std::vector<std::pair<QPushButton*, int>>& buttons) {
  std::vector<QString> out;
  for (const auto& [button, answer] : buttons) out.push_back(button->text());
  return out;
}

}  // namespace

TEST(QtDialogs, TheDefaultExtensionIsThatOfTheFiltersFirstPattern) {
  const std::pair<const char*, const char*> cases[] = {
      {"비트맵 파일 (*.bmp)|*.bmp", "bmp"},
      {"MIDI 파일 (*.mid)|*.mid", "mid"},
      {"WAV 파일 (*.wav)|*.wav", "wav"},
      {"동영상 (*.avi;*.mpg)|*.avi;*.mpg", "avi"},
      {"ReadMe파일 (*.txt,*.htm,*.html,*.*)|*.txt;*.htm;*.html;*.*", "txt"},
      {"Vantorra 시나리오 (*.gvs)|*.gvs|All|*.*", "gvs"},
      {"모든 파일|*.*", ""},
      {"이름만|readme", ""},
      {"", ""},
  };
  // The cases expect the extension of the first pattern after the first '|'. For example
  // "*.avi;*.mpg" gives "avi". A "*.*" pattern, a pattern without "*.", or an empty filter gives
  // an empty extension.
  for (const auto& [filter, suffix] : cases) EXPECT_EQ(DefaultSuffixOf(filter), suffix) << filter;
}

TEST(QtDialogs, ANameTypedWithoutAnExtensionGetsTheKinds) {
  TempDir dir;
  dir.Write("picture.bmp", "BM");
  FileDialogRequest open;
  open.filter = "비트맵 파일 (*.bmp)|*.bmp";
  open.folder = dir.path();
  std::unique_ptr<QFileDialog> dialog = MakeFileDialog(open, false);
  // The name is typed without an extension. selectedFiles is then expected to name picture.bmp,
  // which exists in the folder, taking bmp from the filter.
  dialog->findChild<QLineEdit*>("fileNameEdit")->setText("picture");
  EXPECT_EQ(dialog->selectedFiles(), QStringList{QString::fromStdString(dir.File("picture.bmp"))});
  // Calls the accept slot directly, without showing the dialog. result() then tells whether the
  // dialog took the typed name.
  QMetaObject::invokeMethod(dialog.get(), "accept");
  EXPECT_EQ(dialog->result(), QDialog::Accepted) << "the typed name names the bitmap, which exists";

  // A save dialog adds the kind's extension to the name it offers.
  FileDialogRequest save;
  save.filter = "Vantorra 시나리오 (*.gvs)|*.gvs";
  save.folder = dir.path();
  save.fileName = "Dawn";
  std::unique_ptr<QFileDialog> saving = MakeFileDialog(save, true);
  // The offered name "Dawn" is expected to gain the filter's extension before the dialog is ever
  // shown.
  EXPECT_EQ(saving->selectedFiles(), QStringList{QString::fromStdString(dir.File("Dawn.gvs"))});
}

TEST_F(Language, MessageBoxesAndFileDialogsSpeakTheProgramsLanguage) {
  // Stops the test here, because every check below needs the Korean translation to be installed.
  ASSERT_TRUE(InstallProgramLanguage(AppLanguage::Korean)) << "Qt's Korean translation is missing";
  EXPECT_EQ(GetAppLanguage(), AppLanguage::Korean);
  {
    QMessageBox box;
    auto buttons = SetUpMessageBox(box, "질문", mb::YesNoCancel, "제목");
    std::vector<int> answers;
    for (const auto& [button, answer] : buttons) answers.push_back(answer);
    EXPECT_EQ(answers, (std::vector<int>{mb::Yes, mb::No, mb::Cancel}));
    for (const QString& caption : Captions(buttons))
      EXPECT_FALSE(caption.contains(QRegularExpression("[A-Za-z]{2}"))) << caption.toStdString();
    EXPECT_EQ(Captions(buttons)[2], QString::fromUtf8("취소"));
  }
  FileDialogRequest save;
  save.filter = "Vantorra 시나리오 (*.gvs)|*.gvs";
  save.fileName = "DawnBlade.gvs";
  save.title = "배포시나리오의 저장";
  TempDir dir;
  save.folder = dir.path();
  std::unique_ptr<QFileDialog> dialog = MakeFileDialog(save, true);
  // Forces Qt's own widgets, so the buttons and labels can be found with findChildren and checked.
  // A native dialog would have no such children to inspect.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->show();
  for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
    if (b->isVisible()) {
      // Hidden buttons are skipped, and only runs of three Latin letters fail here.
      EXPECT_FALSE(b->text().contains(QRegularExpression("[A-Za-z]{3}"))) << b->text().toStdString();
    }
  }
  for (QLabel* l : dialog->findChildren<QLabel*>()) {
    if (l->isVisible()) {
      EXPECT_FALSE(l->text().contains("Look in") || l->text().contains("File name")) << l->text().toStdString();
    }
  }
  SaveScreen(dialog.get(), "platform_file_dialog_korean");
  dialog->close();

  // Installed over the Korean language. The check on the OK caption below shows the Korean texts
  // no longer win.
  ASSERT_TRUE(InstallProgramLanguage(AppLanguage::Japanese)) << "Qt's Japanese translation is missing";
  EXPECT_EQ(GetAppLanguage(), AppLanguage::Japanese);
  QMessageBox box;
  auto buttons = SetUpMessageBox(box,
                                 "ヨルデン・クロニクルのシナリオ第６話が登録されていません。\r\n"
                                 "シナリオ第６話を入手し、登録してから第６話開始データ作成を行なってください。",
                                 mb::OkOnly, "JRX最終話スターター");
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(buttons[0].second, mb::Ok);
  EXPECT_NE(buttons[0].first->text(), QString::fromUtf8("확인")) << "no Korean in the Japanese program";
  QMessageBox question;
  // DefaultButton2 asks for the second button, here No, to be the default, which is checked two
  // lines down.
  auto yesNo = SetUpMessageBox(question, "削除しますか？", mb::YesNo | mb::DefaultButton2, "登録シナリオの削除");
  EXPECT_FALSE(yesNo[0].first->text().contains(QRegularExpression("[A-Za-z]{2}"))) << "Yes in Japanese";
  EXPECT_EQ(question.defaultButton(), yesNo[1].first);
  box.show();
  SaveScreen(&box, "platform_message_box_japanese");
  box.close();
}

// The overwrite question a program asks itself is the one the toolkit's
// save dialog asks before it names an existing file: its words in the
// program's language, its caption, a warning with no as the default.
TEST_F(Language, TheOverwriteQuestionIsTheOneTheSaveDialogAsks) {
  ASSERT_TRUE(InstallProgramLanguage(AppLanguage::Korean)) << "Qt's Korean translation is missing";
  TempDir dir;
  dir.Write("Beta.gvp", "a project");
  FileDialogRequest save;
  save.filter = "Vantorra 프로젝트 파일 (*.gvp)|*.gvp";
  save.folder = dir.path();
  save.fileName = "Beta.gvp";
  std::unique_ptr<QFileDialog> dialog = MakeFileDialog(save, true);
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->show();
  QString text, title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  bool noByDefault = false;
  // The dialog's question runs a loop of its own: it is read and answered no there.
  QTimer answer;
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(window);
      if (!box || !box->isVisible()) continue;
      text = box->text();
      title = box->windowTitle();
      icon = box->icon();
      noByDefault = box->defaultButton() == box->button(QMessageBox::No);
      SaveScreen(box, "platform_overwrite_question_korean");
      // Stopped before the click, so it cannot fire again after the box closes and catch another
      // message box.
      answer.stop();
      box->button(QMessageBox::No)->click();
      return;
    }
  });
  answer.start();
  QMetaObject::invokeMethod(dialog.get(), "accept");
  // Also stops the timer if no box ever appeared and accept returned without asking.
  answer.stop();
  EXPECT_EQ(text.toStdString(), OverwriteQuestion("Beta.gvp"));
  EXPECT_EQ(title.toStdString(), SaveDialogCaption());
  EXPECT_EQ(icon, QMessageBox::Warning);
  EXPECT_TRUE(noByDefault);
  EXPECT_TRUE(text.startsWith("Beta.gvp"));
  // mid(8) skips "Beta.gvp", which is 8 characters long. The rest of the question must have no run
  // of two Latin letters.
  EXPECT_FALSE(text.mid(8).contains(QRegularExpression("[A-Za-z]{2}"))) << text.toStdString();
  EXPECT_TRUE(dialog->isVisible()) << "no leaves the dialog open";
  dialog->close();
}

TEST_F(Language, TheFileListNamesKindsAndDatesInTheProgramsLanguage) {
  struct Case {
    AppLanguage language;
    const char* folderKind;
    QLocale locale;
  };
  const Case cases[] = {{AppLanguage::Korean, "폴더", QLocale(QLocale::Korean, QLocale::SouthKorea)},
                        {AppLanguage::Japanese, "フォルダ", QLocale(QLocale::Japanese, QLocale::Japan)}};
  TempDir dir;
  // A single folder makes the list exactly one row, so row 0 is that folder.
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(dir.File("Scenarios"))));
  // The folder's own time is read here, so the expected date text matches whatever the file system
  // stored.
  const QDateTime when = QFileInfo(QString::fromStdString(dir.File("Scenarios"))).lastModified();
  for (const Case& c : cases) {
    ASSERT_TRUE(InstallProgramLanguage(c.language));
    FileDialogRequest open;
    open.filter = "Vantorra 시나리오 (*.gvs)|*.gvs";
    open.folder = dir.path();
    std::unique_ptr<QFileDialog> dialog = MakeFileDialog(open, false);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->show();
    auto* view = dialog->findChild<QTreeView*>("treeView");
    ASSERT_NE(view, nullptr);
    // The list is read in the background.
    QModelIndex root = view->rootIndex();
    // Polls for at most 500 rounds of up to 10 ms each, about five seconds in all. The root index
    // is taken again each round, so a root the view sets after loading starts is still used.
    for (int i = 0; i < 500 && view->model()->rowCount(root) == 0; ++i) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      root = view->rootIndex();
    }
    ASSERT_EQ(view->model()->rowCount(root), 1);
    const QAbstractItemModel* list = view->model();
    EXPECT_EQ(list->index(0, 0, root).data().toString(), "Scenarios");
    // Column 2 is the kind and column 3 the date modified. The kind text is expected to be the
    // language's word for a folder.
    EXPECT_EQ(list->index(0, 2, root).data().toString(), QString::fromUtf8(c.folderKind));
    // The date is expected in the short format of that language's locale, not of the system
    // locale.
    EXPECT_EQ(list->index(0, 3, root).data().toString(), c.locale.toString(when, QLocale::ShortFormat));
    if (c.language == AppLanguage::Korean) SaveScreen(dialog.get(), "platform_file_dialog_list_korean");
    dialog->close();
  }
}
