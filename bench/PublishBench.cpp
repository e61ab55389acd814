// Publishing the sample project (169 files, 10 MB) against a plain copy of
// the same published files into a new folder that lasts as well (each file
// and the folders synced; `cp -r` alone leaves them to the system): the
// designer's publishing page as the user runs it (collection, size check,
// existence test, the one-step replacement), into an empty folder, over the
// previous publication of the same project, and over one whose every file
// differs; each for the sample as it is and grown to about 1,000 and 5,000
// files, and each also under a limit of 256 open files, as `ulimit -n 256`
// sets; and the build tool's publishing into an empty folder. (A copy over
// an earlier copy is no yardstick: it truncates every file, which the file
// system may make wait on the disk.)
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "FileBench.h"
#include "Paired.h"
#include "common/clsHistory.h"
#include "designer/publish/PublishPages.h"
#include "designer/publish/frmProjectBuild.h"
#include "designer/shell/appEditor.h"
#include "designer/shell/frmShell.h"
#include "designer/shell/modEditor.h"
#include "platform/AppInfo.h"
#include "platform/EarlierFiles.h"
#include "platform/ScriptedDialogs.h"
#include "model/clsProjectGorvSTORY.h"
#include "resources/clsResForce.h"
#include "resources/clsResPictureStage.h"
#include "tools/PublishScenario.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kDone = "배포시나리오의 작성이 완성되었습니다.";

