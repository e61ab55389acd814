// The main window's resource list: kinds, the commands that need a file,
// wizard windows in their slots, rename, copy and delete with companions,
// the drag out of the list and its pop-up menu.
#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "DesignerFixture.h"
#include "common/Functions.h"
#include "designer/shell/PageControls.h"
#include "designer/shell/modEditor.h"

#include <optional>

using namespace gv;
using namespace gvtest;

namespace {

class ResourceList : public DesignerTest {
 protected:
  // Every test works in a Projects/Work folder under the settings directory. The project folder
  // carries a trailing slash and the work folder does not.
  ResourceList() {
    folder = settings.dir().File("Projects/Work");
    fs::create_directories(folder);
    WorkFolder = folder;
    ProjectFolder = folder + "/";
    ProjectFileTitle = "Work.gvp";
  }
  std::string File(const std::string& name) const { return folder + "/" + name; }
  void Write(const std::string& name, const std::string& bytes = "x") const {
    settings.dir().Write("Projects/Work/" + name, bytes);
  }
  static QListWidget* List(frmShell& w) { return Control<QListWidget>(&w, "flsResource"); }
  static QStringList Rows(frmShell& w) {
    QStringList rows;
    for (int i = 0; i < List(w)->count(); ++i) rows << List(w)->item(i)->text();
    return rows;
  }
  // A press of the mouse on a row, as the user selects a file.
  static void Press(frmShell& w, int row, Qt::MouseButton button = Qt::LeftButton) {
    // The press lands on the row's centre, as a user's click would.
    QPoint at = List(w)->visualItemRect(List(w)->item(row)).center();
    QTest::mouseClick(List(w)->viewport(), button, {}, at);
  }
  // The work folder holds these files only.
  void Refill(const std::vector<std::pair<std::string, std::string>>& files) const {
    // Every existing file is removed first, so each case starts from exactly the listed files.
    for (const auto& f : Files(folder)) fs::remove(File(f));
    for (const auto& [name, bytes] : files) Write(name, bytes);
  }
  // The first file chosen with the mouse, and the name prompt's answer ready.
  void ChooseFirst(frmShell& w, const std::optional<std::string>& answer) {
    // The list is filled before row 0 is pressed, because the press needs a row to hit.
    w.ListReplace();
    Press(w, 0);
    dialogs.Clear();
    dialogs.AnswerText(answer);
  }
  static void SelectKind(frmShell& w, int kind) { Button(&w, QString("optResType_%1").arg(kind))->click(); }
  // Whether each of the file commands is enabled, in the order
  // Open, Delete, Save as, Rename, Add, and the buttons Open, Add, Refresh.
  static std::vector<bool> Commands(frmShell& w) {
    // The eight flags come in this fixed order, which the expected vectors in the tests spell out.
    return {Action(&w, "mnuResOpen")->isEnabled(),   Action(&w, "mnuResDelete")->isEnabled(),
            Action(&w, "mnuResSaveAs")->isEnabled(), Action(&w, "mnuResRename")->isEnabled(),
            Action(&w, "mnuResAdd")->isEnabled(),    Button(&w, "cmdOpen")->isEnabled(),
            Button(&w, "cmdAdd")->isEnabled(),       Button(&w, "cmdRefresh")->isEnabled()};
  }
  static void RegisterFakeWizards() {
    // A FakeWizard factory is registered for each kind from 1 to kResourceKindCount, so Open and
    // Add can enable for every kind.
    for (int k = 1; k <= kResourceKindCount; ++k)
      RegisterWizard(static_cast<ResourceKind>(k), [](frmShell& owner) { return new FakeWizard(&owner); });
  }
  std::string folder;
};

}  // namespace

