// The designer's start as its program puts it together, every page and
// wizard registered: the pages loaded under the chooser leave the empty
// project unchanged, so a close in the first moments after the window shows
// ends the program without a question.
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
  // Any two numbers stand for the atoms without an X connection.
  constexpr std::uint32_t kProtocols = 301, kDeleteWindow = 302;
  gv::SetWindowManagerCloseAtoms(kProtocols, kDeleteWindow);
  for (const int afterMs : {0, 200}) {
    SCOPED_TRACE(std::to_string(afterMs) + " ms after the chooser came");
    dialogs.Clear();
    gv::frmShell* result = nullptr;
    WithModal([&] { result = gv::Main(); },
              [&](QWidget*) {
                QTimer::singleShot(afterMs, [] {
                  gv::frmShell* main = gv::frmShell::Instance();
                  ASSERT_NE(main, nullptr);
                  // ClientMessage: code 33, format 32, window, type, the
                  // protocol as its first datum; in the host's byte order,
                  // as the connection hands events on.
                  std::array<unsigned char, 32> event{};
                  event[0] = 33;
                  event[1] = 32;
                  const auto put = [&](std::size_t at, std::uint32_t value) {
                    std::memcpy(event.data() + at, &value, sizeof value);
                  };
                  put(4, static_cast<std::uint32_t>(main->winId()));
                  put(8, kProtocols);
                  put(12, kDeleteWindow);
                  qintptr answer = 0;
                  // Not taken, the close goes nowhere: Qt's way for a blocked window.
                  QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", event.data(), &answer);
                });
              });
    EXPECT_EQ(result, nullptr) << "the designer runs on";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the chooser stayed open";
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown()[0].text;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(gv::frmShell::Instance(), nullptr) << "the main window is still there";
  }
}

}  // namespace gvtest
