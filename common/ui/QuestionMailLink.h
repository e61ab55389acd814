#pragma once
// The support mail link of the help menus.
#include <string>

namespace gv {

// A mail link to the support address with the subject
// head + title + "(Build " + revision + ")]", the subject's UTF-8 bytes
// outside the unreserved set written as %XX.
std::string QuestionMailLink(const std::string& subjectHead, const std::string& title, int revision);

}  // namespace gv
