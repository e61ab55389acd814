#include "platform/OwnedDescriptor.h"

#include <cerrno>
#include <unistd.h>

namespace gv {

OwnedDescriptor& OwnedDescriptor::operator=(OwnedDescriptor&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

OwnedDescriptor::~OwnedDescriptor() { Close(); }

int OwnedDescriptor::Close() {
  if (fd_ < 0) return 0;
  const int fd = fd_;
  fd_ = -1;
  // Not retried on EINTR: the number is free by then on this system, and
  // may already be another file's.
  return ::close(fd) == 0 ? 0 : errno;
}

}  // namespace gv
