#pragma once
// The template installer's window: copies the sample project the program
// folder ships into a new folder under Projects/, names the project file
// after the folder, gives the copy a scenario title of its own (so it is
// never listed under the sample's), registers it in the registered-project
// list and says what it did. A folder that exists already is never written into: the copy
// is made in a hidden folder beside it and renamed into place when whole.
#include <QDialog>
#include <string>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace gv {

inline constexpr const char* kTemplateTitle = "템플레이트의 설치";
// The sample project under Projects/ that every template is a copy of.
inline constexpr const char* kTemplateSource = "DawnBlade";
// The scenario title of every installed template.
inline constexpr const char* kTemplateScenarioTitle = "새 시나리오";
// The folder name offered first; taken, it is followed by 2, 3 ...
inline constexpr const char* kTemplateDefaultName = "Template";

class frmTemplate : public QDialog {
  Q_OBJECT

 public:
  explicit frmTemplate(QWidget* owner = nullptr);

  // The project file a template named `name` is installed as.
  static std::string TemplateProjectFile(const std::string& name);
  // The first of "Template", "Template2", "Template3" ... that names nothing
  // under Projects/ (letter case aside).
  static std::string FreeFolderName();
  // Installs the template into the folder `name` under Projects/ and
  // registers it, saying what was done or why nothing was; the project
  // file's path, or empty text when nothing was installed.
  static std::string InstallTemplate(const std::string& name);

 private:
  void Form_Load();
  void txtFolder_Change();
  void cmdInstall_Click();

  QWidget* picTemplate;
  QLabel* imgIcon;
  QLabel* lblMessage;
  QLabel* lblFolder;
  QLineEdit* txtFolder;
  QLabel* lblPath;
  QLineEdit* txtPath;
  QFrame* Line1;
  QFrame* Line2;
  QPushButton* cmdInstall;
  QPushButton* cmdCancel;
};

}  // namespace gv
