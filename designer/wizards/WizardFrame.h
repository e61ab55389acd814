#pragma once
// The frame every resource wizard window of the designer is built on: one
// modeless window per resource file, owned by the main window, holding one
// resource object of its kind. It gives every wizard the same title row,
// toolbar (save, play, stop), source import, tabs and pages, load, save,
// close question and messages; the field editors (NumberField, TextField,
// LinkField, CheckField, ComboField) give the same fields.
//
// Building a wizard on it
//
//   class frmWizThing : public WizardFrame {
//    public:
//     explicit frmWizThing(QWidget* owner) : WizardFrame(owner, Kind()) {
//       Texts().fixedRefusal = "...";        // only the wordings that differ
//       // fields on Page(0), Page(1) ..., e.g.
//       //   auto* price = AddField<NumberField>(Page(0), FieldName{"Price", "표준가격 :"},
//       //       NumberSpec{NumberCheck::Long, 0, 999999, 0, "표준가격"},
//       //       BindNumber(thing_, &clsResThing::Price, &clsResThing::SetPrice));
//       //   price->Place(x, y, labelWidth, boxWidth);
//       // CheckField and ComboField are kept by the wizard itself.
//       PlaceTitleRow(x, y, labelWidth, boxWidth);   // txtFileTitle, cmdFileTitle
//       PlaceSourceRow(x, y, labelWidth, boxWidth);  // txtSourcePath, cmdSourcePath
//       Form_Load();                                 // last: the set-up
//     }
//    protected:
//     clsResBase& Resource() override { return thing_; }
//     void SetUpFields() override;  // the new file's values, under the set-up's error trap
//     void ShowObject() override;   // fills the fields after LoadFile has read the file
//    private:
//     clsResThing thing_;
//   };
//   // registered once, from the program's start through one procedure per library:
//   RegisterWizard(ResourceKind::Thing, [](frmShell& o) { return new frmWizThing(&o); });
//
// WizardKind says what differs between kinds in shape (pages and tabs, the
// source and its picture size, which toolbar buttons show, the save rule's
// flag; WizardKind::Of, UseSource and UseBitmap fill the usual part),
// WizardTexts the wordings that differ. The hooks:
//   SaveAllowed()        what a savable resource needs; the default: a title and,
//                        for a kind with a source, a source
//   optProperty_Click(i) the tab switch; call the frame's first
//   ShowSubPage()        fills the sub-page tab (WizardKind::subPageTab) from
//                        sub-record CurrentSubPage + 1; the frame keeps the
//                        browsing from counting as an edit
//   WriteResource(path)  writes the resource file (default: head word "GORV",
//                        Fixed cleared, the object's OutputFile)
//   SaveCompanions(path) copies the source data beside the written file; a
//                        kind without a source keeps its own companions here
//                        (default: the file lblSourceTempPath names to path.r1)
//   PictureChanged(img)  a picture was loaded with the file or imported
//   TakeSource(path, picture)  takes an accepted import (default: SourcePath,
//                        the source box, lblSourceTempPath, the picture, then
//                        SourceAccepted)
//   SourceAccepted()     an import was accepted (media wizards enable play)
//   imgSource_DblClick(), imgSource_DragDrop(files)  the picture's events
//                        (default: the source's import)
//   StopPreview()        stop a running preview (before an import, at unload)
//   cmdPlay_Click(), cmdStop_Click()  the preview buttons
//   Form_Unload()        call the frame's too
// Helpers: AddField, Page(i), PlaceTitleRow / PlaceSourceRow, ShowTab,
// MakeSubPageButtons, NoteState / RestoreState / RestoreChanged; a table of
// number fields: AddNumberRow, then SetUpNumbers and ShowNumbers; for a
// wizard with a further source: ChooseSourceFile, ReadPicture,
// PictureUnreadable, ImportFailed, CopyCompanion, CompanionUnreadable.
// Every event handler runs through Handle(), so no exception leaves it; the
// fields run theirs through the same.
//
// Behaviour every wizard shares: a new window asks for its title
// (CreateNewFile) and closes when none is given; LoadFile refuses a file it
// cannot read or one marked Fixed and closes; every edit runs Changing, which
// refreshes the caption "<title> - <kind word>" and the buttons and marks the
// window changed; the save writes the resource file (head word "GORV", Fixed
// cleared) and copies the source data to its companion (".r1") in the work
// folder; a failed save leaves the window changed; closing a changed window
// that can be saved asks whether to save, and a failed save keeps it open.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "designer/shell/SourceImport.h"
#include "designer/shell/WizardWindow.h"
#include "designer/wizards/NumberField.h"
#include "designer/wizards/WizardField.h"
#include "platform/TrueColorImage.h"
#include "resources/ResourceKind.h"
#include "resources/clsResBase.h"

