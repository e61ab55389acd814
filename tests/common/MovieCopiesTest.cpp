// The copies earlier versions played movies from: their names, and their
// removal beside the movie and in the temporary folder, which leaves the
// movie and everything else alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/Functions.h"
#include "common/MovieCopies.h"
#include "support/ScopedTempFolder.h"
#include "support/TempDir.h"

using namespace gvtest;
namespace fs = std::filesystem;

TEST(MovieCopies, NamedBesideTheMovieAndInTheTemporaryFolder) {
  TempDir dir;
  ScopedTempFolder temp(dir.File("tmp"));
  const std::string t = dir.File("tmp") + "/";
  struct Case {
    const char* movie;
    const char* extension;
    std::vector<std::string> copies;
  } const cases[] = {
      {"/s/m.stm.r1", "avi", {"/s/m.stm.r1.avi", t + "m.stm.r1.avi"}},
      {" /s/m.stm.r1 ", "mpg ", {"/s/m.stm.r1.mpg", t + "m.stm.r1.mpg"}},
      {"/s/m.r1.avi", "AVI", {}},  // the name ends in it already
      {"/s/m.stm.r1", "", {}},
      {"/s/m.stm.r1", "/..", {}},  // no path through the extension
      {"/s/m.stm.r1", "a v", {}},
      {"m.stm.r1", "avi", {}},  // a relative name is no one place
      {"", "avi", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.movie) + " + " + c.extension);
    EXPECT_EQ(gv::MovieCopyNames(c.movie, c.extension), c.copies);
  }
}

TEST(MovieCopies, RemovedWhereverTheyLieAndNothingElse) {
  TempDir dir;
  ScopedTempFolder temp(dir.File("tmp"));
  const std::string movie = dir.Write("scenario/opening.stm.r1", "the new movie");
  for (const char* name : {"scenario/opening.stm.r1.avi", "tmp/opening.stm.r1.avi"}) dir.Write(name, "an old movie");
  const std::string kept[] = {dir.Write("scenario/opening.stm.r1.mpg", "another extension"),
                              dir.Write("scenario/opening.stm", "the stage"),
                              dir.Write("tmp/other.stm.r1.avi", "another movie's")};
  fs::create_directories(dir.File("scenario/ending.stm.r1.avi"));
  const std::string ending = dir.Write("scenario/ending.stm.r1", "the ending");

  gv::RemoveMovieCopies(movie, "avi");
  gv::RemoveMovieCopies(ending, "avi");
  gv::RemoveMovieCopies(dir.File("scenario/gone.stm.r1"), "avi");  // nothing there: nothing said
  EXPECT_FALSE(fs::exists(dir.File("scenario/opening.stm.r1.avi")));
  EXPECT_FALSE(fs::exists(dir.File("tmp/opening.stm.r1.avi")));
  EXPECT_EQ(TempDir::Read(movie), "the new movie");
  for (const std::string& path : kept) EXPECT_TRUE(fs::exists(path)) << path;
  EXPECT_TRUE(fs::is_directory(dir.File("scenario/ending.stm.r1.avi"))) << "a folder is no copy";
}
