#pragma once
// The party and term pages over the sample project.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "designer/PageTesting.h"
#include "designer/editors/EditorPages.h"
#include "designer/editors/frmProjectPlayer.h"
#include "designer/editors/frmProjectString.h"

namespace gvtest {

// Made before the main window, which enables the buttons of registered pages.
struct EditorPagesRegistered {
  EditorPagesRegistered() { gv::RegisterEditorPages(); }
};

class EditorsTest : public SampleProjectTest {
 protected:
  EditorsTest() { OpenProject(w, ProjectFile()); }
  gv::frmProjectPlayer* Party() { return static_cast<gv::frmProjectPlayer*>(w.Page(gv::ProjectPage::Player)); }
  gv::frmProjectString* Terms() { return static_cast<gv::frmProjectString*>(w.Page(gv::ProjectPage::String)); }
  // Loads the page afresh over the objects the main window holds now.
  void Reload(gv::ProjectPage page) {
    w.UnloadPage(page);
    w.LoadPage(page);
  }

  EditorPagesRegistered registered;
  gv::frmShell w;
};

}  // namespace gvtest
