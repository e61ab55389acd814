/*
 * Implements the shared text, path, settings, wait, sound and colour helpers, most of them thin
 * layers over the standard library or the platform services. Every procedure that counts
 * characters cuts UTF-8 by the rule of CharStarts, so the positions from CharAt, InStrText,
 * LeftCharacters and SplitCharacters agree. File lookups try the name as given first, then a
 * case-insensitive match. All waits run one loop, WaitFrom, which reads the shared clock and idles
 * for what remains, pumping window events each round when asked.
 */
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

// A byte of the form 10xxxxxx continues the character begun before it; every other byte starts
// one.
bool ContinuesCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offsets of the characters of a UTF-8 text, plus its size at the end.
// A character starts at every byte that does not continue one, and at the
// first byte whatever it is: a stray continuation byte there is a character.
std::vector<std::size_t> CharStarts(const std::string& s) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (i == 0 || !ContinuesCharacter(s[i])) starts.push_back(i);
  // The closing size lets character k run from starts[k-1] to starts[k], the last one included; an
  // empty text gives just {0}.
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

// Example: "aé" gives starts {0,1,3}; position 2 takes the two bytes from offset 1, and position 3
// lies past both characters and gives empty text.
std::string CharAt(const std::string& text, std::int16_t position) {
  if (position < 1 || text.empty()) return {};
  auto starts = CharStarts(text);
  std::size_t n = starts.size() - 1;
  if (static_cast<std::size_t>(position) > n) return {};
  return text.substr(starts[position - 1], starts[position] - starts[position - 1]);
}

std::string LeftOfNull(const std::string& text) { return CutAtNull(text); }

// Keeps the byte length: "ab  " becomes "ab" and two NULs.
std::string TrailingBlanksToNull(const std::string& text) {
  std::string t = RTrimBlanks(text);
  t.append(text.size() - t.size(), '\0');
  return t;
}

std::string ZeroPad(std::int16_t value, std::int16_t width) {
  if (width < 1) return {};
  long v = value < 0 ? 0 : value;
  long limit = 1;
  // The loop stops once limit passes 100000, so limit never exceeds 10^6 and cannot overflow.
  // Example: width 3 and value 1234 give limit 1000 and "999"; width 8 and value 42 give
  // "00000042".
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
  // An empty sought text is found at any start up to one past the last character, at the start
  // itself; otherwise a start beyond the last character finds nothing.
  if (static_cast<std::size_t>(start) > n + (sought.empty() ? 1 : 0)) return 0;
  if (sought.empty()) return start;
  // UpperAscii changes only ASCII bytes in place, so byte offsets in the upper-cased copies still
  // match the original's character starts.
  std::string t = compareMode == 0 ? text : UpperAscii(text);
  std::string s = compareMode == 0 ? sought : UpperAscii(sought);
  std::size_t found = t.find(s, starts[start - 1]);
  if (found == std::string::npos) return 0;
  // The byte offset of the match becomes a 1-based character position. Example: "aéb" has starts
  // {0,1,3,4}, and "b" is found at byte 3, which is starts[2], giving 3.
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
  // std::from_chars takes a leading minus but no plus, so one plus is skipped here, and "+-" is
  // refused rather than read as negative.
  if (first != last && *first == '+') {
    ++first;
    if (first != last && *first == '-') return std::nullopt;
  }
  double d = 0;
  const auto [end, failure] = std::from_chars(first, last, d, std::chars_format::general);
  // Refused: nothing left after the sign, a parse failure (a value beyond a double included),
  // unread characters such as a second point, and any non-finite result.
  if (first == last || failure != std::errc() || end != last || !std::isfinite(d)) return std::nullopt;
  return d;
}

std::optional<std::int32_t> LongValue(const std::string& text) {
  const std::optional<double> d = NumberValue(text);
  // Example: "3.9" passes and rounds to 4; "2147483647.6" rounds to 2147483648, past the range,
  // and gives nothing.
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
  // Only a pair enclosing the whole trimmed text is removed; a lone quote character is kept.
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
    // The search resumes after the match, never inside the replacement just added: replacing "a"
    // with "aa" in "aa" gives "aaaa".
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
  const std::vector<std::size_t> starts = CharStarts(text);
  std::vector<std::string> out;
  // CharStarts always ends with the size, so this is the character count, zero for an empty text.
  out.reserve(starts.size() - 1);
  for (std::size_t i = 0; i + 1 < starts.size(); ++i) out.push_back(text.substr(starts[i], starts[i + 1] - starts[i]));
  return out;
}

