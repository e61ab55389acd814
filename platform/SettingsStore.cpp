#include "platform/SettingsStore.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/AppInfo.h"
#include "platform/AtomicFile.h"

namespace fs = std::filesystem;

namespace gv {
namespace {

struct Section {
  std::string name;
  std::vector<std::pair<std::string, std::string>> values;
};
using Document = std::vector<Section>;

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

// `name` is `key` or one of its sub keys.
bool IsKeyOrSubKey(const std::string& name, const std::string& key) {
  if (name.size() < key.size()) return false;
  if (!SameName(name.substr(0, key.size()), key)) return false;
  return name.size() == key.size() || name[key.size()] == '\\';
}

const char kHex[] = "0123456789ABCDEF";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

void AppendHex(std::string& out, const char* prefix, unsigned char c) {
  out += prefix;
  out += kHex[c >> 4];
  out += kHex[c & 15];
}

// The byte written as two hex digits at s[at], s[at + 1], if they are there.
bool HexPairAt(const std::string& s, std::size_t at, char& byte) {
  if (at + 1 >= s.size() || HexValue(s[at]) < 0 || HexValue(s[at + 1]) < 0) return false;
  byte = static_cast<char>(HexValue(s[at]) * 16 + HexValue(s[at + 1]));
  return true;
}

// Value names and values: backslash escapes, so any text (line breaks, NULs,
// "=" in a name) survives a round trip on one line.
std::string EscapeText(const std::string& s, bool isName) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    switch (c) {
      case '\\': out += "\\\\"; continue;
      case '\n': out += "\\n"; continue;
      case '\r': out += "\\r"; continue;
      case '\t': out += "\\t"; continue;
      case '\0': out += "\\0"; continue;
      default: break;
    }
    if (c < 0x20 || c == 0x7F) {
      AppendHex(out, "\\x", c);
    } else if (isName && (c == '=' || (i == 0 && (c == '[' || c == ';' || c == '#')))) {
      out += '\\';
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string UnescapeText(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    char e = s[++i];
    switch (e) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case '0': out += '\0'; break;
      case 'x': {
        char byte = 'x';
        if (HexPairAt(s, i + 1, byte)) i += 2;
        out += byte;
        break;
      }
      default: out += e; break;
    }
  }
  return out;
}

// Section names keep their "\" separators readable; only "%" and control
// characters are written as %HH.
std::string EscapeSection(const std::string& s) {
  std::string out;
  for (unsigned char c : s) {
    if (c == '%' || c < 0x20 || c == 0x7F) {
      AppendHex(out, "%", c);
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string UnescapeSection(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char byte = s[i];
    if (byte == '%' && HexPairAt(s, i + 1, byte)) i += 2;
    out += byte;
  }
  return out;
}

Section* FindSection(Document& doc, const std::string& name) {
  for (auto& s : doc)
    if (SameName(s.name, name)) return &s;
  return nullptr;
}

// Whether the section changed: a value stored again as it stands is not.
bool SetValue(Section& section, const std::string& name, const std::string& value) {
  for (auto& v : section.values)
    if (SameName(v.first, name)) {
      if (v.second == value) return false;
      v.second = value;
      return true;
    }
  section.values.emplace_back(name, value);
  return true;
}

Section& SectionFor(Document& doc, const std::string& name) {
  if (Section* s = FindSection(doc, name)) return *s;
  doc.push_back(Section{name, {}});
  return doc.back();
}

Document Parse(const std::string& text) {
  Document doc;
  Section* current = nullptr;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();  // a hand-edited file
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      std::size_t close = line.rfind(']');
      if (close == std::string::npos || close == 0) continue;
      current = &SectionFor(doc, UnescapeSection(line.substr(1, close - 1)));
      continue;
    }
    std::size_t eq = std::string::npos;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '\\') {
        ++i;
      } else if (line[i] == '=') {
        eq = i;
        break;
      }
    }
    if (eq == std::string::npos) continue;
    // Values above the first header belong to the top key.
    if (!current) current = &SectionFor(doc, "");
    SetValue(*current, UnescapeText(line.substr(0, eq)), UnescapeText(line.substr(eq + 1)));
  }
  return doc;
}

