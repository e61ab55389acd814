#pragma once
// Starting another program and waiting for it, for the benchmarks that time
// whole programs.
#include <string>
#include <vector>

namespace gvbench {

// Runs the program with the arguments (no shell) and the environment
// changed by `env` ("NAME=value" entries added or replaced); its output is
// thrown away. The exit status, or -1 when it could not run or was killed.
int RunProgram(const std::string& program, const std::vector<std::string>& arguments,
               const std::vector<std::string>& env = {});

}  // namespace gvbench
