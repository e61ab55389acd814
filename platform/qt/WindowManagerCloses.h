#pragma once
// The window manager's close of a window (its close box, Alt+F4, a close
// another program asks of the window manager) while a modal dialog of the
// program runs over it. Qt drops such a close on the X window system, as
// the dialog blocks the window; a window whose close handling knows what a
// close under one of its dialogs means (the designer's main window under
// its chooser: the chooser's quit) is given it all the same, from the event
// loop, as a close of its own. Under any other dialog it is dropped: the
// window's close handling would run beside the dialog's own. Qt's own drop
// does not hold while the window is closing (a question its close asks), so
// the drop is ours.
#include <cstdint>
#include <functional>

class QWidget;

namespace gv {

// `window` is given the window manager's closes that a modal dialog blocks
// while `takesUnder` says yes of that dialog, for as long as it lives. Call
// once its window exists.
void TakeClosesUnderModals(QWidget* window, std::function<bool(const QWidget* modal)> takesUnder);

// The numbers of the two X atoms that make the window manager's close
// (WM_PROTOCOLS, WM_DELETE_WINDOW) where no X connection can name them:
// a test's hand-built close on another platform.
void SetWindowManagerCloseAtoms(std::uint32_t protocols, std::uint32_t deleteWindow);

}  // namespace gv
