#pragma once
// The about box the programs show: an icon, a title block with the
// program's title, version and build, the copyright lines, a framed user
// line, an etched separator and OK, laid out at load so the window fits its
// texts: at least 384 pixels wide, and 32 pixels right of the title block.
#include <QDialog>
#include <QFont>
#include <QIcon>
#include <string>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace gv {

struct AboutTexts {
  std::string Caption;
  std::string TitleBlock;  // lines separated by "\n"
  std::string UserLine;
  QFont Font;
  QIcon Icon;  // none: the image stays empty
};

class AboutBox : public QDialog {
  Q_OBJECT

 protected:
  AboutBox(const AboutTexts& texts, QWidget* parent);

 protected:
  // Centred again once its frame is known.
  void showEvent(QShowEvent* event) override;

 private:
  void Form_Load(const AboutTexts& texts);
  bool centred_ = false;

  QLabel* imgAppIcon;
  QLabel* lblAppLongTitle;
  QGroupBox* fraLicense;
  QLabel* lblLicense;
  QFrame* sep1_1;
  QFrame* sep1_2;
  QPushButton* cmdOK;
};

// "for Windows95/98/NT4.0 Version 1.2 (Build 0042)"
std::string VersionLine(int major, int minor, int revision);

}  // namespace gv