std::int32_t CharacterCount(const std::string& text) {
  std::int32_t n = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (i == 0 || !ContinuesCharacter(text[i])) ++n;
  return n;
}

std::string LeftCharacters(const std::string& text, std::size_t count) {
  std::size_t end = 0, seen = 0;
  for (; end < text.size(); ++end)
    if ((end == 0 || !ContinuesCharacter(text[end])) && seen++ == count) break;
  return text.substr(0, end);
}

std::string FixedCharacters(const std::string& text, std::size_t length) {
  std::string out = LeftCharacters(text, length);
  // LeftCharacters never gives more than `length` characters, so the blank count cannot underflow.
  out.append(length - static_cast<std::size_t>(CharacterCount(out)), ' ');
  return out;
}

std::int32_t CentredLeft(std::int32_t width, std::int32_t pitch, std::int32_t count) {
  // Example: width 640, pitch 16 and 5 characters give (640 - 80) / 2 = 280; a text wider than the
  // width starts left of 0, as -1 for width 10, pitch 4 and 3 characters.
  return (width - pitch * count) / 2;
}

namespace {

// Encodes by range in one to four bytes: the lead byte marks the length and each following byte
// carries six bits.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The code point of one character as SplitCharacters cuts it; 0xFFFD when malformed.
char32_t CodePointOf(const std::string& ch) {
  auto b = [&](std::size_t i) { return static_cast<unsigned char>(ch[i]); };
  // A one-byte character is its own value, even a stray byte of 0x80 or above, which then matches
  // no range of WideForm and is copied unchanged.
  if (ch.size() == 1) return b(0);
  if (ch.size() == 2 && (b(0) & 0xE0) == 0xC0) return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
  if (ch.size() == 3 && (b(0) & 0xF0) == 0xE0) return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
  if (ch.size() == 4 && (b(0) & 0xF8) == 0xF0)
    return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
  return 0xFFFD;
}

// Half-width katakana U+FF61..U+FF9F in their full-width forms.
constexpr char16_t kWideKana[] = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30E3, 0x30E5,
    0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF, 0x30B1, 0x30B3,
    0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1, 0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC,
    0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4,
    0x30E6, 0x30E8, 0x30E9, 0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, 0x309B, 0x309C};

// Half-width hangul U+FFA0..U+FFDC in their compatibility jamo forms; 0 where the block has a gap.
constexpr char16_t kWideJamo[] = {
    0x3164, 0x3131, 0x3132, 0x3133, 0x3134, 0x3135, 0x3136, 0x3137, 0x3138, 0x3139, 0x313A, 0x313B, 0x313C,
    0x313D, 0x313E, 0x313F, 0x3140, 0x3141, 0x3142, 0x3143, 0x3144, 0x3145, 0x3146, 0x3147, 0x3148, 0x3149,
    0x314A, 0x314B, 0x314C, 0x314D, 0x314E, 0,      0,      0,      0x314F, 0x3150, 0x3151, 0x3152, 0x3153,
    0x3154, 0,      0,      0x3155, 0x3156, 0x3157, 0x3158, 0x3159, 0x315A, 0,      0,      0x315B, 0x315C,
    0x315D, 0x315E, 0x315F, 0x3160, 0,      0,      0x3161, 0x3162, 0x3163};

// Half-width signs U+FFE8..U+FFEE.
constexpr char16_t kWideSigns[] = {0x2502, 0x2190, 0x2191, 0x2192, 0x2193, 0x25A0, 0x25CB};

char32_t WideForm(char32_t cp) {
  if (cp == ' ') return 0x3000;
  // Printable ASCII maps by a fixed offset: 'A' (0x41) gives 0xFF01 + 0x20 = 0xFF21. Code points
  // in no range, and table gaps marked 0, come back unchanged.
  if (cp > 0x20 && cp < 0x7F) return 0xFF01 + (cp - 0x21);
  if (cp >= 0xFF61 && cp <= 0xFF9F) return kWideKana[cp - 0xFF61];
  if (cp >= 0xFFA0 && cp <= 0xFFDC && kWideJamo[cp - 0xFFA0] != 0) return kWideJamo[cp - 0xFFA0];
  if (cp >= 0xFFE8 && cp <= 0xFFEE) return kWideSigns[cp - 0xFFE8];
  return cp;
}

