#include "common/Functions.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/Arith.h"
#include "common/RunError.h"
#include "platform/AppInfo.h"
#include "platform/Clock.h"
#include "platform/DialogService.h"
#include "platform/FileLookup.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "platform/WavePlayer.h"

namespace fs = std::filesystem;

namespace gv {
namespace {

// Byte offsets of the characters of a UTF-8 text, plus its size at the end.
std::vector<std::size_t> CharStarts(const std::string& s) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
  starts.push_back(s.size());
  return starts;
}

bool IsSep(char c) { return c == '/' || c == '\\'; }

std::string RTrimBlanks(const std::string& s) {
  std::size_t e = s.find_last_not_of(' ');
  return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

std::string TrimBlanks(const std::string& s) {
  std::size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  std::size_t e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}

}  // namespace

// ---- text and numbers ----

std::string TrimFixedString(const std::string& text) { return TrimBlanks(CutAtNull(text)); }

std::string CutAtNull(const std::string& text) {
  std::size_t p = text.find('\0');
  return p == std::string::npos ? text : text.substr(0, p);
}

std::string CharAt(const std::string& text, std::int16_t position) {
  if (position < 1 || text.empty()) return {};
  auto starts = CharStarts(text);
  std::size_t n = starts.size() - 1;
  if (static_cast<std::size_t>(position) > n) return {};
  return text.substr(starts[position - 1], starts[position] - starts[position - 1]);
}

std::string LeftOfNull(const std::string& text) { return CutAtNull(text); }

std::string TrailingBlanksToNull(const std::string& text) {
  std::string t = RTrimBlanks(text);
  t.append(text.size() - t.size(), '\0');
  return t;
}

std::string ZeroPad(std::int16_t value, std::int16_t width) {
  if (width < 1) return {};
  long v = value < 0 ? 0 : value;
  long limit = 1;
  for (int i = 0; i < width && limit <= 100000; ++i) limit *= 10;
  if (v > limit - 1) v = limit - 1;
  std::string digits = std::to_string(v);
  return std::string(static_cast<std::size_t>(width) - digits.size(), '0') + digits;
}

std::string ZeroPadText(std::int16_t value, std::int16_t width) { return ZeroPad(value, width); }

int InStrText(const std::string& text, const std::string& sought) { return InStrText(1, text, sought, 1); }

int InStrText(int start, const std::string& text, const std::string& sought) {
  return InStrText(start, text, sought, 1);
}

int InStrText(int start, const std::string& text, const std::string& sought, int compareMode) {
  if (start < 1) throw RunError(err::InvalidCall);
  auto starts = CharStarts(text);
  std::size_t n = starts.size() - 1;
  if (static_cast<std::size_t>(start) > n + (sought.empty() ? 1 : 0)) return 0;
  if (sought.empty()) return start;
  std::string t = compareMode == 0 ? text : UpperAscii(text);
  std::string s = compareMode == 0 ? sought : UpperAscii(sought);
  std::size_t found = t.find(s, starts[start - 1]);
  if (found == std::string::npos) return 0;
  return static_cast<int>(std::lower_bound(starts.begin(), starts.end(), found) - starts.begin()) + 1;
}

std::optional<double> NumberValue(const std::string& text) {
  const std::string t = TrimBlanks(text);
  // strtod would follow the user's locale and take hexadecimal and "inf".
  for (char c : t)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E'))
      return std::nullopt;
  const char* first = t.data();
  const char* last = first + t.size();
  if (first != last && *first == '+') {
    ++first;
    if (first != last && *first == '-') return std::nullopt;
  }
  double d = 0;
  const auto [end, failure] = std::from_chars(first, last, d, std::chars_format::general);
  if (first == last || failure != std::errc() || end != last || !std::isfinite(d)) return std::nullopt;
  return d;
}

std::optional<std::int32_t> LongValue(const std::string& text) {
  const std::optional<double> d = NumberValue(text);
  if (!d || !IsLongValue(*d)) return std::nullopt;
  return static_cast<std::int32_t>(RoundHalfEven(*d));
}

bool IsLongValue(const std::string& value) { return LongValue(value).has_value(); }

bool IsLongValue(double value) {
  if (!std::isfinite(value)) return false;
  double r = std::nearbyint(value);
  return r >= -2147483648.0 && r <= 2147483647.0;
}

std::string Unquote(const std::string& text) {
  std::string t = TrimBlanks(text);
  if (t.size() >= 2 && t.front() == '"' && t.back() == '"') return t.substr(1, t.size() - 2);
  return t;
}

std::string ReplaceAll(const std::string& text, const std::string& sought, const std::string& replacement) {
  if (sought.empty()) return text;
  std::string out;
  std::size_t pos = 0;
  while (true) {
    std::size_t f = text.find(sought, pos);
    if (f == std::string::npos) break;
    out.append(text, pos, f - pos);
    out += replacement;
    pos = f + sought.size();
  }
  out.append(text, pos, std::string::npos);
  return out;
}

std::string UpperAscii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::vector<std::string> SplitCharacters(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t len = 1;
    while (at + len < text.size() && (static_cast<unsigned char>(text[at + len]) & 0xC0) == 0x80) ++len;
    out.push_back(text.substr(at, len));
    at += len;
  }
  return out;
}

