// The designer's start as its program puts it together, every page and
// wizard registered: the pages loaded under the chooser leave the empty
// project unchanged, so a close in the first moments after the window shows
// ends the program without a question. The window manager's close of the
// main window under the chooser is the chooser's quit; under the designer's
// other dialogs it does nothing.
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <array>
#include <cstdint>
#include <cstring>

#include "designer/GvDesign/DesignerParts.h"
#include "designer/shell/DesignerFixture.h"
#include "platform/qt/FirstPaint.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/WindowManagerCloses.h"

namespace gvtest {
namespace {

class EarlyClose : public DesignerStartTest {
 protected:
  EarlyClose() {
    ClearWhatTheStartSets();
    gv::RegisterDesignerParts();
  }
};

// A close that comes as the window manager's does: to the window that has
// the focus, the chooser once it is up, else the main window; `now` hands it
// over at once, as the window system's events are handled in the pass that
// finds them, else it waits in the queue.
void CloseAsTheWindowManagerDoes(bool now) {
  QWidget* focused = QApplication::activeModalWidget();
  if (!focused) focused = gv::frmShell::Instance();
  if (!focused || !focused->windowHandle()) return;
  if (now) {
    QCloseEvent close;
    QCoreApplication::sendEvent(focused->windowHandle(), &close);
  } else {
    QCoreApplication::postEvent(focused->windowHandle(), new QCloseEvent);
  }
}

// The close of one run, from the moment the main window is shown: `ms` later
// (then from the queue), or with kAfterItsPages right after the pages that
// load once it is drawn.
class ClosingAfterShown : public QObject {
 public:
  static constexpr int kAfterItsPages = -1;

  explicit ClosingAfterShown(int ms) : ms_(ms) { QCoreApplication::instance()->installEventFilter(this); }
  ~ClosingAfterShown() override { QCoreApplication::instance()->removeEventFilter(this); }
  // When the close was handed over; invalid until then.
  const QElapsedTimer& Closed() const { return closed_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && !started_ && qobject_cast<gv::frmShell*>(watched)) {
      started_ = true;
      if (ms_ == kAfterItsPages) {
        // Work waiting for the first paint runs in the order it was asked
        // for: the start asked for its pages before showing the window.
        gv::AfterFirstPaint(nullptr, [this] { Close(true); });
      } else {
        QTimer::singleShot(ms_, this, [this] { Close(false); });
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Close(bool now) {
    closed_.start();
    CloseAsTheWindowManagerDoes(now);
  }
  int ms_;
  bool started_ = false;
  QElapsedTimer closed_;
};

// Any two numbers stand for the atoms of the window manager's close
// without an X connection.
constexpr std::uint32_t kProtocols = 301, kDeleteWindow = 302;

// The window manager's close of `window` (its close box, Alt+F4 with it
// focused, a close another program asks for) as the X window system hands
// it to the program: a client message naming the window. True when the
// program kept it from Qt, which hands a window a close while that window
// asks from its own close (the quit question) and then takes it for closed.
bool CloseFromTheWindowManager(QWidget* window) {
  gv::SetWindowManagerCloseAtoms(kProtocols, kDeleteWindow);
  // ClientMessage: code 33, format 32, window, type, the protocol as its
  // first datum; in the host's byte order, as the connection hands events on.
  std::array<unsigned char, 32> event{};
  event[0] = 33;
  event[1] = 32;
  const auto put = [&](std::size_t at, std::uint32_t value) { std::memcpy(event.data() + at, &value, sizeof value); };
  put(4, static_cast<std::uint32_t>(window->winId()));
  put(8, kProtocols);
  put(12, kDeleteWindow);
  qintptr answer = 0;
  return QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", event.data(), &answer);
}

}  // namespace

TEST_F(EarlyClose, TheStartLeavesTheEmptyProjectUnchanged) {
  WithModal([] { gv::Main(); },
            [&](QWidget* chooser) {
              gv::frmShell& main = *gv::frmShell::Instance();
              for (gv::ProjectPage p : {gv::ProjectPage::Property, gv::ProjectPage::Story, gv::ProjectPage::Resource,
                                        gv::ProjectPage::String, gv::ProjectPage::Test, gv::ProjectPage::Check,
                                        gv::ProjectPage::Build})
                EXPECT_TRUE(main.PageLoaded(p)) << "page " << static_cast<int>(p);
              EXPECT_FALSE(main.Changed);
              EXPECT_FALSE(Action(&main, "mnuFileSave")->isEnabled());
              Control<QPushButton>(chooser, "cmdCancel")->click();
            });
  EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown()[0].text;
}

// Closed from the moment it shows, right after its pages have loaded and
// once the chooser is up, the designer ends: no question, and no chooser
// stays open after the close.
TEST_F(EarlyClose, ClosedInItsFirstMomentsTheDesignerEnds) {
  for (const int closeAt : {0, ClosingAfterShown::kAfterItsPages, 20, 50, 100, 300}) {
    SCOPED_TRACE(closeAt == ClosingAfterShown::kAfterItsPages ? std::string("right after its pages loaded")
                                                               : std::to_string(closeAt) + " ms after it shows");
    dialogs.Clear();
    ClosingAfterShown closing(closeAt);
    bool stayed = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal && closing.Closed().isValid() && closing.Closed().elapsed() > 1000) {
        stayed = true;
        modal->close();
      }
    });
    watch.start(20);
    gv::frmShell* result = gv::Main();
    watch.stop();
    EXPECT_FALSE(stayed) << "the chooser stayed open";
    EXPECT_EQ(result, nullptr) << "the designer runs on";
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown()[0].text;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(gv::frmShell::Instance(), nullptr) << "the main window is still there";
  }
}

