#pragma once
// The run-time errors that game rules and file operations pass to their
// callers, numbered as the programs have always reported them.
#include <stdexcept>
#include <string>

namespace gv {

namespace err {
constexpr int InvalidCall = 5, Overflow = 6, OutOfMemory = 7, Subscript = 9, BadFileName = 52, FileNotFound = 53,
              DiskFull = 61, InputPastEnd = 62, PermissionDenied = 70, PathFileAccess = 75, PathNotFound = 76,
              ObjectNotSet = 91, BadFormat = 481;
// A write that would make a file larger than the system lets it grow: a
// number the old platform never raised, so that it is told apart.
constexpr int FileTooLarge = 60;
}  // namespace err

class RunError : public std::runtime_error {
 public:
  RunError(int number, const std::string& description);
  explicit RunError(int number);
  int Number() const { return number_; }
  std::string Description() const { return what(); }
  // "number : description", the form most failure messages take.
  std::string NumberAndDescription() const;

  // The standard description of an error number, in the program's language
  // (GetAppLanguage): Japanese in the episode starter, Korean elsewhere.
  static std::string DescriptionOf(int number);

 private:
  int number_;
};

[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseSubscript();

}  // namespace gv
