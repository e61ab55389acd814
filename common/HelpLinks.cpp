#include "common/HelpLinks.h"

#include "common/Functions.h"
#include "platform/AppInfo.h"

namespace gv {

std::string HelpDocumentPath(const std::string& helpFile) {
  return FolderWithSeparator(AppPath()) + GetBaseName(helpFile) + "/index.html";
}

std::string QuestionMailLink(const std::string& subjectHead, const std::string& title, int revision) {
  std::string subject = subjectHead + TrimFixedString(title) + "(Build " + std::to_string(revision) + ")]";
  return std::string("mailto:") + kSupportMailAddress + "?subject=" + PercentEncode(subject);
}

std::string PercentEncode(const std::string& text) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                 c == '_' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace gv
