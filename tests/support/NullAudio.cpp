#include "support/NullAudio.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace gvtest {
namespace {

struct Server {
  pid_t pid = -1;
  std::string folder;
  bool running = false;

  Server() {
    // A child process of a test (a death test) uses the server its parent
    // started, whose address it inherits.
    if (const char* inherited = std::getenv("PULSE_SERVER"); inherited && Ours(inherited)) {
      running = true;
      return;
    }
    // A folder of its own: one named after the process alone may be left
    // by an earlier run of the same number, even another user's.
    std::string name = (std::filesystem::temp_directory_path() / "gv-null-audio-XXXXXX").string();
    if (!::mkdtemp(name.data())) return;
    folder = name;
    const std::string socket = folder + "/native";
    const pid_t parent = ::getpid();
    pid = ::fork();
    if (pid == 0) {
      // The server goes with the test, even one killed before its end.
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);
      if (::getppid() != parent) _exit(0);
      ::setenv("HOME", folder.c_str(), 1);
      ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
      const std::string native = "module-native-protocol-unix socket=" + socket + " auth-anonymous=1";
      const std::string log = folder + "/log";
      if (!std::freopen(log.c_str(), "w", stderr) || !std::freopen(log.c_str(), "a", stdout)) _exit(127);
      ::execlp("pulseaudio", "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
               "--use-pid-file=no", "--load=module-null-sink sink_name=null", ("--load=" + native).c_str(),
               static_cast<char*>(nullptr));
      _exit(127);
    }
    if (pid < 0) return;
    for (int i = 0; i < 100 && !running; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      int status = 0;
      if (::waitpid(pid, &status, WNOHANG) == pid) {
        pid = -1;
        return;
      }
      running = std::filesystem::exists(socket);
    }
    if (running) ::setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
  }

  static bool Ours(const std::string& address) {
    const std::string prefix = "unix:" + (std::filesystem::temp_directory_path() / "gv-null-audio-").string();
    return address.rfind(prefix, 0) == 0 && std::filesystem::exists(address.substr(5));
  }

  ~Server() { Stop(); }

  void Stop() {
    if (pid > 0) {
      ::kill(pid, SIGTERM);
      ::waitpid(pid, nullptr, 0);
      pid = -1;
    }
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    folder.clear();
  }
};

}  // namespace

bool StartNullAudio() {
  static Server server;
  // A test program ends without the teardown at exit (gv::EndProgram).
  static const bool stopsAtEnd = std::at_quick_exit([] { server.Stop(); }) == 0;
  (void)stopsAtEnd;
  return server.running;
}

}  // namespace gvtest
