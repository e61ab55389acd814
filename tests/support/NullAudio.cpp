#include "support/NullAudio.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace gvtest {
namespace {

// The longest the server may take to open its socket: a machine busy with
// a parallel build and test run can take many seconds to start it.
constexpr auto kStartLimit = std::chrono::seconds(60);

struct Server {
  pid_t pid = -1;
  std::string folder;
  bool running = false;
  std::string why;  // why it does not run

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
    Launch();
    if (!running) Stop();
  }

  // Starts the server in the folder and waits for its socket; says why
  // when it did not start.
  void Launch() {
    const std::string socket = folder + "/native";
    const std::string log = folder + "/log";
    const pid_t parent = ::getpid();
    pid = ::fork();
    if (pid == 0) {
      // The server goes with the test, even one killed before its end.
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);
      if (::getppid() != parent) _exit(0);
      ::setenv("HOME", folder.c_str(), 1);
      ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
      const std::string native = "module-native-protocol-unix socket=" + socket + " auth-anonymous=1";
      if (!std::freopen(log.c_str(), "w", stderr) || !std::freopen(log.c_str(), "a", stdout)) _exit(126);
      ::execlp("pulseaudio", "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
               "--use-pid-file=no", "--load=module-null-sink sink_name=null", ("--load=" + native).c_str(),
               static_cast<char*>(nullptr));
      std::fprintf(stderr, "pulseaudio: %s\n", std::strerror(errno));
      std::fflush(stderr);
      _exit(127);
    }
    if (pid < 0) {
      why = std::string("no process for the sound server: ") + std::strerror(errno);
      return;
    }
    const auto started = std::chrono::steady_clock::now();
    while (!running) {
      int status = 0;
      if (::waitpid(pid, &status, WNOHANG) == pid) {
        pid = -1;
        why = "the test sound server (pulseaudio) ended at once, " +
              (WIFEXITED(status) ? "exit code " + std::to_string(WEXITSTATUS(status))
                                 : "signal " + std::to_string(WTERMSIG(status)));
        break;
      }
      running = std::filesystem::exists(socket);
      if (running) break;
      if (std::chrono::steady_clock::now() - started > kStartLimit) {
        why = "the test sound server (pulseaudio) opened no socket within " +
              std::to_string(std::chrono::duration_cast<std::chrono::seconds>(kStartLimit).count()) + " s";
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (running) {
      ::setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
      return;
    }
    std::ifstream said(log);
    const std::string words((std::istreambuf_iterator<char>(said)), std::istreambuf_iterator<char>());
    if (!words.empty()) why += "; it said:\n" + words;
  }

  // The server, ended (or killed by a test), starts again at its address.
  bool Restart() {
    if (pid <= 0) return false;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
    running = false;
    std::error_code ignored;
    std::filesystem::remove(folder + "/native", ignored);
    Launch();
    return running;
  }

  static bool Ours(const std::string& address) {
    const std::string prefix = "unix:" + (std::filesystem::temp_directory_path() / "gv-null-audio-").string();
    return address.rfind(prefix, 0) == 0 && std::filesystem::exists(address.substr(5));
  }

  ~Server() { Stop(); }

  void Stop() {
    if (pid > 0) {
      ::kill(pid, SIGTERM);
      // A server a test stopped still takes the end only once it goes on.
      ::kill(pid, SIGCONT);
      ::waitpid(pid, nullptr, 0);
      pid = -1;
    }
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    folder.clear();
  }
};

Server& TheServer() {
  static Server server;
  return server;
}

// pactl, pointed at the process's server; whether it did what it was told.
bool Pactl(const std::string& arguments) {
  return std::system(("pactl " + arguments + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace

::testing::AssertionResult StartNullAudio() {
  Server& server = TheServer();
  // A test program ends without the teardown at exit (gv::EndProgram).
  static const bool stopsAtEnd = std::at_quick_exit([] { TheServer().Stop(); }) == 0;
  (void)stopsAtEnd;
  if (server.running) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << server.why;
}

bool UnloadNullSink() { return TheServer().pid > 0 && Pactl("unload-module module-null-sink"); }

bool LoadNullSink(const std::string& name) {
  return TheServer().pid > 0 && Pactl("load-module module-null-sink sink_name=" + name);
}

bool SuspendNullSink(bool suspended) {
  return TheServer().pid > 0 && Pactl(std::string("suspend-sink null ") + (suspended ? "1" : "0"));
}

bool SignalNullAudio(int signal) { return TheServer().pid > 0 && ::kill(TheServer().pid, signal) == 0; }

bool RestartNullAudio() { return TheServer().Restart(); }

}  // namespace gvtest
