#include "platform/qt/ProgramEnd.h"

#include <cstdio>
#include <cstdlib>

namespace gv {

void EndProgram(int code) {
  std::fflush(nullptr);
  std::quick_exit(code);
}

}  // namespace gv
