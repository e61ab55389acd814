// Test entry for the libraries without windows. The settings store of every
// test binary is a private file, so no test touches the user's settings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
  std::string settings =
      (std::filesystem::temp_directory_path() / ("gvtest-settings-" + std::to_string(getpid()) + ".ini")).string();
  setenv("GV_REGISTRY_FILE", settings.c_str(), 1);
  ::testing::InitGoogleTest(&argc, argv);
  int rc = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::remove(settings, ec);
  return rc;
}