class QFrame;
class QLabel;
class QPushButton;

namespace gv {

class ControlEvents;
class ImageBox;
class FieldTextBox;

// The shape of one kind's wizard.
struct WizardKind {
  ResourceKind kind;
  std::string word;               // "유닛": the caption's kind word
  std::vector<std::string> tabs;  // one page per caption; a single page shows no tab
  int pageWidth = 306;
  int pageHeight = 80;
  int tabWidth = 0;  // 0: the room right of the toolbar shared out
  // The tab that shows one of several indexed sub-records (a unit's class
  // slots, a class's abilities, a team's members); -1 for none. Switching
  // tabs then never counts as an edit.
  int subPageTab = -1;
  // The source data; an empty filter means the kind has none (no source row,
  // no companion file).
  std::string sourceFilter;      // "비트맵 파일 (*.bmp)|*.bmp"
  std::string sourceExtension;   // "bmp", compared without regard to case
  std::vector<std::string> moreSourceExtensions;  // further extensions a drop takes
  std::string sourceLabel;       // "그래픽 :"
  std::int32_t sourceLimit = 0;  // the largest source file in bytes
  int pictureWidth = 0;          // a picture of exactly this size; 0: no picture
  int pictureHeight = 0;
  // The battle field shows the picture: it must be one the field's surfaces
  // take (an uncompressed 8-bit bitmap), or the battle would show nothing.
  bool fieldPicture = false;
  // imgSource shown for a picture of any size; its double click and drop
  // are the wizard's (imgSource_DblClick, imgSource_DragDrop).
  bool pictureBox = false;
  bool keepSourceName = false;  // the import dialog offers the file chosen last
  bool showPlay = false;
  bool showStop = false;
  // Changing marks the window changed only while it can be saved, so edits
  // made before that do not count and closing asks nothing.
  bool changedOnlyWhenSavable = false;
  // Changing enables and disables cmdPlay together with cmdSave.
  bool playFollowsSave = true;

  // The kind with its caption word and its pages, each width x height.
  static WizardKind Of(ResourceKind kind, std::string word, std::vector<std::string> tabs, int pageWidth,
                       int pageHeight) {
    WizardKind k;
    k.kind = kind;
    k.word = std::move(word);
    k.tabs = std::move(tabs);
    k.pageWidth = pageWidth;
    k.pageHeight = pageHeight;
    return k;
  }
  // The source is a file the dialog lists by `filter`, with the extension
  // given, of at most `limit` bytes, labelled `label`.
  void UseSource(const std::string& filter, const std::string& extension, const std::string& label,
                 std::int32_t limit) {
    sourceFilter = filter;
    sourceExtension = extension;
    sourceLabel = label;
    sourceLimit = limit;
  }
  // The source is a bitmap of exactly width x height pixels and at most
  // `limit` bytes, labelled `label`.
  void UseBitmap(int width, int height, std::int32_t limit, const std::string& label) {
    UseSource("비트맵 파일 (*.bmp)|*.bmp", "bmp", label, limit);
    pictureWidth = width;
    pictureHeight = height;
  }
};

// The wordings of the frame's messages that differ between wizards; those
// of the import are SourceImport's.
struct WizardTexts : ImportWording {
  std::string fixedRefusal = "이 파일은 고칠 수 없습니다.   ";
  std::string fixedCaption = "파일 불러오기";
  std::string sourceMarker = "(설정마침)";
  std::string saveTip = "임시저장";
  std::string playTip = "연주";
  std::string stopTip = "정지";
  std::string saveFailedCaption = "파일 저장";
  std::string saveFailedText = "파일을 출력할 수 없습니다.";
  std::string invalidTitleEnd = " 파일은, 무효한 파일명입니다.";  // after the refused title
  std::string retitleQuestionLead = "저장할 파일의 이름을 ";  // before the new title
  std::string retitleQuestionEnd = " 파일로 변경하고, 저장할 때는 새로운 파일을 작성합니다. 괜찮겠습니까 ？";
  std::string closeQuestionLead = " 파일의 내용이 변경되었습니다. ";  // after the title
  std::string closeQuestionEnd = "변경된 것을 저장합니까？";
  // The end of the set-up failure box for want of memory.
  std::string outOfMemory = "다른 어플리케이션, 윈도우등을 닫고 메모리를 확보해주세요.";
};

class WizardFrame : public WizardWindow, public FieldHost {
  Q_OBJECT