TEST_F(ResourceList, AKindListsItsHeaderFilesOnly) {
  // Under the default kind, only the .stb header files show. They are sorted "A.STB" before
  // "b.stb", and the companion ".r1" file, the hidden file and other kinds are left out.
  for (const char* name : {"b.stb", "A.STB", "a.stb.r1", "hero.unt", "hero.unt.r1", "x.ssb", ".hidden.stb"})
    Write(name);
  frmShell w;
  w.ListReplace();
  EXPECT_EQ(Rows(w), QStringList({"A.STB", "b.stb"}));
  Action(&w, "mnuResType_5")->trigger();
  EXPECT_TRUE(Button(&w, "optResType_5")->isChecked());
  EXPECT_EQ(Rows(w), QStringList({"hero.unt"}));
  EXPECT_EQ(Control<QLabel>(&w, "lblSelectedType")->text(), QString::fromUtf8("유닛일람"));
  SelectKind(w, 16);
  EXPECT_EQ(Rows(w), QStringList({"x.ssb"}));
  EXPECT_EQ(w.SelectedResType(), ResourceKind::SceneSymbol);
  for (int k = 1; k <= kResourceKindCount; ++k)
    EXPECT_EQ(Action(&w, QString("mnuResType_%1").arg(k).toUtf8().constData())->isChecked(), k == 16) << k;
}

TEST_F(ResourceList, FileCommandsFollowTheMouseAndTheWizards) {
  Write("a.stb");
  Write("b.stb");
  frmShell w;
  w.show();
  w.ListReplace();
  using C = std::vector<bool>;
  // Without a wizard window for the kind, nothing opens or adds.
  EXPECT_EQ(Commands(w), (C{false, false, false, false, false, false, false, true}));
  Press(w, 0);
  // A pressed file enables Delete, Save as and Rename, which need no wizard.
  EXPECT_EQ(Commands(w), (C{false, true, true, true, false, false, false, true}));

  RegisterFakeWizards();
  w.ListReplace();
  // Refilling the list drops the choice, and the registered wizards now enable Add.
  EXPECT_EQ(Commands(w), (C{false, false, false, false, true, false, true, true}));
  // The keyboard moves the current file without enabling anything.
  List(w)->setFocus();
  List(w)->setCurrentRow(0);
  QTest::keyClick(List(w), Qt::Key_Down);
  EXPECT_EQ(List(w)->currentRow(), 1);
  EXPECT_EQ(Commands(w), (C{false, false, false, false, true, false, true, true}));
  // A double click where no file is opens nothing.
  List(w)->clearSelection();
  // The double click lands near the bottom-left of the viewport, below both rows, so it hits no
  // file.
  QTest::mouseDClick(List(w)->viewport(), Qt::LeftButton, {}, QPoint(4, List(w)->viewport()->height() - 4));
  EXPECT_EQ(CountOpenWizards(), 0);
  EXPECT_EQ(Commands(w), (C{false, false, false, false, true, false, true, true}));
  Press(w, 1);
  // A pressed file with a wizard registered enables all eight commands.
  EXPECT_EQ(Commands(w), (C{true, true, true, true, true, true, true, true}));
  SelectKind(w, 2);
  // Changing kind drops the chosen file, leaving only Add and Refresh enabled.
  EXPECT_EQ(Commands(w), (C{false, false, false, false, true, false, true, true}));
}

TEST_F(ResourceList, AThousandFilesTakeNoNewOne) {
  RegisterFakeWizards();
  // A thousand files of the kind disable Add. After one is removed and the list is refreshed, 999
  // files allow it again.
  for (int i = 0; i < 1000; ++i) Write("f" + std::to_string(i) + ".unt", "");
  frmShell w;
  SelectKind(w, 5);
  EXPECT_FALSE(Action(&w, "mnuResAdd")->isEnabled());
  EXPECT_FALSE(Button(&w, "cmdAdd")->isEnabled());
  fs::remove(File("f0.unt"));
  Action(&w, "mnuResReplace")->trigger();
  EXPECT_TRUE(Action(&w, "mnuResAdd")->isEnabled());
}

