#include "platform/qt/ProgramEnd.h"

#include <cstdio>
#include <cstdlib>

#ifdef GV_SANITIZE
#include <sanitizer/lsan_interface.h>
#endif

namespace gv {

void EndProgram(int code) {
  std::fflush(nullptr);
#ifdef GV_SANITIZE
  // The leak checker runs from an exit handler, which quick_exit passes
  // by: it runs here instead, and a leak fails the program.
  if (__lsan_do_recoverable_leak_check() != 0 && code == 0) code = 1;
  std::fflush(nullptr);
#endif
  std::quick_exit(code);
}

}  // namespace gv
