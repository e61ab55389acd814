#include "common/HelpLinks.h"

#include "common/Functions.h"
#include "platform/AppInfo.h"
#include "platform/DialogService.h"
#include "platform/Shell.h"

namespace gv {

std::string HelpDocumentPath(const std::string& helpFile) { return HelpPagePath(helpFile, "index.html"); }

std::string HelpPagePath(const std::string& helpFile, const std::string& page) {
  return FolderWithSeparator(AppPath()) + kHelpFolder + "/" + GetBaseName(helpFile) + "/" + page;
}

bool OpenHelpBook(const std::string& helpFile) { return OpenHelpPage(helpFile, "index.html"); }

bool OpenHelpPage(const std::string& helpFile, const std::string& pageName) {
  const std::string page = HelpPagePath(helpFile, pageName);
  // The shell answers above 32 when it has opened the document.
  if (Shell().Open(page) > 32) return true;
  if (GetAppLanguage() == AppLanguage::Japanese) {
    MsgBox("ヘルプを開けません。\r\n" + page + "\r\nヘルプを読むには、ウェブブラウザが必要です。", mb::Exclamation);
  } else {
    MsgBox("도움말을 열 수 없습니다.\r\n" + page + "\r\n도움말을 보려면 웹 브라우저가 필요합니다.", mb::Exclamation);
  }
  return false;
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
