/*
 * Holds the installed shell service behind a global pointer with an inert fallback, and asks the
 * system for the host name and the temporary folder.
 */
#include "platform/Shell.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "platform/AppInfo.h"

namespace gv {
namespace {

class InertShell : public ShellService {
 public:
  int Open(const std::string&) override { return 2; }
};

ShellService* g_shell = nullptr;

}  // namespace

ShellService& Shell() {
  static InertShell inert;
  return g_shell ? *g_shell : inert;
}

void SetShell(ShellService* service) { g_shell = service; }

std::string HostName() {
  char buf[256] = {};
  // One byte is held back, so the name stays terminated even when gethostname cuts it short.
  if (gethostname(buf, sizeof buf - 1) != 0) return {};
  return buf;
}

std::string TempFolderPath() {
  std::error_code ec;
  std::string t = std::filesystem::temp_directory_path(ec).string();
  // A relative TMPDIR names no one place: it is not taken.
  if (ec || !IsAbsolutePath(t)) t = "/tmp";
  if (t.back() != '/') t += '/';
  return t;
}

}  // namespace gv
