/*
 * Makes a uniquely named folder under the system temporary directory with mkdtemp, gives paths
 * inside it for whole-file writes and reads, and removes it with its contents when destroyed.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace gvtest {

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "gvtest.XXXXXX").string();
  // mkdtemp rewrites the XXXXXX in place, so it needs a writable, null-terminated buffer rather
  // than the string's own storage.
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = buf.data();
}

TempDir::~TempDir() {
  // Errors fill ec instead of throwing, as a destructor must not throw; a folder that cannot be
  // removed stays behind.
  std::error_code ec;
  // Read-only test files must not keep the folder alive.
  for (auto& e : std::filesystem::recursive_directory_iterator(path_, ec))
    std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

std::string TempDir::File(const std::string& name) const { return path_ + "/" + name; }

std::string TempDir::Write(const std::string& name, const std::string& bytes) const {
  std::string p = File(name);
  std::filesystem::create_directories(std::filesystem::path(p).parent_path());
  std::ofstream out(p, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return p;
}

std::string TempDir::Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace gvtest
