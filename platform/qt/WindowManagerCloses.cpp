/*
 * A native event filter set up once for the process watches X client messages for the window
 * manager's close, WM_PROTOCOLS carrying WM_DELETE_WINDOW. For a registered window blocked by a
 * modal dialog, it swallows the close, or, when the window's predicate accepts that dialog, closes
 * the window from a zero-time timer so the close runs from the event loop. The atom numbers come
 * from SetWindowManagerCloseAtoms when given, otherwise they are interned once on the X
 * connection. Registrations hold guarded pointers and are pruned when their windows go.
 */
#include "platform/qt/WindowManagerCloses.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

namespace gv {
namespace {

struct CloseAtoms {
  std::uint32_t protocols = 0, deleteWindow = 0;
};

// Atoms set by hand; while set they are used instead of any named on the connection.
std::optional<CloseAtoms>& GivenAtoms() {
  static std::optional<CloseAtoms> atoms;
  return atoms;
}

std::uint32_t InternAtom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (!reply) return 0;
  const std::uint32_t atom = reply->atom;
  // xcb hands over the reply in memory the caller frees with free.
  std::free(reply);
  return atom;
}

// The atoms by their names on the X connection, once; none without one.
std::optional<CloseAtoms> Atoms() {
  if (GivenAtoms()) return GivenAtoms();
  static std::optional<CloseAtoms> named;
  // Asked only once, even when it fails: later calls return the same result without going to the
  // server again.
  static bool asked = false;
  if (!asked) {
    asked = true;
    auto* app = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (xcb_connection_t* connection = app ? app->connection() : nullptr) {
      CloseAtoms atoms{InternAtom(connection, "WM_PROTOCOLS"), InternAtom(connection, "WM_DELETE_WINDOW")};
      if (atoms.protocols != 0 && atoms.deleteWindow != 0) named = atoms;
    }
  }
  return named;
}

class CloseFilter : public QAbstractNativeEventFilter {
 public:
  void Add(QWidget* window, std::function<bool(const QWidget*)> takesUnder) {
    windows_.push_back(Taker{window, std::move(takesUnder)});
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t" || !message) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client, as the window manager sends its close, so
    // it is masked off before the type is compared.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    const std::optional<CloseAtoms> atoms = Atoms();
    if (!atoms || client->format != 32 || client->type != atoms->protocols ||
        client->data.data32[0] != atoms->deleteWindow)
      return false;
    // Windows destroyed since they were registered are dropped before any is matched.
    std::erase_if(windows_, [](const Taker& t) { return t.window.isNull(); });
    QWidget* modal = QApplication::activeModalWidget();
    for (const Taker& taker : windows_) {
      const QPointer<QWidget>& window = taker.window;
      // Unblocked, the close takes Qt's own way.
      if (!modal || modal == window || !window->testAttribute(Qt::WA_WState_Created) ||
          window->winId() != client->window)
        continue;
      // Under a dialog the window does not answer for, it is dropped here:
      // left to Qt, it reaches a window that asks from within its own close
      // (the quit question), and Qt takes that window for closed.
      if (!taker.takesUnder || !taker.takesUnder(modal)) return true;
      // Deferred to the event loop; the guarded pointer and the timer's context both keep a window
      // deleted meanwhile from being touched.
      QTimer::singleShot(0, window, [window] {
        if (window) window->close();
      });
      // Returning true consumes the event, so Qt never sees this close.
      return true;
    }
    // A close of no registered window under a dialog goes on to Qt as usual.
    return false;
  }

 private:
  struct Taker {
    QPointer<QWidget> window;
    std::function<bool(const QWidget*)> takesUnder;
  };
  std::vector<Taker> windows_;
};

}  // namespace

void TakeClosesUnderModals(QWidget* window, std::function<bool(const QWidget* modal)> takesUnder) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!window || !app) return;
  // One filter for the program's life: the application does not own it.
  static CloseFilter filter;
  static QPointer<QCoreApplication> installedOn;
  // The guarded pointer turns null when the application is destroyed, so a later application
  // object gets the filter installed again.
  if (installedOn != app) {
    app->installNativeEventFilter(&filter);
    installedOn = app;
  }
  // The same window registered twice gets a second entry; the first entry that matches decides.
  filter.Add(window, std::move(takesUnder));
}

void SetWindowManagerCloseAtoms(std::uint32_t protocols, std::uint32_t deleteWindow) {
  // Takes effect at once, since Atoms looks at the given atoms before any named ones.
  GivenAtoms() = CloseAtoms{protocols, deleteWindow};
}

}  // namespace gv
