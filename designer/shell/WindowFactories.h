#pragma once
// The tables through which the designer's later parts plug their windows
// into the main window: one factory per project page and one per resource
// kind's wizard. The program registers them before the main window is
// made; a page or wizard without a factory has its button and menu item
// disabled.
#include <functional>

#include "resources/ResourceKind.h"

class QWidget;

namespace gv {

class frmShell;
class WizardWindow;

// The eight project pages, in the order of their buttons and menu items.
enum class ProjectPage : int { Property = 0, Player, Story, Resource, String, Check, Test, Build };
inline constexpr int kProjectPageCount = 8;

// Makes the page window, owned by the main window and not shown; its load
// shows the project objects the main window holds at that moment. The main
// window shows, hides and deletes it; a close by the user only unchecks the
// page's button.
using PageFactory = std::function<QWidget*(frmShell& owner)>;
// Makes a wizard window of the kind, owned by the main window and not shown.
using WizardFactory = std::function<WizardWindow*(frmShell& owner)>;

void RegisterProjectPage(ProjectPage page, PageFactory factory);
void RegisterWizard(ResourceKind kind, WizardFactory factory);
// The factory, or nullptr when none is registered.
const PageFactory* FindProjectPage(ProjectPage page);
const WizardFactory* FindWizard(ResourceKind kind);
// Forgets every factory.
void ClearWindowFactories();

}  // namespace gv