std::string Serialize(const Document& doc) {
  std::string out;
  for (const auto& s : doc) {
    if (!out.empty()) out += '\n';
    out += '[' + EscapeSection(s.name) + "]\n";
    for (const auto& v : s.values) out += EscapeText(v.first, true) + '=' + EscapeText(v.second, false) + '\n';
  }
  return out;
}

enum class Loaded { Ok, Missing, Failed };

Loaded LoadText(const std::string& path, std::string& text) {
  text.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? Loaded::Missing : Loaded::Failed;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Loaded::Failed;
  }
  char buf[8192];
  while (true) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return Loaded::Failed;
    }
    if (n == 0) break;
    text.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return Loaded::Ok;
}

bool LoadDocument(const std::string& path, Document& doc) {
  std::string text;
  Loaded r = LoadText(path, text);
  if (r == Loaded::Failed) return false;
  doc = Parse(text);
  return true;
}

// Replaces the file with `text` through a temporary file in its folder.
bool ReplaceFile(const std::string& path, const std::string& text) {
  return ReplaceFileAtomically(path, text.data(), text.size()) == 0;
}

// Holds an exclusive lock on the lock file beside the settings file.
class FileLock {
 public:
  explicit FileLock(const std::string& path) {
    fd_ = ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0) {
      if (errno != EINTR) {
        ::close(fd_);
        fd_ = -1;
        return;
      }
    }
  }
  ~FileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// Re-reads the file under the lock, lets `change` edit it and writes it back
// when `change` reports an edit. False when reading or writing failed.
bool Update(const std::string& path, bool createFolder, const std::function<bool(Document&)>& change) {
  if (path.empty()) return false;
  fs::path target(path);
  std::error_code ec;
  if (createFolder && target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  if (!fs::is_directory(target.has_parent_path() ? target.parent_path() : fs::path("."), ec)) return false;
  FileLock lock(path);
  if (!lock.Held()) return false;
  Document doc;
  if (!LoadDocument(path, doc)) return false;  // never overwrite what could not be read
  if (!change(doc)) return true;
  return ReplaceFile(path, Serialize(doc));
}

}  // namespace

std::string SettingsStore::DefaultPath() {
  // A relative name is read against the folder the program started from,
  // whatever folder the program moves to afterwards.
  const char* file = std::getenv("GV_REGISTRY_FILE");
  if (file && *file) return AbsolutePath(file, StartFolder());
  fs::path config;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg == '/') {
    config = xdg;
  } else {
    const char* home = std::getenv("HOME");
    config = fs::path(home && *home ? home : ".") / ".config";
  }
  return AbsolutePath((config / "Talvenmoor" / "settings.ini").string(), StartFolder());
}

std::optional<std::string> SettingsStore::Read(const std::string& section, const std::string& name) const {
  Document doc;
  if (!LoadDocument(path_, doc)) return std::nullopt;
  const Section* s = FindSection(doc, section);
  if (!s) return std::nullopt;
  for (const auto& v : s->values)
    if (SameName(v.first, name)) return v.second;
  return std::nullopt;
}

bool SettingsStore::HasSection(const std::string& section) const {
  Document doc;
  return LoadDocument(path_, doc) && FindSection(doc, section) != nullptr;
}

bool SettingsStore::Write(const std::string& section, const std::string& name, const std::string& value) {
  // A value that stands already leaves the file as it is: each save of one
  // is a durable replacement of the whole file.
  return Update(path_, true, [&](Document& doc) { return SetValue(SectionFor(doc, section), name, value); });
}

bool SettingsStore::DeleteSection(const std::string& section) {
  std::error_code ec;
  if (!fs::exists(path_, ec)) return false;  // nothing to remove; leave no lock file behind
  bool removed = false;
  bool ok = Update(path_, false, [&](Document& doc) {
    std::size_t before = doc.size();
    std::erase_if(doc, [&](const Section& s) { return IsKeyOrSubKey(s.name, section); });
    removed = doc.size() != before;
    return removed;
  });
  return ok && removed;
}

}  // namespace gv