 public:
  WizardFrame(QWidget* owner, WizardKind kind);
  ~WizardFrame() override;

  // ---- what the main window and the designer call ----
  // Puts the title into the title box (which runs Changing).
  void DefaultFileTitle(const std::string& title);
  // Asks for the new file's title; closes the window when none is given.
  void CreateNewFile() override;
  // Reads the resource file at `path` into the window.
  void LoadFile(const std::string& path) override;
  // Caption and buttons from the window's state; marks it changed.
  void Changing() override;
  // After a save: not changed, save disabled, the resource list refreshed.
  void Saving();

  // ---- the frame's commands ----
  void cmdFileTitle_Click();
  // Writes the resource file and its companion; false when it failed.
  bool cmdSave_Click();
  void cmdSourcePath_Click();
  // Files dropped on the source box (or on the wizard's picture).
  void txtSourcePath_DragDrop(const std::vector<std::string>& files);
  // Hides every page, then shows page `index`; the sub-page tab shows its
  // sub-record afresh.
  virtual void optProperty_Click(int index);
  // Shows sub-record index + 1 on the sub-page tab; browsing never counts
  // as an edit.
  void optSubPage_Click(int index);
  virtual void cmdStop_Click();

  // ---- state ----
  // The sub-record the sub-page tab shows, 0 up (the sub-record is this + 1).
  std::int16_t CurrentSubPage = 0;
  bool IsChanged() const { return changed_; }
  bool IsClosing() const { return closing_; }
  const WizardKind& Kind() const { return kind_; }
  // The title box's text, trimmed.
  std::string Title() const;
  // The source box's text, trimmed.
  std::string SourceText() const;
  // The path the next save writes the resource file to.
  std::string TargetPath() const;

  // FieldHost
  void Handle(const std::function<void()>& handler) override;
  QWidget* DialogOwner() override { return this; }

  // ---- the controls every wizard has ----
  std::vector<QPushButton*> optProperty;
  std::vector<QFrame*> pfrProperty;
  QLabel* lblFileTitleTitle;
  FieldTextBox* txtFileTitle;
  QPushButton* cmdFileTitle;
  QPushButton* cmdSave;
  QPushButton* cmdPlay;
  QPushButton* cmdStop;
  QLabel* lblSourcePathTitle;
  FieldTextBox* txtSourcePath;
  QPushButton* cmdSourcePath;
  QLabel* lblSourceTempPath;
  ImageBox* imgSource;
  ImageBox* imgSourceTemp;
  // The sub-page buttons, when the wizard has a sub-page tab.
  std::vector<QPushButton*> optSubPage;

 protected:
  // The pages' top edge, below the title row and the toolbar.
  static constexpr int kPageTop = 34;

  virtual clsResBase& Resource() = 0;
  // The new file's values, run by Form_Load under its error trap.
  virtual void SetUpFields() {}
  // Fills the fields from the object once LoadFile has read the file.
  virtual void ShowObject() {}
  virtual bool SaveAllowed();
  virtual bool WriteResource(const std::string& target);
  virtual bool SaveCompanions(const std::string& target);
  virtual void PictureChanged(const TrueColorImage& /*picture*/) {}
  // Fills the sub-page tab's fields from sub-record CurrentSubPage + 1.
  virtual void ShowSubPage() {}
  virtual void SourceAccepted() {}
  // Takes the imported file (and its picture, for a picture kind): the
  // object's SourcePath, the source box and lblSourceTempPath, the picture
  // shown, then SourceAccepted.
  virtual void TakeSource(const std::string& path, const TrueColorImage& picture);
  // The picture box's double click and drop: the source's import.
  virtual void imgSource_DblClick() { cmdSourcePath_Click(); }
  virtual void imgSource_DragDrop(const std::vector<std::string>& files) { txtSourcePath_DragDrop(files); }
  virtual void StopPreview() {}

  void Form_QueryUnload(QCloseEvent* event) override;
  void Form_Unload() override;