TEST_F(ResourceList, AWizardOpensInASlotAndTheListWaitsForIt) {
  RegisterFakeWizards();
  Write("theme.mus");
  frmShell w;
  w.show();
  SelectKind(w, 13);
  Press(w, 0);
  FakeWizard* seen = nullptr;
  // cmdOpen does not return until the wizard closes, so these checks are queued to run inside that
  // wait. The wizard is in slot 1, owned by the main window as a dialog, loaded with the file's
  // full path, and played once because the kind is music.
  QTimer::singleShot(0, [&] {
    seen = static_cast<FakeWizard*>(w.WizardInSlot(1));
    ASSERT_NE(seen, nullptr);
    EXPECT_TRUE(seen->isVisible());
    EXPECT_EQ(seen->parentWidget(), &w);
    EXPECT_EQ(seen->windowType(), Qt::Dialog) << "owned by the main window";
    EXPECT_EQ(seen->WindowNumber, 1);
    EXPECT_EQ(seen->loaded, File("theme.mus"));
    EXPECT_EQ(seen->played, 1) << "music plays at once";
    EXPECT_TRUE(w.Changed);
    EXPECT_EQ(CountOpenWizards(), 1);
    seen->close();
  });
  Button(&w, "cmdOpen")->click();
  EXPECT_NE(seen, nullptr);
  // Closing the wizard ended the wait and freed slot 1.
  EXPECT_EQ(CountOpenWizards(), 0);
  EXPECT_EQ(w.WizardInSlot(1), nullptr);

  // A new file: the wizard starts one; nothing is played.
  SelectKind(w, 5);
  QTimer::singleShot(0, [&] {
    auto* wizard = static_cast<FakeWizard*>(w.WizardInSlot(1));
    ASSERT_NE(wizard, nullptr);
    EXPECT_TRUE(wizard->created);
    EXPECT_EQ(wizard->played, 0);
    wizard->close();
  });
  // Add makes the wizard create a new file, and nothing is played.
  Button(&w, "cmdAdd")->click();
  EXPECT_EQ(CountOpenWizards(), 0);
}

TEST_F(ResourceList, TheSameFileOpensTwiceInTwoSlotsAndTheCallsReturnInnermostFirst) {
  RegisterFakeWizards();
  Write("hero.unt");
  frmShell w;
  w.show();
  SelectKind(w, 5);
  Press(w, 0);
  std::vector<int> returned;
  // The second OpenWizard call runs inside the first call's wait and opens the same file in slot
  // 2. Closing slot 1 first does not end the outer call while the inner one waits. Closing slot 2
  // then unwinds the inner call before the outer one, which gives {2, 1}.
  QTimer::singleShot(0, [&] {
    ASSERT_NE(w.WizardInSlot(1), nullptr);
    QTimer::singleShot(0, [&] {
      ASSERT_NE(w.WizardInSlot(2), nullptr);
      EXPECT_EQ(static_cast<FakeWizard*>(w.WizardInSlot(2))->loaded, File("hero.unt"));
      // The first window closes first; its call still waits for the second.
      w.WizardInSlot(1)->close();
      QTimer::singleShot(0, [&] {
        EXPECT_TRUE(returned.empty());
        w.WizardInSlot(2)->close();
      });
    });
    w.OpenWizard(false);
    returned.push_back(2);
  });
  w.OpenWizard(false);
  returned.push_back(1);
  EXPECT_EQ(returned, (std::vector<int>{2, 1}));
  EXPECT_EQ(CountOpenWizards(), 0);
}

TEST_F(ResourceList, AWizardThatFailsItsSetUpIsNotWaitedFor) {
  // The factory flags a failed set-up. OpenWizard then returns without loading or waiting, clears
  // the flag and leaves Changed false.
  RegisterWizard(ResourceKind::Unit, [](frmShell& owner) {
    owner.WizardSetupFailed = true;
    return new FakeWizard(&owner);
  });
  Write("hero.unt");
  frmShell w;
  SelectKind(w, 5);
  Press(w, 0);
  w.OpenWizard(false);
  EXPECT_FALSE(w.WizardSetupFailed);
  EXPECT_FALSE(w.Changed);
  EXPECT_EQ(CountOpenWizards(), 1) << "the window keeps its slot until the user closes it";
  auto* left = w.findChild<FakeWizard*>();
  ASSERT_NE(left, nullptr);
  EXPECT_TRUE(left->loaded.empty());
  left->close();
  // Deferred deletions are processed here so that the closed window is gone before the count is
  // taken again.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(CountOpenWizards(), 0);
}

