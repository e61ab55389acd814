// Reading and writing the sample project's files through the record classes
// and readers, each against the plain operation on the same bytes: the story
// file (1.1 MB), a scene symbol (with the floor its working copy sets), the
// 320 KB block sheet read as a surface and a unit resource, and the story and
// the unit written back; a unit saved into a crowded folder, under its name
// and under a new one, against the same save into an empty one, and a scene symbol read again by the same object
// against a read by a new one.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "FileBench.h"
#include "Paired.h"
#include "common/CWinG.h"
#include "designer/wizards/items/clsResSceneSymbol.h"
#include "model/clsProjectGorvSTORY.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Surface8.h"
#include "resources/clsResUnit.h"

namespace {

using gvbench::PlainSizedRead;
using gvbench::RunPaired;
using gvbench::SampleProject;

void BM_StoryRead(benchmark::State& state) {
  const std::string path = SampleProject() + "/gorvstry.gpr";
  gv::ScriptedDialogs dialogs;
  RunPaired(
      state,
      [&] {
        gv::clsProjectGorvSTORY story;
        if (!story.InputFile(path)) state.SkipWithError("the story file was not read");
        benchmark::DoNotOptimize(story);
      },
      [&] { benchmark::DoNotOptimize(PlainSizedRead(path)); });
}
BENCHMARK(BM_StoryRead)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SceneSymbolRead(benchmark::State& state) {
  const std::string path = SampleProject() + "/battle.ssb";
  gv::ScriptedDialogs dialogs;
  RunPaired(
      state,
      [&] {
        gv::clsResSceneSymbol symbol;
        if (!symbol.InputFile("ssb1", path)) state.SkipWithError("the scene symbol was not read");
        benchmark::DoNotOptimize(symbol.Bytes());
      },
      [&] { benchmark::DoNotOptimize(PlainSizedRead(path)); });
}
BENCHMARK(BM_SceneSymbolRead)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The least a scene symbol read can cost while its working copy must stand
// in the temporary folder from the read until the object goes: the plain
// read, a hard link of the file there and its removal. Its ratio is the
// floor under BM_SceneSymbolRead's.
void BM_SceneSymbolReadFloor(benchmark::State& state) {
  const std::string path = SampleProject() + "/battle.ssb";
  gvbench::ScratchFolder scratch("symbol-floor");
  const std::string copy = scratch.File("gv1.tmp");
  RunPaired(
      state,
      [&] {
        benchmark::DoNotOptimize(PlainSizedRead(path));
        if (::link(path.c_str(), copy.c_str()) != 0) state.SkipWithError("no hard link can be made here");
        ::unlink(copy.c_str());
      },
      [&] { benchmark::DoNotOptimize(PlainSizedRead(path)); });
}
BENCHMARK(BM_SceneSymbolReadFloor)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A scene symbol read again, as the wizard's import does, by the object that
// read it before and so holds its working copy, against a read by a new
// object, whose copy is new and goes with it.
void BM_SceneSymbolReadAgain(benchmark::State& state) {
  const std::string path = SampleProject() + "/battle.ssb";
  gv::ScriptedDialogs dialogs;
  gv::clsResSceneSymbol again;
  if (!again.InputFile("ssb1", path)) return state.SkipWithError("the scene symbol was not read");
  RunPaired(
      state,
      [&] {
        if (!again.InputFile("ssb1", path)) state.SkipWithError("the scene symbol was not read again");
        benchmark::DoNotOptimize(again.Bytes());
      },
      [&] {
        gv::clsResSceneSymbol fresh;
        if (!fresh.InputFile("ssb2", path)) state.SkipWithError("the scene symbol was not read");
        benchmark::DoNotOptimize(fresh.Bytes());
      });
}
BENCHMARK(BM_SceneSymbolReadAgain)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PictureRead(benchmark::State& state) {
  const std::string path = SampleProject() + "/blk064064.rg";
  gv::ScriptedDialogs dialogs;
  RunPaired(
      state,
      [&] {
        gv::Surface8 picture;
        if (!gv::ReadSurfacePicture(path, picture)) state.SkipWithError("the picture was not read");
        benchmark::DoNotOptimize(picture);
      },
      [&] { benchmark::DoNotOptimize(PlainSizedRead(path)); });
}
BENCHMARK(BM_PictureRead)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_UnitRead(benchmark::State& state) {
  const std::string path = SampleProject() + "/hero.unt";
  gv::ScriptedDialogs dialogs;
  RunPaired(
      state,
      [&] {
        gv::clsResUnit unit;
        if (!unit.InputFile(path)) state.SkipWithError("the unit was not read");
        benchmark::DoNotOptimize(unit);
      },
      [&] { benchmark::DoNotOptimize(PlainSizedRead(path)); });
}
BENCHMARK(BM_UnitRead)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_StoryWrite(benchmark::State& state) {
  gv::ScriptedDialogs dialogs;
  gvbench::ScratchFolder scratch("story-write");
  gv::clsProjectGorvSTORY story;
  story.InputFile(SampleProject() + "/gorvstry.gpr");
  const std::vector<std::uint8_t> bytes = PlainSizedRead(SampleProject() + "/gorvstry.gpr");
  const std::string ours = scratch.File("ours.gpr"), plain = scratch.File("plain.gpr");
  RunPaired(
      state,
      [&] {
        if (!story.OutputFile(ours)) state.SkipWithError("the story file was not written");
      },
      [&] { gvbench::PlainWriteSyncRename(plain, bytes); });
}
BENCHMARK(BM_StoryWrite)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_UnitWrite(benchmark::State& state) {
  gv::ScriptedDialogs dialogs;
  gvbench::ScratchFolder scratch("unit-write");
  gv::clsResUnit unit;
  unit.InputFile(SampleProject() + "/hero.unt");
  const std::vector<std::uint8_t> bytes = PlainSizedRead(SampleProject() + "/hero.unt");
  const std::string ours = scratch.File("ours.unt"), plain = scratch.File("plain.unt");
  RunPaired(
      state,
      [&] {
        if (!unit.OutputFile(ours)) state.SkipWithError("the unit was not written");
      },
      [&] { gvbench::PlainWriteSyncRename(plain, bytes); });
}
BENCHMARK(BM_UnitWrite)->UseManualTime()->Unit(benchmark::kMillisecond);

// A unit saved into a folder of 20,000 entries against the same save into
// an empty folder, under the name `nameOf` gives for each turn: what a save
// costs should not grow with its folder. A name of the turn before that is
// not used again is removed, so that both folders keep their size.
template <typename NameOf>
void SaveIntoCrowdedAgainstEmpty(benchmark::State& state, NameOf nameOf) {
  gv::ScriptedDialogs dialogs;
  gvbench::ScratchFolder crowded("unit-crowded"), empty("unit-empty");
  for (int i = 0; i < 20000; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "/entry%05d.dat", i);
    const int fd = ::open((crowded.Path() + name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return state.SkipWithError("the crowded folder could not be made");
    ::close(fd);
  }
  // The folder as it stands on disk, not while the system still writes its
  // new entries out, which would slow only the saves into it.
  ::sync();
  gv::clsResUnit unit;
  unit.InputFile(SampleProject() + "/hero.unt");
  int turn = 0;
  std::string ours, alone;
  RunPaired(
      state,
      [&] {
        if (!unit.OutputFile(ours)) state.SkipWithError("the unit was not written");
      },
      [&] {
        if (!unit.OutputFile(alone)) state.SkipWithError("the unit was not written");
      },
      [&] {
        const std::string name = nameOf(++turn);
        if (!ours.empty() && ours != crowded.File(name)) {
          ::unlink(ours.c_str());
          ::unlink(alone.c_str());
        }
        ours = crowded.File(name);
        alone = empty.File(name);
      });
}

// The same name each time: the second save on replaces the first's file.
void BM_UnitWriteIntoCrowdedFolder(benchmark::State& state) {
  SaveIntoCrowdedAgainstEmpty(state, [](int) { return std::string("hero.unt"); });
}
BENCHMARK(BM_UnitWriteIntoCrowdedFolder)->UseManualTime()->Unit(benchmark::kMillisecond);

// A name not there yet each time, as a save under a new name is: the look
// for the name in another letter case finds nothing, and must not list the
// crowded folder each time to know it.
void BM_UnitWriteNewNameIntoCrowdedFolder(benchmark::State& state) {
  SaveIntoCrowdedAgainstEmpty(state, [](int turn) { return "Hero" + std::to_string(turn) + ".unt"; });
}
BENCHMARK(BM_UnitWriteNewNameIntoCrowdedFolder)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
