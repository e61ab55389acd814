// A rename that never replaces what stands at the new name, whether the file
// system takes renameat2's flag or refuses it as a network one does.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <fcntl.h>
#include <unistd.h>

#include "SavedFiles.h"
#include "platform/RenameNoReplace.h"
#include "support/FileCallHooks.h"
#include "support/TempDir.h"

using namespace gv;
using namespace gvtest;
namespace fs = std::filesystem;

TEST(RenameNoReplace, MovesAFileOrAFolderToAFreeNameAndReplacesNothing) {
  FileCallHooksCleared cleared;
  const struct {
    const char* name;
    bool folder;  // a folder is moved, else a file
    bool taken;   // something of its kind stands at the new name: an empty folder for a folder
  } cases[] = {
      {"a file to a free name", false, false},
      {"a file to a name a file holds", false, true},
      {"a folder to a free name", true, false},
      {"a folder to a name an empty folder holds", true, true},
  };
  for (const bool refused : {false, true}) {
    RefuseRenameFlags(refused);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (refused ? ", the flag refused" : ""));
      TempDir dir;
      if (c.folder)
        dir.Write("from/inside.txt", "moved");
      else
        dir.Write("from", "moved");
      if (c.taken && c.folder) fs::create_directory(dir.File("to"));
      if (c.taken && !c.folder) dir.Write("to", "there");
      const Files before = Tree(dir.path());
      const int held = ::open(dir.path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
      ASSERT_GE(held, 0);
      const int e = RenameNoReplace(held, "from", held, "to");
      ::close(held);
      if (c.taken) {
        EXPECT_EQ(e, EEXIST);
        EXPECT_EQ(Tree(dir.path()), before);
      } else {
        EXPECT_EQ(e, 0);
        const Files moved = c.folder ? Files{{"to", "/"}, {"to/inside.txt", "moved"}} : Files{{"to", "moved"}};
        EXPECT_EQ(Tree(dir.path()), moved);
      }
    }
  }
}
