// The small procedures the two programs share.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/ScopedSettings.h"
#include "utility/modUtility.h"

using namespace gv;

TEST(FolderOfPath, TakesThePartBeforeTheLastSeparator) {
  struct Case {
    const char* path;
    const char* folder;
  };
  // Both '/' and '\' count as separators and the last one wins. A trailing separator gives the
  // path without it, and a root-level file gives an empty folder.
  const Case cases[] = {{"/games/Dawn/Dawn.gvs", "/games/Dawn"},
                        {"C:\\Games\\Dawn.gvs", "C:\\Games"},
                        {"C:\\Dawn.gvs", "C:"},
                        {"/Dawn.gvs", ""},
                        {"games/", "games"},
                        {"a\\b/c.gvs", "a\\b"}};
  for (const Case& c : cases) EXPECT_EQ(FolderOfPath(c.path), c.folder) << c.path;
  // A bare file name resolves to the working directory.
  EXPECT_EQ(FolderOfPath("Dawn.gvs"), std::filesystem::current_path().string());
}

TEST(HelpDocumentPath, NamesTheFirstPageOfTheHelpFolder) {
  gvtest::ScopedSettings settings;
  // The ".chm" extension is dropped, and the name becomes a folder under help holding index.html.
  EXPECT_EQ(HelpDocumentPath("gvengine.chm"), settings.App() + "/help/gvengine/index.html");
}
