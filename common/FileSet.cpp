#include "common/FileSet.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <stdexcept>

#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "platform/AppInfo.h"

namespace gv {
namespace {

// Another program still putting its set in place: the number the system
// gave a file another program held, with words of its own.
RunError SetBeingWritten() {
  return RunError(err::PermissionDenied,
                  GetAppLanguage() == AppLanguage::Japanese
                      ? "他のプログラムがこのフォルダのファイルを保存しています。しばらくしてからもう一度お試しください。"
                      : "다른 프로그램이 이 폴더의 파일을 저장하는 중입니다. 잠시 후 다시 시도해주세요.");
}

}  // namespace

void RecoverFileSet(const std::string& folder, const WaitTurn& turn, std::chrono::milliseconds wait) {
  RecoverFileSets({folder}, turn, wait);
}

void RecoverFileSets(const std::vector<std::string>& folders, const WaitTurn& turn, std::chrono::milliseconds wait) {
  // A turn refused and passed on all the same would let this wait run
  // inside another one.
  if (!turn.Held()) throw std::logic_error("a wait with window events outside the program's turn");
  // Each look at a folder waits for nothing: the waiting is done here, on
  // the program's clock and with window events running, so that a writer
  // stopped mid-set never holds the window.
  auto stillGoingIn = [](const std::string& folder) {
    return RecoverStagedFiles(folder, std::chrono::milliseconds(0)) == EBUSY;
  };
  std::vector<std::string> busy;
  for (const std::string& folder : folders)
    if (stillGoingIn(folder)) busy.push_back(folder);
  const std::uint32_t start = TimeNow();
  const auto limit = static_cast<std::uint32_t>(std::max<std::chrono::milliseconds::rep>(wait.count(), 0));
  std::uint32_t pause = 1;
  while (!busy.empty()) {
    const std::uint32_t waited = TimeNow() - start;
    if (waited >= limit) throw SetBeingWritten();
    WaitWithEvents(static_cast<std::int32_t>(std::min(pause, limit - waited)));
    pause = std::min(pause * 2, 50u);
    std::erase_if(busy, [&](const std::string& folder) { return !stillGoingIn(folder); });
  }
}

int WriteSet(const std::string& fresh, const std::function<bool(const std::string& folder)>& write,
             std::exception_ptr& raised, const std::string& earlier) {
  raised = nullptr;
  try {
    DeferredSync set(fresh, earlier);
    if (!write(FolderWithSeparator(fresh))) return ECANCELED;
    set.Sync();
    return 0;
  } catch (...) {
    raised = std::current_exception();
    return EIO;
  }
}

bool ReplaceFiles(const std::string& folder, const std::function<bool(const std::string& folder)>& write,
                  const std::function<bool(const std::string& name)>& drop, SetCommit commit) {
  if (!IsAbsolutePath(folder)) throw RunError(err::PathNotFound);
  std::exception_ptr raised;
  bool refused = false;
  std::string blocked;
  const int e = ReplaceFilesIn(
      folder,
      [&](const std::string& fresh) {
        const int written = WriteSet(fresh, write, raised, folder);
        refused = written == ECANCELED;
        return written;
      },
      drop, &blocked, commit);
  if (raised) std::rethrow_exception(raised);
  if (refused) return false;
  if (e == 0) return true;
  if (e == EBUSY) throw SetBeingWritten();
  const int number = NumberOfErrno(e);
  if (blocked.empty()) throw RunError(number);
  throw RunError(number, blocked + " : " + RunError::DescriptionOf(number));
}

}  // namespace gv
