#pragma once
// What the publishing pages' tests share: the designer's test set-up, the
// pages registered, and a main window holding a copy of the sample project,
// edited in its own folder, which is then the work folder.
#include <QProgressBar>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "designer/publish/PublishPages.h"
#include "designer/shell/DesignerFixture.h"
#include "designer/shell/modEditor.h"

namespace gvtest {

class PublishTest : public DesignerTest {
 protected:
  PublishTest() {
    gv::RegisterPublishPages();
    CopyFolder(SampleProject(), "Projects/DawnBlade");
    shell = std::make_unique<gv::frmShell>();
    OpenProject(*shell, Work() + "/DawnBlade.gvp");
    dialogs.Clear();
  }
  ~PublishTest() override { shell.reset(); }

  static std::string SampleProject() { return std::string(GV_BIN_DIR) + "/Projects/DawnBlade"; }
  static std::string SampleScenario() { return std::string(GV_BIN_DIR) + "/Scenarios/DawnBlade"; }
  // The work folder: the sample's copy, without a trailing separator.
  std::string Work() const { return settings.dir().File("Projects/DawnBlade"); }

  template <typename Page>
  Page* PageOf(gv::ProjectPage page) {
    auto* p = dynamic_cast<Page*>(shell->Page(page));
    EXPECT_NE(p, nullptr);
    return p;
  }

  std::unique_ptr<gv::frmShell> shell;
};

// Every value a progress bar takes, in order.
class BarValues {
 public:
  explicit BarValues(QProgressBar* bar) {
    QObject::connect(bar, &QProgressBar::valueChanged, &guard_, [this](int v) { values.push_back(v); });
  }
  std::vector<int> values;

 private:
  QObject guard_;
};

}  // namespace gvtest
