#pragma once
// What the tests of the list utility and the episode starter share: a private
// settings file and program folder, scripted dialogs, a shell that records
// what it was asked to open, scenario folders written through the record
// classes, and a way to act on a modal window while it is up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/ScopedSettings.h"
#include "common/clsHistory.h"
#include "model/clsProjectGORV.h"
#include "platform/DialogService.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Shell.h"
#include "support/BmpFiles.h"
#include "support/WindowTesting.h"

namespace gvtest {

class UtilityTest : public ::testing::Test {
 protected:
  ScopedSettings settings;
  gv::ScriptedDialogs dialogs;
  RecordingShell shell;

  std::string App() const { return settings.App(); }
  std::string Folder() const { return settings.dir().path(); }

  // A scenario file written through the project record, in its own folder
  // (created), with the 240 x 180 package picture when asked.
  std::string Scenario(const std::string& relative, const std::string& title, const std::string& author = "",
                       const std::string& about = "", bool package = false) const {
    std::string path = settings.dir().File(relative);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    gv::clsProjectGORV record;
    record.SetScenarioTitle(title);
    record.SetScenarioAuthor(author);
    record.SetScenarioAbout(about);
    EXPECT_TRUE(record.OutputFile(path));
    if (package)
      settings.dir().Write(std::filesystem::path(relative).parent_path().string() + "/gorvpk.rg", SheetBmp(240, 180));
    return path;
  }

  // The list file in the program folder holding `paths`, added in this order
  // (so the first stands in slot 31 until the list is opened and packed).
  void RegisterList(const std::vector<std::string>& paths, bool projects = false) const {
    gv::clsHistory list;
    for (const auto& p : paths) list.AddHistory(p);
    ASSERT_TRUE(list.OutputFile(ListFile(projects)));
  }
  std::string ListFile(bool projects = false) const { return App() + (projects ? "/regp.gorv" : "/regs.gorv"); }
  // The entries of a list file, slot 0 first, without the empty ones.
  std::vector<std::string> ListEntriesOf(bool projects = false) const {
    gv::clsHistory list;
    EXPECT_TRUE(list.InputFile(ListFile(projects)));
    std::vector<std::string> out;
    for (int s = 0; s < gv::clsHistory::kEntries; ++s)
      if (list.HistoryUse(s)) out.push_back(list.History(s));
    return out;
  }
};

}  // namespace gvtest
