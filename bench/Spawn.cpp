/*
 * Runs a program through posix_spawnp, searching PATH, and waits for it. The child gets the
 * caller's environment, except that each "NAME=value" in `env` replaces any inherited entry of
 * that name. Its standard output and error go to /dev/null. The result is the child's exit status,
 * or -1 when the spawn or the wait fails or the child did not exit normally.
 */
#include "Spawn.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

extern char** environ;

namespace gvbench {

int RunProgram(const std::string& program, const std::vector<std::string>& arguments,
               const std::vector<std::string>& env) {
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    for (const std::string& change : env)
      if (entry.compare(0, change.find('=') + 1, change, 0, change.find('=') + 1) == 0) replaced = true;
    if (!replaced) environment.push_back(entry);
  }
  // The changes go after the entries that were kept, so each name appears once.
  environment.insert(environment.end(), env.begin(), env.end());
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  // envp points into `environment`, which must stay alive and unchanged until posix_spawnp
  // returns.
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int started = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status = 0;
  // A child ended by a signal gives -1, not a status.
  if (::waitpid(pid, &status, 0) < 0 || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace gvbench
