// Publishing the sample project (169 files, 10 MB) against `cp -r` of the
// same published files into a new folder, the cost of a plain copy: the
// designer's publishing page as the user runs it (collection, size check,
// existence test, the one-step replacement), into an empty folder, over the
// previous publication of the same project, and over one whose every file
// differs; and the build tool's publishing into an empty folder. (A `cp -r` over an earlier copy is no yardstick: it truncates
// every file, which the file system may make wait on the disk.)
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "FileBench.h"
#include "Paired.h"
#include "Spawn.h"
#include "common/clsHistory.h"
#include "designer/publish/PublishPages.h"
#include "designer/publish/frmProjectBuild.h"
#include "designer/shell/appEditor.h"
#include "designer/shell/frmShell.h"
#include "designer/shell/modEditor.h"
#include "platform/AppInfo.h"
#include "platform/EarlierFiles.h"
#include "platform/ScriptedDialogs.h"
#include "resources/clsResForce.h"
#include "tools/PublishScenario.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kDone = "배포시나리오의 작성이 완성되었습니다.";

// The designer with a copy of the sample project open, edited in its own
// folder, its publishing page ready to run.
class OpenDesigner {
 public:
  explicit OpenDesigner(const gvbench::ScratchFolder& scratch) {
    const std::string app = scratch.File("app"), work = scratch.File("work");
    fs::create_directories(app + "/Projects");
    fs::create_directories(work);
    for (const auto& e : fs::directory_iterator(gvbench::SampleProject()))
      if (e.is_regular_file()) fs::copy_file(e.path(), fs::path(work) / e.path().filename());
    ::setenv("GV_REGISTRY_FILE", scratch.File("settings.ini").c_str(), 1);
    gv::SetAppPath(app);
    gv::SetAppTitle(gv::kDesignerTitle);
    gv::ProjectsFolder = app + "/Projects";
    gv::DefaultSetFolder = gvbench::ProgramFolder() + "/ProjectOriginal";
    gv::ProjectListFile = gv::ProjectListPath = app + "/regp.gorv";
    gv::ForceTable = std::make_unique<gv::clsResForce>();
    gv::ProjectHistory = std::make_unique<gv::clsHistory>();
    gv::RegisterPublishPages();
    shell_ = std::make_unique<gv::frmShell>();
    // As the chooser opens a project to be edited in its own folder.
    gv::ProjectFileTitle = "DawnBlade.gvp";
    gv::ProjectFolder = gv::WorkFolder = work + "/";
    gv::DirectEdit = true;
    gv::LoadProjectFiles();
    shell_->ListReplace();
    shell_->ProjectOpened();
    page_ = dynamic_cast<gv::frmProjectBuild*>(shell_->Page(gv::ProjectPage::Build));
  }
  ~OpenDesigner() { shell_.reset(); }

  // The build button's run into `folder`; false when it did not end with
  // the completion message.
  bool Publish(const std::string& folder) {
    dialogs_.Clear();
    dialogs_.AnswerFile(folder + "/DawnBlade.gvs");
    dialogs_.AnswerMsgBox(gv::mb::Ok);
    page_->cmdBuild_Click();
    return dialogs_.Messages() == std::vector<std::string>{kDone};
  }
  bool Ready() const { return page_ != nullptr; }

 private:
  gv::ScriptedDialogs dialogs_;
  std::unique_ptr<gv::frmShell> shell_;
  gv::frmProjectBuild* page_ = nullptr;
};

// `cp -r` of the published files into a new folder.
int CopyPublished(const std::string& published, const std::string& copy) {
  return gvbench::RunProgram("cp", {"-r", published, copy});
}

// What the folder published into holds before each run.
enum class Before { Nothing, ThePublication, OtherFiles };

// Every file of the folder made to differ from what publishing writes.
void ChangeEveryFile(const std::string& folder) {
  for (const auto& e : fs::directory_iterator(folder)) std::ofstream(e.path(), std::ios::binary | std::ios::app) << '~';
}

void DesignerPublishing(benchmark::State& state, Before before) {
  const bool over = before != Before::Nothing;
  gvbench::ScratchFolder scratch(over ? "publish-over" : "publish-empty");
  OpenDesigner designer(scratch);
  if (!designer.Ready()) return state.SkipWithError("no publishing page");
  const std::string staging = scratch.File("staging"), ours = scratch.File("ours"), copied = scratch.File("copied");
  // The reference copies exactly the files publishing writes.
  fs::create_directories(staging);
  if (!designer.Publish(staging)) return state.SkipWithError("publishing failed");
  state.counters["files"] = static_cast<double>(std::distance(fs::directory_iterator(staging), {}));
  fs::create_directories(ours);
  if (over && !designer.Publish(ours)) return state.SkipWithError("the previous publication failed");
  gvbench::RunPaired(
      state,
      [&] {
        if (!designer.Publish(ours)) state.SkipWithError("publishing failed");
      },
      [&] {
        if (CopyPublished(staging, copied) != 0) state.SkipWithError("cp -r failed");
      },
      [&] {
        // The earlier files a publication replaced are freed after the user
        // is told, on a thread of their own; they are gone before the next
        // run, and neither side's clock runs while they go.
        gv::WaitForEarlierFilesFreed();
        for (const auto& e : fs::directory_iterator(ours))
          if (e.path().filename().string().compare(0, 2, ".~") == 0) state.SkipWithError("earlier files left");
        fs::remove_all(copied);
        if (!over) {
          fs::remove_all(ours);
          fs::create_directories(ours);
        }
        if (before == Before::OtherFiles) ChangeEveryFile(ours);
        // What the last round wrote goes to disk before the clock starts,
        // so that neither side pays for the other's.
        ::sync();
      });
}

void BM_DesignerPublishIntoEmptyFolder(benchmark::State& state) { DesignerPublishing(state, Before::Nothing); }
BENCHMARK(BM_DesignerPublishIntoEmptyFolder)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_DesignerPublishOverThePrevious(benchmark::State& state) { DesignerPublishing(state, Before::ThePublication); }
BENCHMARK(BM_DesignerPublishOverThePrevious)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_DesignerPublishOverOtherFiles(benchmark::State& state) { DesignerPublishing(state, Before::OtherFiles); }
BENCHMARK(BM_DesignerPublishOverOtherFiles)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

// The build tool's publishing of the sample program folder.
void BM_PublishSample(benchmark::State& state) {
  gv::ScriptedDialogs dialogs;
  gvbench::ScratchFolder scratch("publish");
  const std::string staging = scratch.File("staging"), ours = scratch.File("ours"), copied = scratch.File("copied");
  auto publishInto = [](const std::string& folder) {
    gv::tools::PublishScenario(gvbench::SampleProject(), "DawnBlade.gvp", folder + "/DawnBlade.gvs");
  };
  fs::create_directories(staging);
  publishInto(staging);
  state.counters["files"] = static_cast<double>(std::distance(fs::directory_iterator(staging), {}));
  gvbench::RunPaired(
      state, [&] { publishInto(ours); },
      [&] {
        if (CopyPublished(staging, copied) != 0) state.SkipWithError("cp -r failed");
      },
      [&] {
        fs::remove_all(ours);
        fs::remove_all(copied);
        fs::create_directories(ours);
        ::sync();
      });
}
BENCHMARK(BM_PublishSample)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
