#pragma once
// The system graphics page: lists the replaceable system pictures, shows
// the size each must have and a preview of its file in the work folder, and
// replaces that file by a bitmap the user picks or drops once it passes the
// picture's file size and exact size tests.
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace gv {

class StretchImage;
class frmShell;

class frmProjectResource : public QWidget {
  Q_OBJECT

 public:
  explicit frmProjectResource(frmShell& shell, QWidget* parent = nullptr);

  // The selected picture's largest file, its size and its file in the work
  // folder; nothing is set when no picture is selected.
  void SetSourceValue(std::int32_t& maxBytes, std::int32_t& width, std::int32_t& height, std::string& path) const;
  std::int16_t SelectedType() const { return selectedType_; }

  void cmbType_Click();
  // Replacement through the file dialog.
  void cmdSource_Click();
  // Replacement by the first of the dropped files; another kind of file,
  // or a drop without files, only beeps.
  void imgSource_OLEDragDrop(const std::vector<std::string>& files);

  QFrame* pfrProperty_0;
  QPushButton* optProperty_0;
  QLabel* lblType;
  QComboBox* cmbType;
  QLabel* lblSource_0;
  StretchImage* imgSource_0;
  QPushButton* cmdSource_0;
  StretchImage* imgSourceTemp_0;

 private:
  void Form_Load();
  void SetSource(std::int32_t maxBytes, std::int32_t width, std::int32_t height, const std::string& path, bool dropped,
                 const std::string& droppedFile);

  frmShell& shell_;
  std::int16_t selectedType_ = -1;
};

}  // namespace gv