// A close that reaches the main window itself while the chooser is up (a
// close queued for it before the chooser came, or one asked for by the
// program) ends the designer as the chooser's quit does: the window is not
// taken away from under the chooser that runs over it.
TEST_F(EarlyClose, AMainWindowClosedUnderTheChooserEndsTheDesignerAsTheChoosersQuit) {
  for (const bool fromTheWindowSystem : {true, false}) {
    SCOPED_TRACE(fromTheWindowSystem ? "a close from the window system" : "a close asked for by the program");
    dialogs.Clear();
    gv::frmShell* result = nullptr;
    WithModal([&] { result = gv::Main(); },
              [&](QWidget*) {
                gv::frmShell* main = gv::frmShell::Instance();
                ASSERT_NE(main, nullptr);
                if (fromTheWindowSystem) {
                  QCloseEvent close;
                  QCoreApplication::sendEvent(main->windowHandle(), &close);
                } else {
                  main->close();
                }
              });
    EXPECT_EQ(result, nullptr) << "the designer runs on";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the chooser stayed open";
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown()[0].text;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(gv::frmShell::Instance(), nullptr) << "the main window is still there";
  }
}

// The window manager's close of the main window while the chooser is up
// (its close box, Alt+F4 with the main window focused, a close another
// program asks for), as the X window system hands it to the program: a
// client message naming the main window. Qt drops it for a window a modal
// dialog blocks; the designer ends as by the chooser's quit all the same,
// without a question, whether the chooser has just come or the close comes
// later.
TEST_F(EarlyClose, TheWindowManagersCloseOfTheMainWindowUnderTheChooserEndsTheDesigner) {
  for (const int afterMs : {0, 200}) {
    SCOPED_TRACE(std::to_string(afterMs) + " ms after the chooser came");
    dialogs.Clear();
    gv::frmShell* result = nullptr;
    WithModal([&] { result = gv::Main(); },
              [&](QWidget*) {
                QTimer::singleShot(afterMs, [] {
                  gv::frmShell* main = gv::frmShell::Instance();
                  ASSERT_NE(main, nullptr);
                  EXPECT_TRUE(CloseFromTheWindowManager(main));
                });
              });
    EXPECT_EQ(result, nullptr) << "the designer runs on";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the chooser stayed open";
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown()[0].text;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(gv::frmShell::Instance(), nullptr) << "the main window is still there";
  }
}

// Under the designer's other dialogs (the about box, the options, the quit
// question) the window manager's close of the main window does nothing, as
// desktops have it for a window a modal dialog blocks: the dialog stays up
// and is answered as ever, and the designer runs on with its changes, none
// saved and none lost, however often the close comes.
TEST_F(EarlyClose, TheWindowManagersCloseOfTheMainWindowUnderItsOtherDialogsDoesNothing) {
  const std::string project = MakeProject("Projects/Alpha", "Alpha.gvp");
  const std::string folder = fs::path(project).parent_path().string();
  gv::clsHistory stored;
  stored.AddHistory(project);
  ASSERT_TRUE(stored.OutputFile(App() + "/regp.gorv"));
  gv::frmShell* main = nullptr;
  WithModal([&] { main = gv::Main(); }, [](QWidget* chooser) { Control<QPushButton>(chooser, "cmdOK")->click(); });
  ASSERT_NE(main, nullptr) << "the project did not open";
  ASSERT_EQ(gv::ProjectFolder + gv::ProjectFileTitle, project);
  main->ProjectInfo().SetScenarioTitle("바뀐 제목");
  main->Changing();
  const auto files = Contents(folder);
  // The quit question is a real message box, a modal dialog of its own.
  gv::QtDialogs boxes;
  const struct {
    const char* what;
    const char* item;
    bool box;  // the dialog comes through the dialog service
  } cases[] = {{"the about box", "mnuHelpAbout", false},
               {"the options", "mnuToolOption", false},
               {"the quit question", "mnuFileQuit", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs.Clear();
    if (c.box) gv::SetDialogs(&boxes);
    int kept = 0;
    WithModal([&] { Action(main, c.item)->trigger(); },
              [&](QWidget* dialog) {
                for (int click = 0; click < 2; ++click) {
                  kept += CloseFromTheWindowManager(main);
                  // What a close taken would do runs from the event loop.
                  QCoreApplication::processEvents();
                  QCoreApplication::processEvents();
                  EXPECT_EQ(QApplication::activeModalWidget(), dialog) << "the dialog went, or another came";
                }
                // Closed, each dialog changes nothing: the quit question so answers cancel.
                dialog->close();
              });
    gv::SetDialogs(&dialogs);
    EXPECT_EQ(kept, 2) << "a close was left to Qt";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(gv::frmShell::Instance(), main) << "the designer ended";
    EXPECT_FALSE(main->Unloaded());
    EXPECT_TRUE(main->isVisible());
    EXPECT_NE(main->windowHandle()->handle(), nullptr) << "the main window's own window is gone";
    EXPECT_TRUE(main->Changed);
    EXPECT_EQ(Contents(folder), files) << "a save was made";
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown()[0].text;
  }
  EXPECT_EQ(main->ProjectInfo().ScenarioTitle(), "바뀐 제목") << "the changes are still there to save";
}

}  // namespace gvtest