TEST_F(ResourceList, AFileThatIsGoneOrTooManyWindowsOpenNoWizard) {
  RegisterFakeWizards();
  Write("hero.unt");
  frmShell w;
  SelectKind(w, 5);
  Press(w, 0);
  // The file is removed after it is chosen. Opening then finds it gone, shows no message and marks
  // nothing changed.
  fs::remove(File("hero.unt"));
  w.OpenWizard(false);
  EXPECT_EQ(CountOpenWizards(), 0);
  EXPECT_TRUE(dialogs.Messages().empty()) << "only a beep";
  EXPECT_FALSE(w.Changed);

  std::vector<std::unique_ptr<QWidget>> windows;
  for (int i = 0; i < 12; ++i) windows.push_back(std::make_unique<QWidget>(&w, Qt::Window));
  // The twelve extra windows plus the main window give 13 loaded windows. That is enough to make
  // OpenWizard(true) show the window-limit message, titled kDesignerTitle, and open nothing.
  EXPECT_EQ(w.LoadedWindowCount(), 13);
  dialogs.AnswerMsgBox(mb::Ok);
  w.OpenWizard(true);
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{"동시에 여는 윈도우는 4개까지입니다.더 이상 윈도우를 열 수 없습니다."});
  EXPECT_EQ(dialogs.shown()[0].title, kDesignerTitle);
  EXPECT_EQ(CountOpenWizards(), 0);
}

TEST_F(ResourceList, RenameTakesTheBaseNameAndMovesTheCompanions) {
  struct Case {
    std::optional<std::string> answer;
    std::string result;   // the file afterwards, or empty when nothing changes
    std::string message;  // the message shown, if any
  };
  // The typed extension is dropped and the file's own is kept, so "def.txt" becomes "def.stb".
  // Path parts are dropped, so "../../outside" stays in the folder. The 18 Hangul characters are
  // cut to 16, which is 32 bytes, before ".stb" is added. Blank input and a cancel change nothing.
  // An invalid name and an existing name each show a message.
  const Case cases[] = {
      {"def.txt", "def.stb", ""},
      {"../../outside", "outside.stb", ""},
      {"  ", "", ""},
      {std::nullopt, "", ""},
      {"a*b", "", "a*b 부정확한 파일명입니다."},
      {"other", "", "abc.stb의 이름을 변경할 수 없습니다. 지정된 파일명은 이미 존재합니다."},
      {"가나다라마바사아자차카타파하가나다라", "가나다라마바사아자차카타파하가나.stb", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.value_or("(cancelled)"));
    Refill({{"abc.stb", "head"}, {"abc.stb.r1", "one"}, {"abc.stb.r3", "three"}, {"other.stb", "x"}});
    frmShell w;
    ChooseFirst(w, c.answer);
    // A message-box answer is queued only when the case expects a message.
    if (!c.message.empty()) dialogs.AnswerMsgBox(mb::Ok);
    Action(&w, "mnuResRename")->trigger();
    ASSERT_GE(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "이름의 변경");
    EXPECT_EQ(dialogs.shown()[0].text, "새로운 이름( 32문자까지)을 입력해주세요.");
    EXPECT_EQ(dialogs.shown()[0].defaultText, "abc.stb");
    if (c.result.empty()) {
      EXPECT_TRUE(FileExists(File("abc.stb")));
      EXPECT_FALSE(w.Changed);
    } else {
      EXPECT_FALSE(FileExists(File("abc.stb")));
      EXPECT_EQ(TempDir::Read(File(c.result)), "head");
      EXPECT_EQ(TempDir::Read(File(c.result + ".r1")), "one");
      EXPECT_EQ(TempDir::Read(File(c.result + ".r3")), "three");
      // Only the companions that exist are moved; no ".r2" appears.
      EXPECT_FALSE(FileExists(File(c.result + ".r2")));
      EXPECT_TRUE(w.Changed);
      // The refresh after renaming dropped the chosen file, which disables Delete.
      EXPECT_FALSE(Action(&w, "mnuResDelete")->isEnabled()) << "the list was refreshed";
    }
    std::vector<std::string> expected;
    if (!c.message.empty()) expected.push_back(c.message);
    EXPECT_EQ(dialogs.Messages(), expected);
    // No case lets the file leave the work folder.
    EXPECT_FALSE(FileExists(settings.dir().File("outside.stb")));
  }
}