// A full-width kana followed by a half-width voicing mark becomes one
// voiced kana, as the wide conversion always joined them; 0 when it has none.
char32_t Voiced(char32_t kana, char32_t mark) {
  if (mark == 0xFF9E) {
    if (kana == 0x30A6) return 0x30F4;  // u
    // The voiced form is the code point after the plain kana, and only every second (in the last
    // run every third) code point of these runs takes one. Example: 0x30AB with 0xFF9E gives
    // 0x30AC.
    if ((kana >= 0x30AB && kana <= 0x30C2 && (kana - 0x30AB) % 2 == 0) ||
        (kana >= 0x30C4 && kana <= 0x30C8 && (kana - 0x30C4) % 2 == 0) ||
        (kana >= 0x30CF && kana <= 0x30DB && (kana - 0x30CF) % 3 == 0))
      return kana + 1;
  } else if (mark == 0xFF9F) {
    // The semi-voiced form lies two past the plain kana, only in the run stepped by three: 0x30CF
    // with 0xFF9F gives 0x30D1.
    if (kana >= 0x30CF && kana <= 0x30DB && (kana - 0x30CF) % 3 == 0) return kana + 2;
  }
  return 0;
}

}  // namespace

std::string ToFullWidth(const std::string& text) {
  std::string out;
  const std::vector<std::string> characters = SplitCharacters(text);
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const std::string& ch = characters[i];
    char32_t cp = CodePointOf(ch);
    // CodePointOf gives 0xFFFD both for malformed bytes and for the three bytes compared here;
    // only the malformed ones are copied through.
    if (cp == 0xFFFD && ch != "\xEF\xBF\xBD") {
      out += ch;  // not a character we know: kept as it came
      continue;
    }
    char32_t wide = WideForm(cp);
    // Only half-width kana from 0xFF66 to 0xFF9D look at a following voicing mark; a joined mark
    // is skipped by the extra step of i.
    if (cp >= 0xFF66 && cp <= 0xFF9D && i + 1 < characters.size()) {
      if (char32_t voiced = Voiced(wide, CodePointOf(characters[i + 1]))) {
        wide = voiced;
        ++i;
      }
    }
    // An unchanged character is copied as its original bytes, not re-encoded.
    if (wide == cp)
      out += ch;
    else
      AppendUtf8(out, wide);
  }
  return out;
}

// ---- paths, files and folders ----

std::string FolderWithSeparator(const std::string& path) {
  std::string trimmed = TrimBlanks(path);
  // No folder is no folder: a "/" here would put every joined name at the root.
  if (trimmed.empty()) return {};
  // Leading blanks are kept and only trailing ones go: "  /data  " gives "  /data/".
  std::string r = RTrimBlanks(path);
  if (IsSep(trimmed.back())) return r;
  return r + "/";
}

void EnsureTrailingSeparator(std::string& path) { path = FolderWithSeparator(path); }

std::string AddFileExtension(const std::string& name, const std::string& extension) {
  std::string n = TrimFixedString(name);
  std::string e = TrimFixedString(extension);
  std::string tail = "." + e;
  // The name's tail, as long as "." plus the extension, is compared ignoring ASCII case:
  // "game.SAV" with "sav" stays, "game" becomes "game.sav".
  std::string last = n.size() >= tail.size() ? n.substr(n.size() - tail.size()) : n;
  if (UpperAscii(last) == UpperAscii(tail)) return n;
  return n + tail;
}

std::string ExistenceName(const std::string& path) {
  std::string p = Unquote(path);
  // Only one trailing separator is dropped, so "dir/" is looked up as "dir", which FileExists then
  // finds to be a folder.
  if (!p.empty() && IsSep(p.back())) p.pop_back();
  if (p.find_first_of("*?") != std::string::npos) return "";
  return p;
}

bool FileExists(const std::string& path) {
  const std::string p = ExistenceName(path);
  if (p.empty()) return false;
  // A plain file that can be opened for reading; only a name missing as
  // given is looked for without regard to case.
  struct stat st {};
  std::string found = p;
  // The case-insensitive match is tried only when the exact name cannot be stat-ed; found keeps
  // whichever name answered, for the read check.
  if (::stat(p.c_str(), &st) != 0) {
    auto other = FindNoCase(p);
    if (!other || ::stat(other->c_str(), &st) != 0) return false;
    found = *other;
  }
  return S_ISREG(st.st_mode) && ::access(found.c_str(), R_OK) == 0;
}

