#pragma once
// Opens documents and addresses through the desktop, never a shell command line.
#include "platform/Shell.h"

namespace gv {

class QtShell : public ShellService {
 public:
  int Open(const std::string& document) override;
};

}  // namespace gv