std::int32_t CharacterCount(const std::string& text) {
  // As SplitCharacters: a stray continuation byte at the start is a character.
  std::int32_t n = !text.empty() && (static_cast<unsigned char>(text[0]) & 0xC0) == 0x80;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::int32_t CentredLeft(std::int32_t width, std::int32_t pitch, std::int32_t count) {
  return (width - pitch * count) / 2;
}

std::string ToFullWidth(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c == ' ') {
      out += "\xE3\x80\x80";  // U+3000 ideographic space
    } else if (c > 0x20 && c < 0x7F) {
      unsigned cp = 0xFF01 + (c - 0x21);
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// ---- paths, files and folders ----

std::string FolderWithSeparator(const std::string& path) {
  std::string trimmed = TrimBlanks(path);
  // No folder is no folder: a "/" here would put every joined name at the root.
  if (trimmed.empty()) return {};
  std::string r = RTrimBlanks(path);
  if (IsSep(trimmed.back())) return r;
  return r + "/";
}

void EnsureTrailingSeparator(std::string& path) { path = FolderWithSeparator(path); }

std::string AddFileExtension(const std::string& name, const std::string& extension) {
  std::string n = TrimFixedString(name);
  std::string e = TrimFixedString(extension);
  std::string tail = "." + e;
  std::string last = n.size() >= tail.size() ? n.substr(n.size() - tail.size()) : n;
  if (UpperAscii(last) == UpperAscii(tail)) return n;
  return n + tail;
}

bool FileExists(const std::string& path) {
  std::string p = Unquote(path);
  if (!p.empty() && IsSep(p.back())) p.pop_back();
  if (p.empty() || p.find_first_of("*?") != std::string::npos) return false;
  // A plain file that can be opened for reading; only a name missing as
  // given is looked for without regard to case.
  struct stat st {};
  std::string found = p;
  if (::stat(p.c_str(), &st) != 0) {
    auto other = FindNoCase(p);
    if (!other || ::stat(other->c_str(), &st) != 0) return false;
    found = *other;
  }
  return S_ISREG(st.st_mode) && ::access(found.c_str(), R_OK) == 0;
}

bool FolderExists(const std::string& path) {
  std::string p = TrimBlanks(path);
  if (p.empty()) return false;
  auto found = FindNoCase(p);
  std::error_code ec;
  return found && fs::is_directory(*found, ec);
}

bool MakeFolder(const std::string& path) {
  if (!IsAbsolutePath(path)) throw RunError(err::PathNotFound);
  if (FolderExists(path)) return true;
  std::string p = path;
  if (!p.empty() && IsSep(p.back())) p.pop_back();
  std::error_code ec;
  fs::path target(p);
  if (target.has_parent_path() && !fs::is_directory(target.parent_path(), ec))
    throw RunError(err::PathNotFound);
  if (!fs::create_directory(target, ec) && ec) {
    throw RunError(ec == std::errc::permission_denied ? err::PermissionDenied : err::PathFileAccess);
  }
  return true;
}

bool DeleteFolderFiles(std::string& folder, std::string& extension, bool removeFolder) {
  folder = FolderWithSeparator(TrimFixedString(folder));
  if (!IsAbsolutePath(folder) || !FolderExists(folder)) return false;
  if (extension.empty()) extension.assign(1, '*');
  std::string dir = ResolveNoCase(folder.substr(0, folder.size() - 1));
  std::string ext = UpperAscii(extension);
  bool failed = false;
  std::error_code ec;
  std::vector<fs::path> victims;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    std::error_code ec2;
    if (!entry.is_regular_file(ec2)) continue;
    std::string name = entry.path().filename().string();
    std::size_t dot = name.rfind('.');
    std::string e = dot == std::string::npos ? std::string() : UpperAscii(name.substr(dot + 1));
    if (ext == "*" || e == ext) victims.push_back(entry.path());
  }
  for (const auto& v : victims) {
    std::error_code ec2;
    if (!fs::remove(v, ec2) || ec2) {
      failed = true;
      break;
    }
  }
  if (failed) {
    MsgBox("모든 파일을 정상적으로 삭제할 수 없습니다.", mb::OkOnly);
    return false;
  }
  if (removeFolder) fs::remove(dir, ec);
  return true;
}

bool HasInvalidChar(const std::string& path) {
  std::size_t sep = path.find_last_of("/\\");
  std::string name = sep == std::string::npos ? path : path.substr(sep + 1);
  return name.find_first_of("*?<>\"|:") != std::string::npos;
}

std::string GetFileName(const std::string& path) {
  std::size_t sep = path.find_last_of("/\\");
  return sep == std::string::npos ? path : path.substr(sep + 1);
}

std::string GetFileNamePart(const std::string& path) { return GetFileName(path); }

std::string GetFolderName(const std::string& path) {
  std::size_t sep = path.find_last_of("/\\");
  return sep == std::string::npos ? std::string() : path.substr(0, sep);
}

std::string GetBaseName(const std::string& path) {
  std::string name = GetFileName(path);
  std::size_t dot = name.find('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string GetTempFolder() { return TempFolderPath(); }

// ---- registry strings ----

namespace {

// Key paths are taken with or without one leading "\".
std::string KeyPath(const std::string& section) {
  return !section.empty() && section.front() == '\\' ? section.substr(1) : section;
}

}  // namespace

std::string ReadRegString(const std::string& section, const std::string& name) {
  SettingsStore store(SettingsStore::DefaultPath());
  return LeftOfNull(store.Read(KeyPath(section), name).value_or(std::string()));
}

bool WriteRegString(const std::string& section, const std::string& name, const std::string& value) {
  SettingsStore store(SettingsStore::DefaultPath());
  std::string key = KeyPath(section);
  // An unnamed value has no sub key of its name to remove.
  if (!name.empty()) store.DeleteSection(key.empty() ? name : key + "\\" + name);
  store.Write(key, name, value);  // a failure is silent, as it always was
  return true;
}

// ---- waits, sounds, colours, host ----

namespace {

// Elapsed milliseconds between two readings; the unsigned difference stays
// right when the 32-bit counter wraps.
std::uint32_t Elapsed(std::uint32_t start) { return GetClock().Now() - start; }

bool WaitFrom(std::int32_t duration, std::uint32_t start, bool withEvents) {
  if (duration <= 0) {
    if (withEvents) PumpEvents();
    return true;
  }
  auto d = static_cast<std::uint32_t>(duration);
  while (true) {
    if (withEvents) PumpEvents();
    std::uint32_t e = Elapsed(start);
    if (e >= d) return true;
    GetClock().Idle(d - e);
  }
}

}  // namespace

bool WaitMilliseconds(std::int32_t duration) { return WaitFrom(duration, GetClock().Now(), false); }

bool WaitSince(std::int32_t duration, std::uint32_t startTime) { return WaitFrom(duration, startTime, false); }

bool WaitWithEvents(std::int32_t duration) { return WaitFrom(duration, GetClock().Now(), true); }

std::uint32_t TimeNow() { return GetClock().Now(); }

void PlayWave(const std::string& path, bool wait, bool loop) {
  int flags = snd::NoDefault | (wait ? snd::Sync : snd::Async);
  if (loop) flags |= snd::Loop;
  Waves().Play(path.empty() ? path : ResolveNoCase(path), flags);
}

void StopWave() { Waves().Play("", snd::NoDefault); }

std::uint32_t RGBColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return red + green * 256u + blue * 65536u;
}

bool SplitColor(std::uint32_t color, std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue) {
  color &= 0xFFFFFF;
  blue = static_cast<std::uint8_t>(color / 65536);
  green = static_cast<std::uint8_t>((color - blue * 65536u) / 256);
  red = static_cast<std::uint8_t>(color % 256);
  return true;
}

std::string ComputerName() {
  std::string name = HostName();
  if (name.empty()) return {};
  if (name.size() > 127) name.resize(127);
  name.resize(128, '\0');
  return name;
}

int ShellOpen(const std::string& document) { return Shell().Open(document); }

}  // namespace gv
