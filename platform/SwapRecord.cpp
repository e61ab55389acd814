/*
 * Serializes the record as NUL-ended fields and reads it back. Write builds the whole text first,
 * creates the file only if it does not exist yet, writes it fully, forces it to disk, and removes
 * the file on any failure. Read opens the path without following a symbolic link and takes only a
 * regular file up to kLongest. It splits the text at NULs and rebuilds the record through Own and
 * Carry, refusing the whole file on any malformed field.
 */
#include "platform/SwapRecord.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace gv {
namespace {

// Fields end in a NUL, which no name holds: the header, the set's folder,
// then 'o' and a name owned, or 'k', an inode, '/' and a name carried, and
// last the end mark, without which the record was cut short.
constexpr const char* kHeader = "gv swap record 1";
constexpr const char* kEnd = "e";
// Far more than the names of any folder take.
constexpr off_t kLongest = 64 << 20;

// An empty string is refused, so a field such as "k/name" with no inode fails.
bool Digits(const std::string& s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; }

ino_t InodeOf(const std::string& digits) { return static_cast<ino_t>(std::strtoull(digits.c_str(), nullptr, 10)); }

}  // namespace

int SwapRecord::Write(const std::filesystem::path& path) const {
  // For folder 42, owned "a" and "b" carried with inode 7, the text is "gv swap record 1", "42",
  // "oa", "k7/b", "e", each followed by a NUL.
  std::string text = std::string(kHeader) + '\0' + std::to_string(setFolder_) + '\0';
  for (const std::string& name : owned_) text += 'o' + name + '\0';
  for (const auto& [name, inode] : carried_) text += 'k' + std::to_string(inode) + '/' + name + '\0';
  text += std::string(kEnd) + '\0';
  // O_EXCL makes an existing file at `path` a failure whose errno is returned, so an earlier
  // record is never overwritten.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  int e = 0;
  // A short write continues from `done`, and EINTR retries the same call.
  for (std::size_t done = 0; done < text.size() && e == 0;) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n > 0)
      done += static_cast<std::size_t>(n);
    else if (n < 0 && errno != EINTR)
      e = errno;
  }
  // The record must be on disk before the swap it describes, so that the next lock holder still
  // finds it after a kill.
  if (e == 0 && ::fsync(fd) != 0) e = errno;
  if (::close(fd) != 0 && e == 0) e = errno;
  // No partial file is left behind; a cut record would also lack the end mark and be refused by
  // Read.
  if (e != 0) ::unlink(path.c_str());
  return e;
}

std::optional<SwapRecord> SwapRecord::Read(const std::filesystem::path& path) {
  // O_NOFOLLOW makes a symbolic link at `path` fail to open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::string text;
  // Anything other than a regular file within the limit leaves `text` empty, and the parse below
  // then yields no record.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kLongest) {
    text.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (done < text.size()) {
      const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
      if (n <= 0 && !(n < 0 && errno == EINTR)) break;
      if (n > 0) done += static_cast<std::size_t>(n);
    }
    // A file that shrinks while being read keeps only the bytes read, which then lack the end
    // mark.
    text.resize(done);
  }
  ::close(fd);
  std::vector<std::string> fields;
  // Bytes after the last NUL form no field and are dropped.
  for (std::size_t at = 0, end; (end = text.find('\0', at)) != std::string::npos; at = end + 1)
    fields.push_back(text.substr(at, end - at));
  if (fields.size() < 3 || fields[0] != kHeader || !Digits(fields[1]) || fields.back() != kEnd) return std::nullopt;
  SwapRecord record(InodeOf(fields[1]));
  // The last field is the end mark, already checked, so it is skipped.
  for (std::size_t i = 2; i + 1 < fields.size(); ++i) {
    const std::string& field = fields[i];
    // A lone "o" or "k" is refused: every name and inode needs at least one character.
    if (field.size() < 2) return std::nullopt;
    if (field[0] == 'o') {
      record.Own(field.substr(1));
      continue;
    }
    const std::size_t slash = field.find('/');
    if (field[0] != 'k' || slash == std::string::npos || slash + 1 >= field.size() ||
        !Digits(field.substr(1, slash - 1)))
      return std::nullopt;
    // The first slash ends the inode, so "k7/b" carries "b" with inode 7; a repeated name keeps
    // its last inode.
    record.Carry(field.substr(slash + 1), InodeOf(field.substr(1, slash - 1)));
  }
  return record;
}

}  // namespace gv
