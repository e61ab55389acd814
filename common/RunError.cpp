#include "common/RunError.h"

namespace gv {

RunError::RunError(int number, const std::string& description)
    : std::runtime_error(description), number_(number) {}

RunError::RunError(int number) : RunError(number, DescriptionOf(number)) {}

std::string RunError::NumberAndDescription() const { return std::to_string(number_) + " : " + what(); }

std::string RunError::DescriptionOf(int number) {
  switch (number) {
    case err::InvalidCall: return "Invalid procedure call or argument";
    case err::Overflow: return "Overflow";
    case err::Subscript: return "Subscript out of range";
    case err::BadFileName: return "Bad file name or number";
    case err::FileNotFound: return "File not found";
    case err::InputPastEnd: return "Input past end of file";
    case err::PermissionDenied: return "Permission denied";
    case err::PathFileAccess: return "Path/File access error";
    case err::PathNotFound: return "Path not found";
    case err::ObjectNotSet: return "Object variable or With block variable not set";
    case err::BadFormat: return "Invalid picture";
    default: return "Application-defined or object-defined error";
  }
}

void RaiseOverflow() { throw RunError(err::Overflow); }

void RaiseSubscript() { throw RunError(err::Subscript); }

}  // namespace gv
