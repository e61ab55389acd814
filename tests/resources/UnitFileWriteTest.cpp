// A unit written back gives on disk exactly the bytes a plain write of its
// record gives, whatever stood at the target before: every unit of the
// sample project, and hand-made and damaged ones.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ScriptedDialogs.h"
#include "resources/clsResUnit.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::TempDir;
namespace fs = std::filesystem;

namespace {

// The straightforward write, which the saved file must match and which
// makes the files the test starts from.
std::string PlainWrite(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST(UnitFileWrite, TheSavedFileIsThePlainWriteOfTheRecord) {
  ScriptedDialogs dialogs;
  TempDir dir;
  const std::size_t recordBytes = [&] {
    clsResUnit fresh;
    EXPECT_TRUE(fresh.OutputFile(dir.File("fresh.unt")));
    return TempDir::Read(dir.File("fresh.unt")).size();
  }();
  ASSERT_GT(recordBytes, 0u);

  std::vector<std::string> units;
  for (const auto& e : fs::directory_iterator(std::string(GV_BIN_DIR) + "/Projects/DawnBlade"))
    if (e.path().extension() == ".unt") units.push_back(TempDir::Read(e.path().string()));
  ASSERT_GE(units.size(), 6u);
  const std::string hero = units.front();
  units.push_back(std::string(recordBytes, '\xFF'));
  units.push_back(hero + std::string(300, 'z'));  // a longer file: its record only
  units.push_back(std::string(recordBytes, '\0'));

  // What stands at the target before the save: nothing, a longer file, a
  // read-only one, one under the name in other letter case.
  enum class Before { Nothing, Longer, ReadOnly, OtherCase };
  for (std::size_t u = 0; u < units.size(); ++u) {
    for (Before before : {Before::Nothing, Before::Longer, Before::ReadOnly, Before::OtherCase}) {
      SCOPED_TRACE("unit " + std::to_string(u) + ", before " + std::to_string(static_cast<int>(before)));
      TempDir out;
      const std::string source = PlainWrite(out.File("source.unt"), units[u]);
      clsResUnit unit;
      ASSERT_TRUE(unit.InputFile(source));
      std::string target = out.File("saved.unt");
      if (before == Before::Longer) PlainWrite(target, std::string(20000, 'o'));
      if (before == Before::ReadOnly) {
        PlainWrite(target, "old");
        fs::permissions(target, fs::perms::owner_read, fs::perm_options::replace);
      }
      if (before == Before::OtherCase) target = PlainWrite(out.File("SAVED.UNT"), "old");
      ASSERT_TRUE(unit.OutputFile(out.File("saved.unt")));
      EXPECT_EQ(TempDir::Read(target), TempDir::Read(PlainWrite(dir.File("plain.bin"), units[u].substr(0, recordBytes))));
      EXPECT_EQ(Names(out.path()), (std::vector<std::string>{fs::path(target).filename().string(), "source.unt"}));
      EXPECT_TRUE(dialogs.shown().empty());
    }
  }
}