TEST_F(ResourceList, SaveAsCopiesUnderTheNameAsTyped) {
  struct Case {
    std::optional<std::string> answer;
    std::vector<int> replies;  // answers to the boxes: the refusal or the overwrite question
    std::string copy;          // the file that holds a copy afterwards
    std::vector<std::string> messages;
  };
  // ".stb" is appended unless the name already ends with it in any letter case, so "def.txt"
  // becomes "def.txt.stb" and "DEF.STB" stays as typed. "../def" is refused with an OK box. For
  // "other", No keeps the old file and Yes overwrites it with a copy.
  const Case cases[] = {
      {"def.txt", {}, "def.txt.stb", {}},
      {"DEF.STB", {}, "DEF.STB", {}},
      {"../def", {mb::Ok}, "", {"../def 파일은 부정확한 파일명입니다."}},
      {"", {}, "", {}},
      {"other", {mb::No}, "", {"other.stb 이미 존재합니다. 덮어씁니까？"}},
      {"other", {mb::Yes}, "other.stb", {"other.stb 이미 존재합니다. 덮어씁니까？"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.value_or("(cancelled)"));
    Refill({{"abc.stb", "head"}, {"abc.stb.r2", "two"}, {"other.stb", "old other"}, {"other.stb.r3", "kept"}});
    frmShell w;
    ChooseFirst(w, c.answer);
    for (int r : c.replies) dialogs.AnswerMsgBox(r);
    Action(&w, "mnuResSaveAs")->trigger();
    EXPECT_EQ(dialogs.shown()[0].title, "이름을 붙여서 저장");
    EXPECT_EQ(dialogs.Messages(), c.messages);
    for (const auto& shown : dialogs.shown()) {
      if (shown.kind != "msgbox") continue;
      EXPECT_EQ(shown.title, "이름을 붙여서 저장");
      // The refusal case's box is answered with OK and has its own style, so only the overwrite
      // question's style is checked.
      if (c.replies != std::vector<int>{mb::Ok}) {
        EXPECT_EQ(shown.style, mb::YesNo | mb::Exclamation | mb::DefaultButton2);
      }
    }
    EXPECT_EQ(TempDir::Read(File("abc.stb")), "head");
    if (!c.copy.empty()) {
      EXPECT_EQ(TempDir::Read(File(c.copy)), "head");
      EXPECT_EQ(TempDir::Read(File(c.copy + ".r2")), "two");
      EXPECT_TRUE(w.Changed);
    } else {
      EXPECT_EQ(TempDir::Read(File("other.stb")), "old other");
    }
    // A companion the original lacks stays where it is.
    EXPECT_EQ(TempDir::Read(File("other.stb.r3")), "kept");
  }
}

TEST_F(ResourceList, SavingAFileAsItselfAsksThenCopiesNothing) {
  Write("abc.stb", "head");
  frmShell w;
  w.ListReplace();
  Press(w, 0);
  // "abc" gains ".stb" and names the chosen file itself. The overwrite question still appears and
  // is answered Yes, yet no file is copied and Changed is still set.
  dialogs.AnswerText("abc");
  dialogs.AnswerMsgBox(mb::Yes);
  Action(&w, "mnuResSaveAs")->trigger();
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"abc.stb 이미 존재합니다. 덮어씁니까？"});
  EXPECT_EQ(TempDir::Read(File("abc.stb")), "head");
  EXPECT_EQ(Files(folder), std::vector<std::string>{"abc.stb"});
  EXPECT_TRUE(w.Changed);
}

TEST_F(ResourceList, DeleteTakesTheCompanionsAndAlwaysMarksTheProjectChanged) {
  Write("abc.stb");
  Write("abc.stb.r1");
  Write("abc.stb.r3");
  Write("abcd.stb");
  frmShell w;
  w.ListReplace();
  Press(w, 0);
  // Answering No keeps the file, but Changed is already set.
  dialogs.AnswerMsgBox(mb::No);
  Action(&w, "mnuResDelete")->trigger();
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text, File("abc.stb") + " 삭제합니다. 괜찮겠습니까？");
  EXPECT_EQ(dialogs.shown()[0].title, "리소스의 삭제 ");
  EXPECT_EQ(dialogs.shown()[0].style, mb::YesNo | mb::DefaultButton2);
  EXPECT_TRUE(FileExists(File("abc.stb")));
  EXPECT_TRUE(w.Changed);

  dialogs.AnswerMsgBox(mb::Yes);
  Action(&w, "mnuResDelete")->trigger();
  // Deleting takes the header and both of its companions, but not "abcd.stb", whose name only
  // begins the same way.
  EXPECT_EQ(Files(folder), std::vector<std::string>{"abcd.stb"});
  EXPECT_EQ(Rows(w), QStringList({"abcd.stb"}));
}

