/*
 * Runs the system graphics page. The combo lists the replaceable system pictures, and each item
 * carries the entry's number. Choosing one stores that number in selectedType_, shows the entry's
 * required size, and previews its file in the work folder. The button, a double click on the
 * preview, or a dropped .bmp then goes through SetSourceValue into SetSource. SetSource tests the
 * candidate and, if it passes, copies it over the work-folder file and then updates the preview.
 * selectedType_ is the state every step shares, so a type must be chosen before a replacement can
 * reach its target.
 */
#include "designer/publish/frmProjectResource.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <exception>

#include "common/CWinG.h"
#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "common/ui/PictureBox.h"
#include "common/ui/FormLayout.h"
#include "designer/publish/StretchImage.h"
#include "designer/publish/SystemPictureTable.h"
#include "designer/publish/modPublishCommon.h"
#include "designer/shell/DesignerArt.h"
#include "designer/shell/Hourglass.h"
#include "designer/shell/SourceImport.h"
#include "designer/shell/frmShell.h"
#include "designer/shell/modDesignerCommon.h"
#include "designer/shell/modEditor.h"
#include "platform/FileLookup.h"

namespace gv {
namespace {

// First line of the follow-up message that cannotSet shows after every refusal or error.
constexpr const char* kCannotSet = "소스를 설정할 수 없습니다.";

// The picture in the file, read as every designer window reads one (by its
// content, a huge one refused with the reader's own message); a null image
// when it cannot be read.
QImage ReadImage(const std::string& path) { return ToQImage(SourceImport::ReadPicture(path)); }

}  // namespace

// imgSourceTemp_0 stays hidden and takes no drops, so only imgSource_0 receives dropped files.
frmProjectResource::frmProjectResource(frmShell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
  setObjectName("frmProjectResource");
  setFont(DesignerFont());
  pfrProperty_0 = new QFrame(this);
  pfrProperty_0->setObjectName("pfrProperty_0");
  optProperty_0 = new QPushButton(QString::fromUtf8("타이틀"), this);
  optProperty_0->setObjectName("optProperty_0");
  lblType = new QLabel(QString::fromUtf8("그림의 종류(&T) :"), pfrProperty_0);
  lblType->setObjectName("lblType");
  cmbType = new QComboBox(pfrProperty_0);
  cmbType->setObjectName("cmbType");
  lblType->setBuddy(cmbType);
  lblSource_0 = new QLabel(pfrProperty_0);
  lblSource_0->setObjectName("lblSource_0");
  imgSource_0 = new StretchImage(pfrProperty_0);
  imgSource_0->setObjectName("imgSource_0");
  cmdSource_0 = new QPushButton(QString::fromUtf8("…"), pfrProperty_0);
  cmdSource_0->setObjectName("cmdSource_0");
  imgSourceTemp_0 = new StretchImage(pfrProperty_0);
  imgSourceTemp_0->setObjectName("imgSourceTemp_0");
  imgSourceTemp_0->setAcceptDrops(false);
  imgSourceTemp_0->hide();

  // Every handler runs through HandleEvent. This combo handler is connected before Form_Load fills
  // the combo, so the selection made there reaches cmbType_Click.
  connect(cmbType, &QComboBox::currentIndexChanged, this, [this] { HandleEvent([this] { cmbType_Click(); }); });
  connect(cmdSource_0, &QPushButton::clicked, this, [this] { HandleEvent([this] { cmdSource_Click(); }); });
  connect(imgSource_0, &StretchImage::DoubleClicked, this, [this] { HandleEvent([this] { cmdSource_Click(); }); });
  connect(imgSource_0, &StretchImage::FilesDropped, this, [this](const QStringList& files) {
    std::vector<std::string> paths;
    for (const QString& f : files) paths.push_back(S(f));
    HandleEvent([this, &paths] { imgSource_OLEDragDrop(paths); });
  });
  Form_Load();
}

void frmProjectResource::Form_Load() {
  setWindowTitle(QString::fromUtf8("그래픽 일람"));
  // The page has one frame; its tab is never shown.
  PlaceControl(this, optProperty_0, 59, 22, 6, 6, false);
  pfrProperty_0->setAutoFillBackground(true);
  pfrProperty_0->setBackgroundRole(QPalette::Button);
  PlaceControl(this, pfrProperty_0, 306, 265, 0, 6, true);
  PlaceControl(pfrProperty_0, lblType, 265, 12, 6, 6, true);
  PlaceControl(pfrProperty_0, cmbType, 265, 22, 6, 18, true);
  PlaceControl(pfrProperty_0, lblSource_0, 271, 12, 6, 48, true);
  PlaceControl(pfrProperty_0, imgSource_0, 265, 200, 6, 60, true);
  PlaceControl(pfrProperty_0, cmdSource_0, 22, 18, 276, 60, true);
  {
    // Items are added with signals blocked, so adding the first item does not fire cmbType_Click
    // early.
    QSignalBlocker quiet(cmbType);
    for (const SystemPictureEntry& e : SystemPictureTable()) cmbType->addItem(QString::fromUtf8(e.title), e.number);
  }
  // Going through -1 forces a change signal for index 0, which blocked addItem had already made
  // current; without it the label and preview would stay empty for the first entry.
  cmbType->setCurrentIndex(-1);
  cmbType->setCurrentIndex(0);
  ResizeFormClient(this, 306, 277, false);
}

void frmProjectResource::SetSourceValue(std::int32_t& maxBytes, std::int32_t& width, std::int32_t& height,
                                        std::string& path) const {
  // An unknown number, such as the starting -1, finds no entry, so the callers' zeros and empty
  // path stay as they are.
  const SystemPictureEntry* e = SystemPictureByNumber(selectedType_);
  if (!e) return;
  maxBytes = e->maxBytes;
  width = e->width;
  height = e->height;
  path = FolderWithSeparator(TrimFixedString(WorkFolder)) + e->file;
}

void frmProjectResource::cmbType_Click() {
  Hourglass hourglass(this);
  // At the -1 step in Form_Load there is no current item, so currentData is invalid and toInt
  // gives 0.
  selectedType_ = static_cast<std::int16_t>(cmbType->currentData().toInt());
  std::int32_t maxBytes = 0, width = 0, height = 0;
  std::string path;
  SetSourceValue(maxBytes, width, height, path);
  // With no entry found the label reads 0 by 0; the colour count shown is always 256.
  lblSource_0->setText(Q("폭： " + std::to_string(width) + " , 높이： " + std::to_string(height) + " , 색： 256"));
  // A missing or unreadable file leaves the preview as it was.
  if (path.empty() || !FileExists(path)) return;
  QImage picture = ReadImage(path);
  // A file that cannot be read also leaves the old preview.
  if (!picture.isNull()) imgSource_0->SetPicture(picture);
}

void frmProjectResource::cmdSource_Click() {
  Hourglass hourglass(this);
  std::int32_t maxBytes = 0, width = 0, height = 0;
  std::string path;
  SetSourceValue(maxBytes, width, height, path);
  // dropped false: the candidate comes from the file dialog.
  SetSource(maxBytes, width, height, path, false, "");
  // The shell is told of a change even after a cancel or a refusal.
  shell_.Changing();
}

void frmProjectResource::imgSource_OLEDragDrop(const std::vector<std::string>& files) {
  Hourglass hourglass(this);
  std::string candidate = files.empty() ? "" : files.front();
  // Only the first file counts, and the extension is compared in lower case, so "A.BMP" passes. An
  // empty list leaves the candidate empty and beeps.
  if (!candidate.empty() && S(Q(FileExtension(candidate)).toLower()) == "bmp") {
    std::int32_t maxBytes = 0, width = 0, height = 0;
    std::string path;
    SetSourceValue(maxBytes, width, height, path);
    SetSource(maxBytes, width, height, path, true, candidate);
  } else {
    Beep();
  }
  // Runs after a beep as well.
  shell_.Changing();
}

void frmProjectResource::SetSource(std::int32_t maxBytes, std::int32_t width, std::int32_t height,
                                   const std::string& path, bool dropped, const std::string& droppedFile) {
  // What follows a refusal or an error: the second message, with the
  // error's description (empty after a refusal of our own).
  auto cannotSet = [](const std::string& description) { Say(std::string(kCannotSet) + "\r\n" + description); };
  // No selected entry gives an empty path, and the method returns without any message.
  if (path.empty()) return;
  try {
    std::string candidate;
    if (dropped) {
      // Padding is trimmed from the dropped path before it is used.
      candidate = TrimFixedString(droppedFile);
    } else {
      FileDialogRequest request;
      request.title = "비트맵 파일을 연다";
      request.filter = "비트맵 파일 (*.bmp)|*.bmp";
      std::optional<std::string> chosen = Dialogs().OpenFile(request);
      if (!chosen) return;  // cancelled: nothing to say
      candidate = *chosen;
    }
    // A missing file gets one message and no follow-up.
    if (!FileExists(candidate)) {
      Say(candidate + " 은 없습니다.");
      return;
    }
    // Only a file larger than maxBytes is refused: with a limit of 1000, a 1000-byte file passes
    // and a 1001-byte file does not.
    if (FileLength(candidate) > maxBytes) {
      Say(candidate + " 사용할 수 없습니다. 파일사이즈가 너무 큽니다.");
      cannotSet("");
      return;
    }
    QImage picture = ReadImage(candidate);
    if (picture.isNull()) {
      // An unreadable picture gives the follow-up message with the bad-format description.
      cannotSet(RunError::DescriptionOf(err::BadFormat));
      return;
    }
    imgSourceTemp_0->SetPicture(picture);
    // The size must match exactly: for a 64 x 32 slot, a 65 x 32 picture is refused.
    if (picture.width() != width || picture.height() != height) {
      imgSourceTemp_0->ClearPicture();
      Say(candidate + " 사이즈가 부적절합니다.\r\n" + "사용가능한 그림은, 가로 " + std::to_string(width) +
          "도트, 세로 " + std::to_string(height) + "도트 에 한합니다.");
      cannotSet("");
      return;
    }
    imgSourceTemp_0->ClearPicture();
    const SystemPictureEntry* entry = SystemPictureByNumber(selectedType_);
    // Only entries with field set run the SurfaceTakes test.
    if (entry && entry->field && !SurfaceTakes(candidate)) {
      Say(candidate + " 사용할 수 없습니다. 256색(8비트) 비압축 비트맵이 아닙니다.");
      cannotSet("");
      return;
    }
    // The preview shows the new picture only once the work folder holds it.
    CopyFileReplace(candidate, ResolveNoCase(path));
    imgSource_0->SetPicture(picture);
  } catch (const std::exception& e) {
    cannotSet(e.what());
  }
}

}  // namespace gv