std::size_t FilesIn(const std::string& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

// Grows the sample project in `work` until it publishes about `files` files,
// as a large scenario does: scenes of the story left empty get picture
// stages whose 64 pages each have a voice and a speaker of their own, then
// battle stages with an enemy team of their own, all copies of the sample's.
// False when the story has no room for them.
bool GrowProject(const std::string& work, std::size_t files) {
  const fs::path w(work);
  gv::clsProjectGorvSTORY story;
  if (!story.InputFile((w / "gorvstry.gpr").string())) return false;
  gv::clsResPictureStage pictures;
  if (!pictures.InputFile((w / "prologue.stp").string())) return false;
  auto copy = [&](const char* from, const std::string& to) {
    fs::copy_file(w / from, w / to);
    fs::copy_file(w / (std::string(from) + ".r1"), w / (to + ".r1"));
  };
  // The published files now: the sample's, as its publication holds them.
  std::size_t published = FilesIn(gvbench::SampleScenario());
  // The lists of voices and of units hold 1,000 titles each, some the sample's.
  int pagesLeft = 900, stages = 0;
  for (std::int16_t y = 0; y < gv::clsProjectGorvSTORY::Rows; ++y)
    for (std::int16_t x = 0; x < gv::clsProjectGorvSTORY::Columns && published < files; ++x) {
      if (story.SceneType(x, y) != 0) continue;
      const std::string n = std::to_string(++stages);
      if (files - published >= 2 + 4 * gv::clsResPictureStage::Pages && pagesLeft >= gv::clsResPictureStage::Pages) {
        for (std::int16_t page = 1; page <= gv::clsResPictureStage::Pages; ++page) {
          const std::string voice = "v" + n + "-" + std::to_string(page), unit = "u" + n + "-" + std::to_string(page);
          copy("bell.sde", voice + ".sde");
          copy("hero.unt", unit + ".unt");
          pictures.SetPageVoice(page, voice);
          pictures.SetPageUnit(page, unit);
        }
        if (!pictures.OutputFile((w / ("p" + n + ".stp")).string())) return false;
        fs::copy_file(w / "prologue.stp.r1", w / ("p" + n + ".stp.r1"));
        story.SetSceneType(x, y, 3);
        story.SetPictureStageFile(x, y, "p" + n);
        pagesLeft -= gv::clsResPictureStage::Pages;
        published += 2 + 4 * gv::clsResPictureStage::Pages;
      } else {
        copy("meadow.stb", "b" + n + ".stb");
        fs::copy_file(w / "meadow.stb.r3", w / ("b" + n + ".stb.r3"));
        copy("goblins.atm", "t" + n + ".atm");
        story.SetSceneType(x, y, 1);
        story.SetBattleStageFile(x, y, "b" + n);
        story.SetBattleStageEnemyTeam(x, y, "t" + n);
        published += 5;
      }
    }
  return published >= files && story.OutputFile((w / "gorvstry.gpr").string());
}

// The designer with a copy of the sample project open, edited in its own
// folder, its publishing page ready to run; the project grown to publish
// about `files` files when that is more than the sample's.
class OpenDesigner {
 public:
  explicit OpenDesigner(const gvbench::ScratchFolder& scratch, std::size_t files = 0) {
    const std::string app = scratch.File("app"), work = scratch.File("work");
    fs::create_directories(app + "/Projects");
    fs::create_directories(work);
    for (const auto& e : fs::directory_iterator(gvbench::SampleProject()))
      if (e.is_regular_file()) fs::copy_file(e.path(), fs::path(work) / e.path().filename());
    if (files > FilesIn(gvbench::SampleScenario()) && !GrowProject(work, files)) return;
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
    gv::LoadProjectFiles(gv::WaitTurn());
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

// The published files copied into a new folder, synced; false when that failed.
bool CopyPublished(const std::string& published, const std::string& copy) {
  try {
    gvbench::PlainDurableCopy(published, copy);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// What the folder published into holds before each run.
enum class Before { Nothing, ThePublication, OtherFiles };

// Every file of the folder made to differ from what publishing writes.
void ChangeEveryFile(const std::string& folder) {
  for (const auto& e : fs::directory_iterator(folder)) std::ofstream(e.path(), std::ios::binary | std::ios::app) << '~';
}

// A limit of open files for as long as it lives, as `ulimit -n` sets for a
// program started under it; none when `most` is 0.
class OpenFilesLimit {
 public:
  explicit OpenFilesLimit(rlim_t most) {
    if (most == 0 || ::getrlimit(RLIMIT_NOFILE, &saved_) != 0) return;
    struct rlimit low = saved_;
    low.rlim_cur = std::min(most, saved_.rlim_max);
    set_ = ::setrlimit(RLIMIT_NOFILE, &low) == 0;
  }
  ~OpenFilesLimit() {
    if (set_) ::setrlimit(RLIMIT_NOFILE, &saved_);
  }
  OpenFilesLimit(const OpenFilesLimit&) = delete;
  OpenFilesLimit& operator=(const OpenFilesLimit&) = delete;
  bool Failed(rlim_t most) const { return most != 0 && !set_; }

 private:
  struct rlimit saved_ {};
  bool set_ = false;
};

// `files`: the sample project grown to publish about so many files (the
// sample as it is when it has as many); `openFiles`: the limit of open
// files both sides run under, 0 for the process's own.
void DesignerPublishing(benchmark::State& state, Before before, std::size_t files, rlim_t openFiles) {
  const OpenFilesLimit limit(openFiles);
  if (limit.Failed(openFiles)) return state.SkipWithError("the limit of open files cannot be set");
  const bool over = before != Before::Nothing;
  gvbench::ScratchFolder scratch(over ? "publish-over" : "publish-empty");
  // The earlier files of the last run are freed before the folder goes.
  struct FreedFirst {
    ~FreedFirst() { gv::WaitForEarlierFilesFreed(); }
  } freedFirst;
  OpenDesigner designer(scratch, files);
  if (!designer.Ready()) return state.SkipWithError("no project to publish");
  const std::string staging = scratch.File("staging"), ours = scratch.File("ours"), copied = scratch.File("copied");
  // The reference copies exactly the files publishing writes.
  fs::create_directories(staging);
  if (!designer.Publish(staging)) return state.SkipWithError("publishing failed");
  state.counters["files"] = static_cast<double>(FilesIn(staging));
  fs::create_directories(ours);
  if (over && !designer.Publish(ours)) return state.SkipWithError("the previous publication failed");
  gvbench::RunPaired(
      state,
      [&] {
        if (!designer.Publish(ours)) state.SkipWithError("publishing failed");
      },
      [&] {
        if (!CopyPublished(staging, copied)) state.SkipWithError("the copy failed");
      },
      [&] {
        // The earlier files a publication replaced are freed after the user
        // is told, on a thread of their own; they are gone before the next
        // run, and neither side's clock runs while they go.
        gv::WaitForEarlierFilesFreed();
        for (const auto& e : fs::directory_iterator(ours))
          if (e.path().filename().string().compare(0, 2, ".~") == 0) state.SkipWithError("earlier files left");
        for (const auto& e : fs::directory_iterator(scratch.Path()))
          if (e.path().filename().string().compare(0, 2, ".~") == 0) state.SkipWithError("a folder left beside");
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

// Each case for the sample as it is (169 files) and grown to about 1,000
// and 5,000 (past the earlier files a writer keeps open), each with the
// process's own limit of open files and under one of 256.
void PublishingCases(benchmark::internal::Benchmark* b) {
  b->ArgNames({"files", "open_files"})
      ->ArgsProduct({{169, 1000, 5000}, {0, 256}})
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->MinTime(3);
}

void BM_DesignerPublishIntoEmptyFolder(benchmark::State& state) {
  DesignerPublishing(state, Before::Nothing, static_cast<std::size_t>(state.range(0)),
                     static_cast<rlim_t>(state.range(1)));
}
BENCHMARK(BM_DesignerPublishIntoEmptyFolder)->Apply(PublishingCases);

void BM_DesignerPublishOverThePrevious(benchmark::State& state) {
  DesignerPublishing(state, Before::ThePublication, static_cast<std::size_t>(state.range(0)),
                     static_cast<rlim_t>(state.range(1)));
}
BENCHMARK(BM_DesignerPublishOverThePrevious)->Apply(PublishingCases);

void BM_DesignerPublishOverOtherFiles(benchmark::State& state) {
  DesignerPublishing(state, Before::OtherFiles, static_cast<std::size_t>(state.range(0)),
                     static_cast<rlim_t>(state.range(1)));
}
BENCHMARK(BM_DesignerPublishOverOtherFiles)->Apply(PublishingCases);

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
        if (!CopyPublished(staging, copied)) state.SkipWithError("the copy failed");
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
