#include "common/FileIO.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>

#include "common/RunError.h"
#include "platform/FileLookup.h"

namespace fs = std::filesystem;

namespace gv {
namespace {

int NumberOf(const std::error_code& ec) {
  if (ec == std::errc::permission_denied || ec == std::errc::read_only_file_system) return err::PermissionDenied;
  if (ec == std::errc::no_such_file_or_directory) return err::PathNotFound;
  return err::PathFileAccess;
}

}  // namespace

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
  auto found = FindNoCase(path);
  std::error_code ec;
  if (path.empty() || !found || !fs::is_regular_file(*found, ec)) throw RunError(err::FileNotFound);
  std::ifstream in(*found, std::ios::binary);
  if (!in) throw RunError(err::PathFileAccess);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw RunError(err::PathFileAccess);
  return bytes;
}

void WriteFileAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  if (path.empty()) throw RunError(err::BadFileName);
  std::string target = ResolveNoCase(path);
  fs::path t(target);
  std::error_code ec;
  fs::path folder = t.has_parent_path() ? t.parent_path() : fs::path(".");
  if (!fs::is_directory(folder, ec)) throw RunError(err::PathNotFound);
  if (fs::is_directory(t, ec)) throw RunError(err::PathFileAccess);
  // An existing read-only target is made writable first, as it always was.
  if (fs::exists(t, ec)) {
    auto perms = fs::status(t, ec).permissions();
    if ((perms & fs::perms::owner_write) == fs::perms::none)
      fs::permissions(t, fs::perms::owner_write, fs::perm_options::add, ec);
  }
  std::string tmpl = (folder / (".~" + t.filename().string() + ".XXXXXX")).string();
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  int fd = mkstemp(name.data());
  if (fd < 0) throw RunError(NumberOf(std::error_code(errno, std::generic_category())));
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (w <= 0) {
      ::close(fd);
      ::unlink(name.data());
      throw RunError(err::PathFileAccess, "Disk full or write error");
    }
    done += static_cast<std::size_t>(w);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    ::unlink(name.data());
    throw RunError(err::PathFileAccess);
  }
  ::chmod(name.data(), 0644);
  fs::rename(name.data(), t, ec);
  if (ec) {
    ::unlink(name.data());
    throw RunError(NumberOf(ec));
  }
}

void CopyFileReplace(const std::string& source, const std::string& destination) {
  WriteFileAtomic(destination, ReadFileBytes(source));
}

std::int64_t FileLength(const std::string& path) {
  auto found = FindNoCase(path);
  std::error_code ec;
  if (!found || !fs::is_regular_file(*found, ec)) return -1;
  auto n = fs::file_size(*found, ec);
  return ec ? 0 : static_cast<std::int64_t>(n);
}

}  // namespace gv