TEST_F(ResourceList, DraggingNeedsTheOptionAndRightClickPopsTheMenu) {
  RegisterFakeWizards();
  Write("hero.unt");
  std::vector<std::string> dragged;
  auto saved = frmShell::StartListDrag;
  frmShell::StartListDrag = [&](QWidget*, const std::string& name) { dragged.push_back(name); };
  frmShell w;
  w.show();
  SelectKind(w, 5);
  QPoint at = List(w)->visualItemRect(List(w)->item(0)).center();
  QTest::mousePress(List(w)->viewport(), Qt::LeftButton, {}, at);
  // A two-pixel move with the left button held is a drag gesture. It starts nothing until
  // DragDropList is "1".
  QMouseEvent move(QEvent::MouseMove, at + QPoint(2, 2), List(w)->viewport()->mapToGlobal(at + QPoint(2, 2)),
                   Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(List(w)->viewport(), &move);
  EXPECT_TRUE(dragged.empty());
  EXPECT_TRUE(DraggedFileName.empty());
  DragDropList = "1";
  QApplication::sendEvent(List(w)->viewport(), &move);
  EXPECT_EQ(dragged, std::vector<std::string>{"hero.unt"});
  EXPECT_EQ(DraggedFileName, "hero.unt");
  QTest::mouseRelease(List(w)->viewport(), Qt::LeftButton, {}, at);
  frmShell::StartListDrag = saved;

  auto* menu = Control<QMenu>(&w, "mnuProjectRes");
  // With a file chosen, a right click shows the resource menu with Open as its default action.
  QTest::mouseClick(List(w)->viewport(), Qt::RightButton, {}, at);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(menu->defaultAction(), Action(&w, "mnuResOpen"));
  menu->hide();
  w.FileUnselected();
  // With no file chosen, a right release below the rows makes Add the menu's default action.
  QTest::mouseRelease(List(w)->viewport(), Qt::RightButton, {}, QPoint(2, List(w)->height() - 2));
  EXPECT_EQ(menu->defaultAction(), Action(&w, "mnuResAdd"));
  menu->hide();
}

namespace {

// A wizard that closes itself at once, as one given no title does.
class ClosingWizard : public FakeWizard {
 public:
  using FakeWizard::FakeWizard;
  // Both the create and the load path close the wizard before OpenWizard could begin waiting.
  void CreateNewFile() override { close(); }
  void LoadFile(const std::string&) override { close(); }
};

}  // namespace

TEST_F(ResourceList, AWizardThatClosesItselfAtOnceEndsTheWaitFromAnyHandler) {
  RegisterWizard(ResourceKind::Music, [](frmShell& owner) { return new ClosingWizard(&owner); });
  Write("theme.mus");
  frmShell w;
  w.show();
  SelectKind(w, 13);
  Press(w, 0);
  // Clicked from inside a running event loop, as the user clicks.
  QEventLoop loop;
  bool added = false, opened = false;
  // Add and Open are clicked from inside a running event loop, as a user would click. Reaching
  // each flag proves that the call returned even though its wizard was already closed.
  QTimer::singleShot(0, [&] {
    Button(&w, "cmdAdd")->click();
    added = true;
    Button(&w, "cmdOpen")->click();
    opened = true;
    loop.quit();
  });
  loop.exec();
  EXPECT_TRUE(added);
  EXPECT_TRUE(opened);
  EXPECT_EQ(CountOpenWizards(), 0);
  // After deferred deletions are processed, no closed wizard is left as a child of the main
  // window.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(w.findChild<ClosingWizard*>(), nullptr);
}

TEST_F(ResourceList, AWizardThatAsksBeforeClosingKeepsItsSlot) {
  class Stubborn : public FakeWizard {
   public:
    using FakeWizard::FakeWizard;
    bool allow = false;

   protected:
    // The close is accepted only once allow is set. Until then, close() returns false and the
    // wizard keeps its slot.
    void Form_QueryUnload(QCloseEvent* event) override {
      if (allow) {
        event->accept();
      } else {
        event->ignore();
      }
    }
  };
  RegisterWizard(ResourceKind::Unit, [](frmShell& owner) { return new Stubborn(&owner); });
  Write("hero.unt");
  frmShell w;
  w.show();
  SelectKind(w, 5);
  Press(w, 0);
  QTimer::singleShot(0, [&] {
    auto* wizard = static_cast<Stubborn*>(w.WizardInSlot(1));
    ASSERT_NE(wizard, nullptr);
    EXPECT_FALSE(wizard->close());
    EXPECT_EQ(CountOpenWizards(), 1);
    dialogs.AnswerMsgBox(mb::Ok);
    // A refused close of the main window shows one message, queued with an OK answer.
    EXPECT_FALSE(w.close()) << "the designer does not end while a wizard is open";
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"모든 윈도우를 닫아주세요."});
    wizard->allow = true;
    EXPECT_TRUE(wizard->close());
  });
  // OpenWizard returns only after the wizard finally accepts its close.
  w.OpenWizard(false);
  EXPECT_EQ(CountOpenWizards(), 0);
}

