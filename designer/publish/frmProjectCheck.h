#pragma once
// The check page: lists the settings a scenario needs that are still unset
// and the files the project's settings and resource files name that are
// missing from the work folder, as report blocks in its log. It reads the
// main window's project objects in place and changes nothing.
#include <QWidget>
#include <cstdint>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace gv {

class frmShell;

class frmProjectCheck : public QWidget {
  Q_OBJECT

 public:
  explicit frmProjectCheck(frmShell& shell, QWidget* parent = nullptr);

  // Runs the ticked checks, each followed by its summary message.
  void cmdCheck_Click();
  // The unset-elements check; appends its block to the log and returns
  // "문제없음" or the count of findings with "개의 문제가 발견되었습니다.".
  std::string ProjectPropertiesCheck(QProgressBar* bar, std::uint8_t first, std::uint8_t last);
  // The reference-file check over the project in `folder`, likewise.
  std::string ProjectFilesCheck(QProgressBar* bar, std::uint8_t first, std::uint8_t last, const std::string& folder);

  // The start of a report block: a blank line, the rules, now and the title.
  static std::string ReportHeading(const std::string& title);
  // The log's text (lines end in CR LF); others, such as the story editor,
  // append their own blocks to it.
  const std::string& LogText() const { return log_; }
  void AppendLog(const std::string& block);

  QGroupBox* fraCheck;
  QCheckBox* chkProperties;
  QLabel* Label2;
  QCheckBox* chkFiles;
  QLabel* Label3;
  QPushButton* cmdCheck;
  QCheckBox* chkStory;
  QLabel* Label1;
  QLabel* lblLog;
  QPlainTextEdit* txtLog;
  QProgressBar* pgbCheck;

 private:
  void ClearLog();

  frmShell& shell_;
  std::string log_;
};

}  // namespace gv
