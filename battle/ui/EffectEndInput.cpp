/*
 * A program-wide event filter that lets the player cut short a playing effect. While the hold
 * reports Playing, a mouse press or a key press other than a lone modifier asks the hold to end,
 * and presses and releases are swallowed. The filter is installed in the constructor and removed
 * in the destructor, so an object's lifetime bounds the watching.
 */
#include "battle/ui/EffectEndInput.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "battle/EffectHold.h"

namespace gv {

EffectEndInput::EffectEndInput(EffectHold& hold) : hold_(hold) {
  // Without an application instance nothing is watched.
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

EffectEndInput::~EffectEndInput() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool EffectEndInput::eventFilter(QObject* watched, QEvent* event) {
  // When no effect plays, every event passes on untouched.
  if (!hold_.Playing()) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: {
      // A modifier alone is no key yet: it may begin a speed key.
      const int key = static_cast<QKeyEvent*>(event)->key();
      // The break falls through to the base filter, so the modifier reaches its target.
      if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta) break;
      hold_.AskEnd();
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      hold_.AskEnd();
      return true;
    // Releases are swallowed too, so no widget gets the release of a press it never saw.
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
      return true;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace gv
