// A save slot's set of files replaced in one step: a set cut short leaves
// the earlier one whole, the files it leaves out stay, and what a save cut
// short by a kill left beside the slot is recovered before a read.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "common/FileIO.h"
#include "common/RunError.h"
#include "common/SaveSlot.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::TempDir;
namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;

// Every file of a folder with its content.
Files Contents(const std::string& folder) {
  Files files;
  for (const auto& e : fs::directory_iterator(folder))
    files[e.path().filename().string()] = TempDir::Read(e.path().string());
  return files;
}

// The names of the scenario folder.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// A process id that no process holds any more.
std::string EndedProcess() {
  pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return std::to_string(child);
}

void WriteText(const std::string& path, const std::string& text) {
  WriteFileAtomic(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

const Files kEarlier = {{"p1.dat", "party 1"}, {"P1U1.unt", "hero 1"}, {"P1U2.unt", "mage 1"}, {"save.gsv", "state 1"}};
const Files kNewer = {{"p1.dat", "party 2"}, {"P1U1.unt", "hero 2"}, {"P1U2.unt", "mage 2"}, {"save.gsv", "state 2"}};

}  // namespace

TEST(SaveSlot, ASetCutShortAfterAnyOfItsFilesLeavesTheEarlierSetWhole) {
  TempDir dir;
  for (const auto& [name, text] : kEarlier) dir.Write("scenario/data2/" + name, text);
  const std::string scenario = dir.File("scenario");
  const std::string slot = SlotFolder(scenario, 2, gv::WaitTurn());
  ASSERT_EQ(slot, scenario + "/data2/");
  const std::vector<std::string> order = {"p1.dat", "P1U1.unt", "P1U2.unt", "save.gsv"};
  enum class Stop { Refused, Raised };
  for (Stop stop : {Stop::Refused, Stop::Raised}) {
    for (std::size_t written = 0; written <= order.size(); ++written) {
      SCOPED_TRACE(std::to_string(written) + (stop == Stop::Raised ? " raised" : " refused"));
      auto cut = [&](const std::string& folder) {
        for (std::size_t k = 0; k < written; ++k) WriteText(folder + order[k], kNewer.at(order[k]));
        if (stop == Stop::Raised) throw RunError(err::DiskFull);
        return false;
      };
      if (stop == Stop::Raised) {
        try {
          ReplaceSlot(SlotFolder(scenario, 2, gv::WaitTurn()), cut);
          ADD_FAILURE() << "the writer's failure is passed on";
        } catch (const RunError& e) {
          EXPECT_EQ(e.Number(), err::DiskFull);
        }
      } else {
        EXPECT_FALSE(ReplaceSlot(SlotFolder(scenario, 2, gv::WaitTurn()), cut));
      }
      EXPECT_EQ(Contents(slot), kEarlier);
      EXPECT_EQ(Names(scenario), std::vector<std::string>{"data2"}) << "nothing left beside the slot";
    }
  }
  ASSERT_TRUE(ReplaceSlot(SlotFolder(scenario, 2, gv::WaitTurn()), [&](const std::string& folder) {
    for (const std::string& name : order) WriteText(folder + name, kNewer.at(name));
    return true;
  }));
  EXPECT_EQ(Contents(slot), kNewer);
  EXPECT_EQ(Names(scenario), std::vector<std::string>{"data2"});
}

TEST(SaveSlot, TheNewSetKeepsTheFilesItLeavesOutAndThePermissionsOfThoseItReplaces) {
  TempDir dir;
  const std::string scenario = dir.File("scenario");
  // A slot stored by a system that ignores letter case.
  dir.Write("scenario/DATA3/P1.DAT", "party 1");
  dir.Write("scenario/DATA3/P1U3.unt", "ghost 1");
  dir.Write("scenario/DATA3/save.gsv", "state 1");
  ASSERT_EQ(::chmod(dir.File("scenario/DATA3/save.gsv").c_str(), 0640), 0);
  ASSERT_EQ(::chmod(dir.File("scenario/DATA3/P1U3.unt").c_str(), 0604), 0);
  ASSERT_EQ(::chmod(dir.File("scenario/DATA3").c_str(), 0750), 0);
  const std::string slot = SlotFolder(scenario, 3, gv::WaitTurn());
  EXPECT_EQ(slot, scenario + "/DATA3/");
  ASSERT_TRUE(ReplaceSlot(slot, [](const std::string& folder) {
    WriteText(folder + "p1.dat", "party 2");
    WriteText(folder + "save.gsv", "state 2");
    return true;
  }));
  EXPECT_EQ(Names(scenario), std::vector<std::string>{"DATA3"});
  // The party file keeps the name the slot had, as one of a set ignoring case.
  EXPECT_EQ(Contents(slot), (Files{{"P1.DAT", "party 2"}, {"P1U3.unt", "ghost 1"}, {"save.gsv", "state 2"}}));
  EXPECT_EQ(ModeOf(slot + "save.gsv"), 0640u);
  EXPECT_EQ(ModeOf(slot + "P1U3.unt"), 0604u);
  EXPECT_EQ(ModeOf(slot), 0750u);

  // A slot never saved to is made by its first save.
  const std::string fresh = SlotFolder(scenario, 4, gv::WaitTurn());
  EXPECT_EQ(fresh, scenario + "/data4/");
  ASSERT_TRUE(ReplaceSlot(fresh, [](const std::string& folder) {
    WriteText(folder + "save.gsv", "state 1");
    return true;
  }));
  EXPECT_EQ(Contents(fresh), (Files{{"save.gsv", "state 1"}}));
  EXPECT_EQ(Names(scenario), (std::vector<std::string>{"DATA3", "data4"}));
}

// Every file and folder of the slot that a save does not write stays, such
// as an older play the user keeps in a folder of the slot, whether the save
// ends well or not.
TEST(SaveSlot, ASaveReplacesOnlyWhatItWritesAndKeepsTheSlotsOtherFilesAndFolders) {
  TempDir dir;
  const std::string scenario = dir.File("scenario");
  for (const auto& [name, text] : kEarlier) dir.Write("scenario/data2/" + name, text);
  dir.Write("scenario/data2/notes.txt", "mine");
  dir.Write("scenario/data2/backup/old.gsv", "an older play");
  dir.Write("scenario/data2/backup/P1U1.unt", "an older hero");
  const auto tree = [&] {
    Files files;
    const std::string slot = dir.File("scenario/data2");
    for (const auto& e : fs::recursive_directory_iterator(slot))
      files[fs::relative(e.path(), slot).string()] = e.is_directory() ? "/" : TempDir::Read(e.path().string());
    return files;
  };
  Files expected = kEarlier;
  expected.insert({{"notes.txt", "mine"},
                   {"backup", "/"},
                   {"backup/old.gsv", "an older play"},
                   {"backup/P1U1.unt", "an older hero"}});
  EXPECT_FALSE(ReplaceSlot(SlotFolder(scenario, 2, gv::WaitTurn()), [](const std::string& folder) {
    WriteText(folder + "p1.dat", "party 2");
    return false;
  }));
  EXPECT_EQ(tree(), expected);
  ASSERT_TRUE(ReplaceSlot(SlotFolder(scenario, 2, gv::WaitTurn()), [](const std::string& folder) {
    for (const auto& [name, text] : kNewer) WriteText(folder + name, text);
    return true;
  }));
  for (const auto& [name, text] : kNewer) expected[name] = text;
  EXPECT_EQ(tree(), expected);
  EXPECT_EQ(Names(scenario), std::vector<std::string>{"data2"});

  // A slot never saved to that a save fails to make goes again.
  EXPECT_FALSE(ReplaceSlot(SlotFolder(scenario, 3, gv::WaitTurn()), [](const std::string&) { return false; }));
  EXPECT_EQ(Names(scenario), std::vector<std::string>{"data2"});
}

TEST(SaveSlot, WhatASaveCutShortLeftIsRecoveredBeforeAReadAndNeverShownAsASlot) {
  const std::string ended = EndedProcess();
  const std::string mine = std::to_string(getpid());
  struct Case {
    const char* name;
    std::vector<std::string> before;  // folders beside the slot, each holding a save.gsv naming it
    std::vector<std::string> after;
    std::string slot;          // the folder the read then finds, "" for none
    std::string state;         // what its save.gsv holds
  } const cases[] = {
      {"a new set being written when the save was killed",
       {"data2", ".~data2." + ended + ".n1a2b3c"}, {"data2"}, "data2", "data2"},
      {"the earlier set swapped out and not yet removed",
       {"data2", ".~data2." + ended + ".n00ff00"}, {"data2"}, "data2", "data2"},
      {"the earlier set moved aside, the new one not yet in place",
       {".~data2." + ended + ".o1a2b3c", ".~data2." + ended + ".n1a2b3c"}, {"data2"}, "data2",
       ".~data2." + ended + ".o1a2b3c"},
      {"the same for a slot stored in other letter case",
       {".~DATA2." + ended + ".o1a2b3c"}, {"DATA2"}, "DATA2", ".~DATA2." + ended + ".o1a2b3c"},
      {"the earlier set moved aside, the new one already in place",
       {"data2", ".~data2." + ended + ".o1a2b3c"}, {"data2"}, "data2", "data2"},
      // Left by an earlier build, which took no lock: its number, here the
      // reader's own as in a container, proves nothing.
      {"a new set under the reader's own number",
       {"data2", ".~data2." + mine + ".n1a2b3c"}, {"data2"}, "data2", "data2"},
      {"the earlier set moved aside under the number 1",
       {".~data2.1.o1a2b3c"}, {"data2"}, "data2", ".~data2.1.o1a2b3c"},
      {"another slot's leftover",
       {"data2", ".~data3." + ended + ".n1a2b3c"}, {".~data3." + ended + ".n1a2b3c", "data2"}, "data2", "data2"},
      {"a name no save makes",
       {"data2", ".~data2." + ended + ".x1a2b3c"}, {".~data2." + ended + ".x1a2b3c", "data2"}, "data2", "data2"},
      {"no slot at all", {}, {}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string scenario = dir.File("scenario");
    fs::create_directories(scenario);
    for (const std::string& folder : c.before) dir.Write("scenario/" + folder + "/save.gsv", folder);
    const std::string slot = SlotFolder(scenario, 2, gv::WaitTurn());
    EXPECT_EQ(Names(scenario), c.after);
    if (c.slot.empty()) {
      EXPECT_FALSE(fs::exists(slot));
      EXPECT_EQ(slot, scenario + "/data2/");
      continue;
    }
    EXPECT_EQ(slot, scenario + "/" + c.slot + "/");
    EXPECT_EQ(TempDir::Read(slot + "save.gsv"), c.state);
  }
}

TEST(SaveSlot, ASlotThatCannotBeReplacedRaisesAndKeepsItsSet) {
  TempDir dir;
  const std::string scenario = dir.File("scenario");
  dir.Write("scenario/data2", "a file where the slot should be");
  int number = 0;
  try {
    ReplaceSlot(SlotFolder(scenario, 2, gv::WaitTurn()), [](const std::string& folder) {
      WriteText(folder + "save.gsv", "state");
      return true;
    });
  } catch (const RunError& e) {
    number = e.Number();
  }
  EXPECT_EQ(number, err::PathNotFound);
  EXPECT_EQ(TempDir::Read(dir.File("scenario/data2")), "a file where the slot should be");
  EXPECT_EQ(Names(scenario), std::vector<std::string>{"data2"});
}