  // The set-up: pages, tabs, the wizard's SetUpFields, toolbar, size, page 0
  // and Changing. A failure is reported and sets the main window's
  // WizardSetupFailed; the window stays open.
  void Form_Load();
  // A failed set-up said in a box titled with the program's title: the
  // description in full-width characters and the number, and for want of
  // memory (7) what to do; the main window's WizardSetupFailed is set.
  void SetupFailed(int number, const std::string& description);
  // Closes the window without asking.
  void Unload();
  QFrame* Page(int index) const { return pfrProperty.at(static_cast<std::size_t>(index)); }
  WizardTexts& Texts() { return texts_; }
  bool HasSource() const { return !kind_.sourceFilter.empty(); }
  bool IsPictureKind() const { return kind_.pictureWidth > 0; }
  void PlaceTitleRow(int x, int y, int labelWidth, int boxWidth);
  void PlaceSourceRow(int x, int y, int labelWidth, int boxWidth);
  // A label `name` of one line on the page, `width` pixels wide.
  static QLabel* AddLabel(QWidget* page, const QString& name, const std::string& text, int x, int y, int width);
  // Shows the tab as the user's click would: checked, then the switch.
  void ShowTab(int index);

  // The changed flag and the save button, noted and put back, so that
  // browsing a tab or a sub-page never counts as an edit.
  struct FrameState {
    bool changed;
    bool saveEnabled;
  };
  FrameState NoteState() const;
  void RestoreState(const FrameState& state);
  // The flag put back, and saving enabled when it is set and allowed.
  void RestoreChanged(bool changed);

  // The row of `count` sub-page buttons optSubPage_0 ... captioned "1" ...,
  // `width` pixels each from 6 pixels in along the top of the sub-page tab's
  // page; only the first `shown` are shown.
  void MakeSubPageButtons(int count, int shown, int width);
  // Checks the button as the window does, without running its click.
  static void CheckQuietly(QPushButton* button);

  // The import: the dialog's choice, or the dropped file.
  void SetSource(bool dropped, const std::string& path);
  // The file an import takes: the dropped path, trimmed, or the open
  // dialog's choice (offering *lastName when given, which then keeps the
  // choice). Nothing when the dialog was cancelled, the file is missing or
  // it is over `limit` bytes; the last two are reported, a too large file
  // with the import failure.
  std::optional<std::string> ChooseSourceFile(bool dropped, const std::string& given, const std::string& filter,
                                              std::int32_t limit, std::string* lastName);
  // "소스를 설정할 수 없습니다." (the wizard's wording).
  void ImportFailed();
  // A file the import could not read as a picture.
  void PictureUnreadable(const std::string& path);
  // A picture file of any format the system reads; an empty picture when it cannot.
  static TrueColorImage ReadPicture(const std::string& path);
  // Copies the source data `from` to the companion `to`, unless they are
  // one file; a failure is said and gives false.
  bool CopyCompanion(const std::string& from, const std::string& to);
  // The companion of a loaded file cannot be read: said, and the source
  // has to be imported again.
  static void CompanionUnreadable(const std::string& companion);

  // Makes a field of this window (its controls on the page given first) and keeps it.
  template <typename F, typename... A>
  F* AddField(A&&... args) {
    auto field = std::make_unique<F>(*this, std::forward<A>(args)...);
    F* raw = field.get();
    fields_.push_back(std::move(field));
    return raw;
  }

  // The number field of a table row on `page`, its box tested by `check`;
  // kept with the row's value for SetUpNumbers and ShowNumbers.
  NumberField* AddNumberRow(QWidget* page, NumberRow row, NumberCheck check);
  // Every number field made from a row set to a new file's value.
  void SetUpNumbers();
  // Every number field made from a row shown from the object.
  void ShowNumbers();

  std::vector<std::unique_ptr<WizardField>> fields_;

 private:
  void BuildControls();
  void PlaceToolbar();
  // The companion of a loaded file shown as its source; false when unreadable.
  void ShowCompanion(const std::string& companion);
  bool AskOverwrite(const std::string& title, const std::string& oldTitle);

  // The number fields made from rows, with a new file's values.
  std::vector<std::pair<NumberField*, std::int32_t>> numbers_;
  ControlEvents* imgSourceEvents_;
  WizardKind kind_;
  WizardTexts texts_;
  bool changed_ = false;
  bool closing_ = false;
  std::string lastSourceName_;
};

}  // namespace gv
