/*
 * Turns any std::exception from RecordBlock's Load or Save into a message box and a false result.
 * The reader's message carries the trimmed path and wording chosen by the app language; the writer
 * shows only the exception text.
 */
#include "model/RecordFiles.h"

#include <exception>

#include "common/Functions.h"
#include "common/RunError.h"
#include "platform/AppInfo.h"
#include "platform/DialogService.h"

namespace gv {

std::string CannotOpenMessage(const std::string& path, const std::string& description) {
  // Any language other than Japanese gets the Korean wording.
  if (GetAppLanguage() == AppLanguage::Japanese)
    return TrimFixedString(path) + " を開けません。\r\n詳細：" + ToFullWidth(description);
  return TrimFixedString(path) + " 열 수 없습니다.\r\n상세：" + ToFullWidth(description);
}

bool ReadRecordFile(RecordBlock& record, const std::string& path) {
  // Load takes the bytes over only when the whole record was read.
  try {
    record.Load(path);
  } catch (const std::exception& e) {
    MsgBox(CannotOpenMessage(path, e.what()));
    return false;
  }
  return true;
}

// Unlike the reader, the message here has no path and no added wording.
bool WriteRecordFile(const RecordBlock& record, const std::string& path) {
  try {
    record.Save(path);
  } catch (const std::exception& e) {
    MsgBox(e.what());
    return false;
  }
  return true;
}

}  // namespace gv
