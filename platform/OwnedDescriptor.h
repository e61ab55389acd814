#pragma once
// An open file descriptor with one owner, which closes it once: when told
// to, when it goes or when another takes its place. A raw number copied
// about invites a second close, which may close a file another thread has
// opened meanwhile under the same number.
namespace gv {

class OwnedDescriptor {
 public:
  OwnedDescriptor() = default;
  // Owns `fd` (none when negative).
  explicit OwnedDescriptor(int fd) : fd_(fd < 0 ? -1 : fd) {}
  OwnedDescriptor(const OwnedDescriptor&) = delete;
  OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;
  OwnedDescriptor(OwnedDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  OwnedDescriptor& operator=(OwnedDescriptor&& other) noexcept;
  ~OwnedDescriptor();

  bool IsOpen() const { return fd_ >= 0; }
  // The number, for calls that use it and leave it open; -1 when none.
  int Get() const { return fd_; }
  // Closes it now: 0, or the errno of a close that failed (the system has
  // closed it all the same, and a write not yet reported may be lost). None
  // is open afterwards; a second call gives 0.
  int Close();

 private:
  int fd_ = -1;
};

}  // namespace gv
