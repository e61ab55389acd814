#include "utility/SingleInstance.h"

#include <unistd.h>

#include <QDir>

namespace gv {

SingleInstance::SingleInstance(const std::string& programName)
    : path_(QDir::temp()
                .filePath(QString::fromStdString(programName) + "-" + QString::number(getuid()) + ".lock")
                .toStdString()),
      lock_(std::make_unique<QLockFile>(QString::fromStdString(path_))) {
  // A lock is never stale while its holder runs, however long that is.
  lock_->setStaleLockTime(0);
  first_ = lock_->tryLock(0);
}

}  // namespace gv