// Every field that takes a file dragged out of the list (the pages' fields,
// the wizards' links, the story's fields) takes its title through
// DroppedResourceTitle: the kind's extension in any letter case, the name
// before its first ".", cut to the 32 bytes a field stores, never empty; and
// only from the list's own drag, whose text is the name it dragged.
TEST(DroppedResourceTitle, TakesTheTitleOfAFileOfTheKind) {
  const std::string longName(40, 'k');
  const std::string korean = "가나다라마바사아자차카타파하거너다";  // 17 characters, 34 bytes
  enum class Carries { ListName, OtherText, NoText, Files };
  // A case names the text DraggedFileName holds, what the drop's data carries, the kind's
  // extension, and the title expected. Blanks around the name are trimmed and the extension is
  // matched in any letter case. The title is the text before the first ".", and a missing or empty
  // title gives none, even for " .unt". Forty "k" letters become 32. The 17 Hangul characters, 34
  // bytes, become 16 characters, 32 bytes.
  const struct {
    std::string dragged;
    Carries carries;
    std::string extension;
    std::optional<std::string> title;
  } cases[] = {
      {"hero.unt", Carries::ListName, "unt", "hero"},
      {"HERO.UNT", Carries::ListName, "unt", "HERO"},
      {"  hero.unt  ", Carries::ListName, "UNT", "hero"},
      {"hero.tar.unt", Carries::ListName, "unt", "hero"},
      {"sword.wpn", Carries::ListName, "unt", std::nullopt},
      {"hero", Carries::ListName, "unt", std::nullopt},
      {".unt", Carries::ListName, "unt", std::nullopt},
      {" .unt", Carries::ListName, "unt", std::nullopt},
      {"", Carries::ListName, "unt", std::nullopt},
      {longName + ".unt", Carries::ListName, "unt", std::string(32, 'k')},
      {korean + ".unt", Carries::ListName, "unt", "가나다라마바사아자차카타파하거너"},
      // A name left from an earlier drag is not what another drop carries.
      {"hero.unt", Carries::OtherText, "unt", std::nullopt},
      {"hero.unt", Carries::NoText, "unt", std::nullopt},
      {"hero.unt", Carries::Files, "unt", std::nullopt},
  };
  // DraggedFileName is global, so it is saved here and restored after the loop.
  const std::string saved = DraggedFileName;
  for (const auto& c : cases) {
    DraggedFileName = c.dragged;
    QMimeData data;
    // The Files case carries the list name as text plus a file URL, and the URL alone is enough to
    // refuse it.
    if (c.carries == Carries::ListName || c.carries == Carries::Files) data.setText(QString::fromStdString(c.dragged));
    if (c.carries == Carries::OtherText) data.setText("battle.unt");
    if (c.carries == Carries::Files) data.setUrls({QUrl::fromLocalFile("/tmp/" + QString::fromStdString(c.dragged))});
    EXPECT_EQ(DroppedResourceTitle(data, c.extension), c.title) << '"' << c.dragged << "\" " << static_cast<int>(c.carries);
  }
  DraggedFileName = saved;
}
