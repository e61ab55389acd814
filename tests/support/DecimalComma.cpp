/*
 * The constructor saves the current LC_NUMERIC and LOCPATH, then tries de_DE as the system has it.
 * Otherwise it compiles the locale into the test locale folder, points LOCPATH there and tries
 * once more. The destructor puts both saved values back.
 */
#include "support/DecimalComma.h"

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace gvtest {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLocale = "de_DE.UTF-8";

// True only when setlocale succeeds and the decimal point is then a comma, so a de_DE that sets
// but still formats with a point counts as not switched.
bool Switched() {
  const char* name = std::setlocale(LC_NUMERIC, kLocale);
  return name && std::localeconv()->decimal_point == std::string(",");
}

// The locale compiled into `folder` unless it is there; parallel test
// programs each compile into their own folder and the first rename wins.
std::string Compile(const fs::path& folder) {
  const fs::path target = folder / kLocale;
  std::error_code ec;
  if (fs::exists(target / "LC_NUMERIC", ec)) return {};
  fs::create_directories(folder, ec);
  // The work folder carries the process id, so parallel programs never build into the same folder;
  // only the finished locale is renamed to the shared target.
  const fs::path work = folder / ("building-" + std::to_string(getpid()));
  fs::remove_all(work, ec);
  fs::create_directories(work, ec);
  const std::string command =
      "localedef -i de_DE -f UTF-8 '" + (work / kLocale).string() + "' >/dev/null 2>&1";
  const int rc = std::system(command.c_str());
  if (rc != 0 || !fs::exists(work / kLocale / "LC_NUMERIC", ec)) {
    fs::remove_all(work, ec);
    return "localedef could not compile de_DE (is the locales package installed?)";
  }
  fs::rename(work / kLocale, target, ec);
  fs::remove_all(work, ec);
  return {};
}

}  // namespace

DecimalComma::DecimalComma() {
  const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
  previousNumeric_ = numeric ? numeric : "C";
  if (const char* path = std::getenv("LOCPATH")) previousLocPath_ = path;
  // A system de_DE needs no compiling, and LOCPATH is then left as it was.
  if (Switched()) return;
  const fs::path folder = GV_TEST_LOCALE_DIR;
  failure_ = Compile(folder);
  if (!failure_.empty()) return;
  // LOCPATH is set only after compiling succeeded, overwriting any old value; the destructor
  // restores that value or removes the variable.
  setenv("LOCPATH", folder.c_str(), 1);
  if (!Switched()) failure_ = "the compiled de_DE locale could not be set";
}

DecimalComma::~DecimalComma() {
  if (previousLocPath_)
    setenv("LOCPATH", previousLocPath_->c_str(), 1);
  else
    unsetenv("LOCPATH");
  std::setlocale(LC_NUMERIC, previousNumeric_.c_str());
}

}  // namespace gvtest
