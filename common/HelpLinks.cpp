/*
 * Builds help page paths in the program folder's help folder, one subfolder per help file, and
 * opens them through the desktop shell, warning in the program's language on failure.
 */
#include "common/HelpLinks.h"

#include "common/Functions.h"
#include "platform/AppInfo.h"
#include "platform/DialogService.h"
#include "platform/Shell.h"

namespace gv {

std::string HelpDocumentPath(const std::string& helpFile) { return HelpPagePath(helpFile, "index.html"); }

std::string HelpPagePath(const std::string& helpFile, const std::string& page) {
  // Example: "gvengine.chm" with "index.html" gives "help/gvengine/index.html" under the program
  // folder.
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

}  // namespace gv
