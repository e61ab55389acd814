#pragma once
// The shell services: opening documents and addresses, and facts about the host.
#include <string>

namespace gv {

class ShellService {
 public:
  virtual ~ShellService() = default;
  // Opens a document or address with its default application; a result above
  // 32 means success, as the shell has always reported it.
  virtual int Open(const std::string& document) = 0;
};

// The installed service; until a program installs the desktop one, opening
// does nothing and reports failure (2, file not found).
ShellService& Shell();
// Installs `service` (not owned); nullptr restores the inert one.
void SetShell(ShellService* service);

// The host's name, empty on failure.
std::string HostName();

// The folder for temporary files, absolute, with a trailing separator.
std::string TempFolderPath();

}  // namespace gv
