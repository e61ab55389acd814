#pragma once
// The property sheet over the sample project, and the record as its file holds it.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "designer/PageTesting.h"
#include "designer/property/PropertyPages.h"
#include "designer/property/frmProjectProperty.h"
#include "model/clsProjectGORV.h"

namespace gvtest {

// Made before the main window, which enables the buttons of registered pages.
struct PropertyPagesRegistered {
  PropertyPagesRegistered() { gv::RegisterPropertyPages(); }
};

class SheetTest : public SampleProjectTest {
 protected:
  SheetTest() {
    OpenProject(w, ProjectFile());
    sheet = static_cast<gv::frmProjectProperty*>(w.Page(gv::ProjectPage::Property));
  }
  // Loads the sheet afresh over the objects the main window holds now.
  void Reload() {
    w.UnloadPage(gv::ProjectPage::Property);
    sheet = static_cast<gv::frmProjectProperty*>(w.Page(gv::ProjectPage::Property));
  }
  // The project file as saved.
  gv::clsProjectGORV Saved() const {
    gv::clsProjectGORV info;
    EXPECT_TRUE(info.InputFile(ProjectFile()));
    return info;
  }
  QLineEdit* Box(const QString& name) { return Control<QLineEdit>(sheet, name); }
  QPushButton* Push(const QString& name) { return Control<QPushButton>(sheet, name); }
  std::string Text(const QString& name) { return Box(name)->text().toStdString(); }
  gv::clsProjectGORV& Info() { return w.ProjectInfo(); }
  // The colour a sample shows, packed as the record keeps it.
  std::uint32_t SampleColor(const QString& stem) {
    QColor c = Control<QLabel>(sheet, "lbl" + stem + "Sample")->palette().color(QPalette::Window);
    return static_cast<std::uint32_t>(c.red() + c.green() * 256 + c.blue() * 65536);
  }

  PropertyPagesRegistered registered;
  gv::frmShell w;
  gv::frmProjectProperty* sheet = nullptr;
};

}  // namespace gvtest
