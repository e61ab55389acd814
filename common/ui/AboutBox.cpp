/*
 * The constructor creates the controls and connects OK to accept, then Form_Load fills in the
 * texts and lays everything out from the labels' measured sizes; showEvent centres the window
 * again the first time it is shown.
 */
#include "common/ui/AboutBox.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "common/Functions.h"
#include "common/ui/FormLayout.h"

namespace gv {

// The revision is clamped to 0 to 32767 so it fits the 16-bit value ZeroPad takes; 42 gives
// "0042".
std::string VersionLine(int major, int minor, int revision) {
  return "for Windows95/98/NT4.0 Version " + std::to_string(major) + "." + std::to_string(minor) + " (Build " +
         ZeroPad(static_cast<std::int16_t>(std::clamp(revision, 0, 32767)), 4) + ")";
}

AboutBox::AboutBox(const AboutTexts& texts, QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(texts.Font);

  imgAppIcon = new QLabel(this);
  imgAppIcon->setObjectName("imgAppIcon");
  lblAppLongTitle = new QLabel(this);
  lblAppLongTitle->setObjectName("lblAppLongTitle");
  // Plain text, so the title block is shown as written and never read as markup.
  lblAppLongTitle->setTextFormat(Qt::PlainText);
  fraLicense = new QGroupBox(this);
  fraLicense->setObjectName("fraLicense");
  lblLicense = new QLabel(fraLicense);
  lblLicense->setObjectName("lblLicense");
  lblLicense->setTextFormat(Qt::PlainText);
  // The frame's height later adds 28 to the label's, leaving 16 pixels above the label and 12
  // below it.
  lblLicense->move(8, 16);
  sep1_1 = new QFrame(this);
  sep1_1->setObjectName("sep1_1");
  sep1_2 = new QFrame(this);
  sep1_2->setObjectName("sep1_2");
  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, [this] { accept(); });
  // The layout is done here, before the box is shown, so its size already fits the texts.
  Form_Load(texts);
}

void AboutBox::Form_Load(const AboutTexts& texts) {
  // A first size of 384 by 256 gives the two top controls a known form to be placed in.
  ResizeFormClient(this, 384, 256, false);
  PlaceControl(this, imgAppIcon, 32, 32, 32, 12, true);
  PlaceControl(this, lblAppLongTitle, 32, 32, 96, 12, true);
  setWindowTitle(QString::fromStdString(texts.Caption));
  lblAppLongTitle->setText(QString::fromStdString(texts.TitleBlock));
  lblAppLongTitle->adjustSize();
  if (!texts.Icon.isNull()) imgAppIcon->setPixmap(texts.Icon.pixmap(32, 32));
  lblLicense->setText(QString::fromStdString(texts.UserLine));
  lblLicense->adjustSize();

  // The title block's right edge, not its width, so a wide block is never cut.
  int left = lblAppLongTitle->x();
  // With the title at left 96 and 300 wide, the form becomes 428 wide; a narrower block keeps 384.
  int w = std::max(left + lblAppLongTitle->width() + 32, 384);
  ResizeFormClient(this, w, 256, false);
  // The frame runs from the title's left edge to 12 pixels short of the right edge.
  PlaceControl(this, fraLicense, width() - (left + 12), lblLicense->height() + 28, left, lblAppLongTitle->height() + 16,
               true);
  int y = fraLicense->y() + fraLicense->height() + 8;
  PlaceSeparatorLines(this, sep1_1, sep1_2, static_cast<std::int16_t>(y), 12, true);
  // OK is 88 wide and ends 12 pixels from the right edge, 8 below the separator.
  PlaceControl(this, cmdOK, 88, 22, width() - 100, y + 8, true);
  ResizeFormClient(this, w, cmdOK->y() + cmdOK->height() + 8, false);
  // Fixed once the last size is known, so the user cannot resize the box.
  setFixedSize(size());
  CenterForm(this);
  cmdOK->setFocus();
}

void AboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // CenterForm in Form_Load measured a window that had no frame yet; this second centring happens
  // only once, so later showings keep wherever the user moved the box.
  if (!centred_) {
    centred_ = true;
    CenterForm(this);
  }
}

}  // namespace gv
