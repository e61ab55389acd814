#pragma once
// The end of a program that may have played sound, once its windows and its
// application are gone: it ends with `code` without running the libraries'
// teardown at exit. Qt Multimedia's PulseAudio engine, torn down then, frees
// its server connection while the connection's own thread may still be
// reading from it, which crashed a program now and then as it ended. The
// system takes back what the teardown would free; handlers registered with
// at_quick_exit still run. A sanitized build checks for leaks first: a leak
// is reported and ends the program with a failure.
namespace gv {

[[noreturn]] void EndProgram(int code);

}  // namespace gv