bool FileExists(const FolderListing& folder, const std::string& title) {
  const std::optional<std::string> path = folder.Path(title);
  if (!path) return false;
  // A name FileExists would read otherwise (quoted, wildcards) is left to it.
  if (ExistenceName(*path) != *path) return FileExists(*path);
  // A name the listing lacks in every letter case is missing without
  // another look at the folder.
  if (!folder.Has(title)) return false;
  // An entry the listing did not mark as a plain file takes the full lookup by path.
  if (!folder.IsPlainFile(title)) return FileExists(*path);
  return ::access(path->c_str(), R_OK) == 0;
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
  // Without this, parent_path of "/a/b/" would be "/a/b" itself instead of "/a".
  if (!p.empty() && IsSep(p.back())) p.pop_back();
  std::error_code ec;
  fs::path target(p);
  if (target.has_parent_path() && !fs::is_directory(target.parent_path(), ec))
    throw RunError(err::PathNotFound);
  // create_directory gives false without an error when the folder already exists, say made
  // meanwhile by another program; that counts as success.
  if (!fs::create_directory(target, ec) && ec) {
    throw RunError(ec == std::errc::permission_denied ? err::PermissionDenied : err::PathFileAccess);
  }
  return true;
}

bool DeleteFolderFiles(std::string& folder, std::string& extension, bool removeFolder) {
  // Both arguments are written back: the folder with its separator, and an empty extension as "*".
  folder = FolderWithSeparator(TrimFixedString(folder));
  if (!IsAbsolutePath(folder) || !FolderExists(folder)) return false;
  if (extension.empty()) extension.assign(1, '*');
  std::string dir = ResolveNoCase(folder.substr(0, folder.size() - 1));
  std::string ext = UpperAscii(extension);
  bool failed = false;
  std::error_code ec;
  std::vector<fs::path> victims;
  // When the folder cannot be opened the iterator is the end one, so nothing is deleted.
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    std::error_code ec2;
    if (!entry.is_regular_file(ec2)) continue;
    std::string name = entry.path().filename().string();
    std::size_t dot = name.rfind('.');
    // The extension is what follows the last dot, so "a.tar.gz" matches "gz"; a name without a dot
    // matches only "*".
    std::string e = dot == std::string::npos ? std::string() : UpperAscii(name.substr(dot + 1));
    if (ext == "*" || e == ext) victims.push_back(entry.path());
  }
  // Deleting only after the listing is complete keeps removals from disturbing the directory
  // iteration.
  for (const auto& v : victims) {
    std::error_code ec2;
    // The first failure stops the deletions; files removed before it stay removed.
    if (!fs::remove(v, ec2) || ec2) {
      failed = true;
      break;
    }
  }
  if (failed) {
    MsgBox("모든 파일을 정상적으로 삭제할 수 없습니다.", mb::OkOnly);
    return false;
  }
  // fs::remove takes away only an empty folder; if other files or subfolders remain, the folder
  // stays and nothing is reported.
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
  // The first dot, not the last: "save.01.dat" gives "save", and ".cfg" gives empty text.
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
    // Elapsed time is read afresh each round and Idle is asked only for the remainder, so an early
    // return from Idle just loops. Across a wrap, start 0xFFFFFF00 and reading 0x100 give 512 ms.
    std::uint32_t e = Elapsed(start);
    if (e >= d) return true;
    GetClock().Idle(d - e);
  }
}

}  // namespace

bool WaitMilliseconds(std::int32_t duration) { return WaitFrom(duration, GetClock().Now(), false); }

// Counts from an earlier TimeNow reading, so time already spent is part of the duration.
bool WaitSince(std::int32_t duration, std::uint32_t startTime) { return WaitFrom(duration, startTime, false); }

bool WaitWithEvents(std::int32_t duration) { return WaitFrom(duration, GetClock().Now(), true); }

std::uint32_t TimeNow() { return GetClock().Now(); }

void PlayWave(const std::string& path, bool wait, bool loop) {
  int flags = snd::NoDefault | (wait ? snd::Sync : snd::Async);
  if (loop) flags |= snd::Loop;
  // An empty path is passed on unresolved, the form StopWave uses; any other path is first matched
  // without regard to case.
  Waves().Play(path.empty() ? path : ResolveNoCase(path), flags);
}

void StopWave() { Waves().Play("", snd::NoDefault); }

std::uint32_t RGBColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  // Red is the low byte: (1, 2, 3) gives 1 + 512 + 196608 = 197121, 0x030201.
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
  // Cut to 127 characters before filling to 128 with NULs, so at least one NUL always ends the
  // name.
  if (name.size() > 127) name.resize(127);
  name.resize(128, '\0');
  return name;
}

int ShellOpen(const std::string& document) { return Shell().Open(document); }

}  // namespace gv
