/*
 * The designer's shared helpers: prompts that fill a line edit or number field, byte- and
 * character-limited cuts of text, number and file-name tests, folder listing and copying with a
 * free-space check, a blocking program launcher, packed-colour splitting, and a parser that turns
 * command strings into calls on an installed MidiDevice. Listing goes through FilesOf, which
 * FileNamesOf, CopySpaceNeeded and both copy procedures share, so they all skip hidden files and
 * order names without regard to case. The MIDI layer shares g_midi, set by SetMidiDevice, and the
 * two global texts, which each MciSendCommand overwrites.
 */
#include "designer/shell/modDesignerCommon.h"

#include <QLineEdit>
#include <QProcess>
#include <QStorageInfo>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <system_error>

#include "common/Arith.h"
#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "common/ui/frmInputNumberEx.h"
#include "designer/shell/appEditor.h"
#include "platform/Ansi.h"
#include "platform/DialogService.h"
#include "platform/FileLookup.h"

namespace fs = std::filesystem;

namespace gv {
namespace {

// Only spaces are trimmed, not tabs; an all-space text gives the empty string.
std::string RightTrimBlanks(const std::string& text) {
  std::size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// Stops at one character so a root such as "/" survives; "C:/a//" becomes "C:/a".
std::string WithoutTrailingSeparators(std::string path) {
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  return path;
}

// Both prompts answer the same way: cut, then the field keeps a non-blank answer.
void AskInto(QLineEdit* control, const std::string& title, const std::string& prompt,
             const std::function<std::string(const std::string&)>& cut) {
  // The field's current text, without trailing blanks, is offered as the default answer.
  std::string current = RightTrimBlanks(control->text().toStdString());
  std::string answer = Dialogs().InputBox(prompt, title, current).value_or(std::string());
  answer = LeftCharacters(cut(answer), 255);
  // A cancelled box gives the empty answer through value_or, so it leaves the field as unchanged
  // as a blank answer does.
  if (TrimFixedString(answer).empty()) return;
  control->setText(QString::fromStdString(RightTrimBlanks(answer)));
}

// The normal files of the folder whose extension is `extension` (any case;
// "*" or empty: every file). Hidden files are left out.
std::vector<fs::path> FilesOf(const std::string& folder, const std::string& extension) {
  std::vector<fs::path> out;
  std::error_code ec;
  // The folder text is trimmed and stripped of trailing separators before it is resolved by
  // ResolveNoCase.
  std::string dir = ResolveNoCase(WithoutTrailingSeparators(TrimFixedString(folder)));
  std::string wanted = UpperAscii(extension);
  // With the error_code overload, a missing or unreadable folder ends the loop at once and gives
  // an empty list instead of throwing.
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    std::error_code ec2;
    // An entry whose status cannot be read is skipped like a folder.
    if (!entry.is_regular_file(ec2)) continue;
    std::string name = entry.path().filename().string();
    if (name.empty() || name.front() == '.') continue;
    // Both sides are upper-cased, so "a.SSB" matches the extension "ssb".
    if (wanted.empty() || wanted == "*" || UpperAscii(FileExtension(name)) == wanted) out.push_back(entry.path());
  }
  // By name without regard to case, as the old listings came.
  std::sort(out.begin(), out.end(), [](const fs::path& a, const fs::path& b) {
    return UpperAscii(a.filename().string()) < UpperAscii(b.filename().string());
  });
  return out;
}

// Stays null until SetMidiDevice installs a device; this file never deletes it.
MidiDevice* g_midi = nullptr;

}  // namespace

std::int32_t AskNumber(std::int32_t max, std::int32_t min, std::int32_t current, const std::string& title,
                       const std::string& message) {
  return frmInputNumberEx::Ask(nullptr, message, title, current, min, max);
}

std::string AskTextPrompt(std::int16_t length) {
  return " " + std::to_string(length) + "문자까지의 문자열을 입력해주세요.";
}

std::string AskTextCharsPrompt(std::int16_t length) {
  return std::to_string(length) + "문자까지의 문자열을 입력해주세요．";
}

bool AskText(QLineEdit* control, const std::string& title, std::int16_t length) {
  // The byte cut runs first; AskInto then also caps the answer at 255 characters.
  AskInto(control, title, AskTextPrompt(length), [length](const std::string& a) { return CutAnsiBytes(a, length); });
  return true;
}

bool AskTextChars(QLineEdit* control, const std::string& title, std::int16_t length) {
  AskInto(control, title, AskTextCharsPrompt(length), [length](const std::string& a) {
    // A negative length counts as zero, so every answer becomes empty and the field keeps its
    // text.
    return LeftCharacters(a, static_cast<std::size_t>(std::max<std::int16_t>(length, 0)));
  });
  return true;
}

std::string CutAnsiBytes(const std::string& text, std::int16_t bytes) {
  // A negative limit is taken as zero, giving the empty string.
  std::size_t limit = static_cast<std::size_t>(std::max<std::int16_t>(bytes, 0));
  // Whole characters are added while they fit, so none is ever split.
  std::string out;
  std::size_t used = 0;
  for (const std::string& ch : SplitCharacters(text)) {
    std::size_t w = AnsiLength(ch);
    // With a limit of 3 and characters 1, 2 and 1 bytes wide, the first two fill 3 bytes and the
    // third would make 4, so the loop stops there.
    if (used + w > limit) break;
    out += ch;
    used += w;
  }
  return out;
}

bool IsIntegerValue(const std::string& value) {
  const std::optional<double> d = NumberValue(value);
  if (!d) return false;
  // The floor decides the range: "32767.9" passes as 32767, "-0.5" as -1, while "-32768.5" floors
  // to -32769 and fails.
  const double whole = std::floor(*d);
  return whole >= -32768.0 && whole <= 32767.0;
}

std::int32_t StartNumber(const std::string& text, NumberCheck check, std::int32_t fallback) {
  const bool taken = check == NumberCheck::Long ? IsLongValue(text) : IsIntegerValue(text);
  // A whole part within 16 bits always rounds within 32.
  return taken ? *LongValue(text) : fallback;
}

void AskNumberField(QLineEdit* box, const NumberSpec& spec, const std::function<void(std::int32_t)>& store,
                    const std::function<void()>& changing) {
  const std::int32_t start = StartNumber(box->text().toStdString(), spec.check, spec.fallback);
  const std::int32_t answer = AskNumber(spec.max, spec.min, start, spec.title, spec.message);
  store(answer);
  box->setText(QString::number(answer));
  changing();
}

bool SetControlPixelSize(QWidget* /*window*/, QWidget* control, std::int32_t width, std::int32_t height, bool visible) {
  control->setVisible(visible);
  // The second resize reads the width the first one may just have set, so both sizes end as asked.
  if (control->width() != width) control->resize(width, control->height());
  if (control->height() != height) control->resize(control->width(), height);
  return true;
}

std::int64_t DiskFreeBytes(const std::string& root) {
  std::string r = root;
  // A lone letter such as "C" becomes "C:\".
  if (r.size() == 1) r += ":\\";
  QStorageInfo info(QString::fromStdString(r));
  // A volume that exists but is not ready, such as a drive without its medium, also gives -1.
  if (!info.isValid() || !info.isReady()) return -1;
  return info.bytesAvailable();
}

void HandleEvent(const std::function<void()>& handler) {
  auto say = [](const std::string& text) { MsgBox(text, mb::OkOnly, kDesignerTitle); };
  try {
    handler();
  } catch (const RunError& e) {
    // Shown as the description, a space, a colon and the error number, such as "… :53".
    say(e.Description() + " :" + std::to_string(e.Number()));
  } catch (const std::exception& e) {
    say(e.what());
  } catch (...) {
    // A thrown value that is no exception is shown only as "?".
    say("?");
  }
}

std::string VolumeName(const std::string& folder) {
  QStorageInfo info(QString::fromStdString(folder));
  if (!info.isValid()) return folder;
  std::string root = info.rootPath().toStdString();
  // Without a volume label the device name is used in its place.
  std::string label = info.name().isEmpty() ? info.device().toStdString() : info.name().toStdString();
  // An empty label, or one equal to the mount point, leaves the mount point alone.
  return label.empty() || label == root ? root : root + " (" + label + ")";
}

std::int32_t GetFileLength(const std::string& path) {
  std::int64_t n = FileLength(path);
  // A length past the 32-bit range is reported as -1 rather than cut short.
  if (n < 0 || n > INT32_MAX) return -1;
  return static_cast<std::int32_t>(n);
}

std::vector<std::string> FileNamesOf(const std::string& folder, const std::string& extension) {
  std::vector<std::string> names;
  for (const fs::path& file : FilesOf(folder, extension)) names.push_back(file.filename().string());
  return names;
}

std::string FileExtension(const std::string& name) {
  // Scanning from the end, a separator met before any dot ends the search: "a.tar.gz" gives "gz",
  // "dir.x/file" and "name." give empty text.
  for (std::size_t i = name.size(); i > 0; --i) {
    char c = name[i - 1];
    if (c == '.') return name.substr(i);
    if (c == '\\' || c == '/') return {};
  }
  return {};
}

std::string GetFileExtension(const std::string& name) { return FileExtension(name); }

bool IsValidFileName(const std::string& name) {
  // Unlike the old test, a drive letter lets nothing pass: a name stays inside its folder.
  if (name.find_first_of("/\\*?<>\"|:") != std::string::npos) return false;
  return IsSafeTitle(name);
}

bool SameFolder(const std::string& a, const std::string& b) {
  std::string x = WithoutTrailingSeparators(TrimFixedString(a));
  std::string y = WithoutTrailingSeparators(TrimFixedString(b));
  // Equal spellings without regard to case match at once; otherwise both folders must be found,
  // and an error from fs::equivalent counts as different.
  if (UpperAscii(x) == UpperAscii(y)) return true;
  std::error_code ec;
  auto fx = FindNoCase(x), fy = FindNoCase(y);
  return fx && fy && fs::equivalent(*fx, *fy, ec);
}

std::int64_t CopySpaceNeeded(const std::string& sourceFolder, const std::string& extension) {
  std::vector<fs::path> files = FilesOf(sourceFolder, extension);
  if (files.empty()) return -1;
  std::int64_t need = 0;
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::int64_t n = std::max<std::int64_t>(FileLength(files[i].string()), 0);
    // Files of 100, 20000 and 50 bytes need 100 + 20000 + 8000 = 28100 bytes.
    need += i == 0 ? n : std::max<std::int64_t>(n, 8000);
  }
  return need;
}

// Both folders with a separator, and the target made when missing; a copy
// into the folder itself is refused with the message.
bool PrepareCopy(const std::string& sourceFolder, const std::string& targetFolder, std::string& source,
                 std::string& target, const char* sameFolderMessage) {
  source = FolderWithSeparator(TrimFixedString(sourceFolder));
  target = FolderWithSeparator(TrimFixedString(targetFolder));
  if (SameFolder(source, target)) {
    MsgBox(sameFolderMessage, mb::OkOnly | mb::Critical);
    return false;
  }
  // The target is made only after the same-folder test, so a refused copy creates nothing.
  if (!FolderExists(target)) MakeFolder(target);
  return true;
}

bool CopyFilesChecked(const std::string& sourceFolder, const std::string& targetFolder, const std::string& extension) {
  std::string source, target;
  if (!PrepareCopy(sourceFolder, targetFolder, source, target, "복사 전 폴더와 복사해둘 폴더가 같습니다."))
    return false;
  std::int64_t need = CopySpaceNeeded(source, extension);
  std::int64_t free = DiskFreeBytes(target);
  // The free space must be strictly greater than the need; with no matching files the need is -1
  // and the loop copies nothing.
  if (free > need) {
    // Each copy may raise, and files copied before it stay in the target.
    for (const auto& f : FilesOf(source, extension)) CopyFileReplace(f.string(), target + f.filename().string());
    return true;
  }
  // A path names no drive letter: the volume stands apart from the word.
  std::string drive = VolumeName(target) + " ";
  MsgBox(drive + "드라이브의 빈용량이 부족합니다.\r\n" + drive + "드라이브의 빈용량은" + std::to_string(free) +
             "바이트. 필요한 빈용량은 " + std::to_string(need) + "바이트입니다.",
         mb::OkOnly | mb::Exclamation);
  return false;
}

bool CopyFolderFiles(const std::string& sourceFolder, const std::string& targetFolder,
                     const std::function<bool(const std::string& name)>& skip) {
  std::string source, target;
  if (!PrepareCopy(sourceFolder, targetFolder, source, target, "복사하는 폴더와 복사할 폴더가 같습니다.")) return false;
  for (const auto& f : FilesOf(source, "*"))
    if (!skip || !skip(f.filename().string())) CopyFileReplace(f.string(), target + f.filename().string());
  return true;
}

bool RunAndWait(const std::string& program, const std::vector<std::string>& arguments) {
  // The existence test uses the given spelling; the start uses the case-resolved path.
  if (!FileExists(program)) throw RunError(err::FileNotFound);
  QStringList args;
  for (const auto& a : arguments) args << QString::fromStdString(a);
  QProcess process;
  process.start(QString::fromStdString(ResolveNoCase(program)), args);
  // A wait of -1 has no time limit.
  if (!process.waitForStarted(-1)) throw RunError(err::PathFileAccess);
  // The program's exit code and any failure to finish are not looked at.
  process.waitForFinished(-1);
  return true;
}

std::uint8_t ColorRed(std::int32_t color) {
  if (color < 0 || color > 16777215) RaiseOverflow();
  // For 1193046 (0x123456), blue is 1193046 / 65536 = 18, green is (1193046 − 1179648) / 256 = 52
  // and red is 13398 − 13312 = 86, so blue is the high byte.
  return static_cast<std::uint8_t>(color - ColorBlue(color) * 65536 - ColorGreen(color) * 256);
}

std::uint8_t ColorGreen(std::int32_t color) {
  if (color < 0 || color > 16777215) RaiseOverflow();
  return static_cast<std::uint8_t>((color - ColorBlue(color) * 65536) / 256);
}

std::uint8_t ColorBlue(std::int32_t color) {
  if (color < 0 || color > 16777215) RaiseOverflow();
  return static_cast<std::uint8_t>(color / 65536);
}

// ---- the MIDI preview's command strings ----

std::string MciReturnText;
std::string MciErrorText;

void SetMidiDevice(MidiDevice* device) { g_midi = device; }

bool MciSendCommand(const std::string& command) {
  // Must match the text MidiOpen puts between path and alias, or open commands fall through to
  // error 261.
  static const std::string kOpenTail = "  type sequencer  alias ";
  MciReturnText.clear();
  int result = 0;
  // A verb is recognised only at the start of the command and followed by a space.
  auto word = [&](const std::string& verb) { return command.rfind(verb + " ", 0) == 0; };
  auto rest = [&](const std::string& verb) { return command.substr(verb.size() + 1); };
  if (!g_midi) {
    result = 263;
  } else if (word("open") && command.find(kOpenTail) != std::string::npos) {
    std::size_t at = command.find(kOpenTail);
    // The path sits between "open " and the first occurrence of the tail, the alias after it:
    // "open a.mid  type sequencer  alias m" gives "a.mid" and "m".
    result = g_midi->Open(command.substr(5, at - 5), command.substr(at + kOpenTail.size()));
  } else if (word("play") && command.size() > 12 && command.compare(command.size() - 7, 7, " from 0") == 0) {
    result = g_midi->PlayFromStart(command.substr(5, command.size() - 12));
  } else if (word("stop")) {
    result = g_midi->Stop(rest("stop"));
  } else if (word("close")) {
    result = g_midi->Close(rest("close"));
  } else {
    // Any other command, or a malformed open or play, is reported as unrecognised.
    result = 261;
  }
  switch (result) {
    case 0:
      MciErrorText = "The specified command was carried out.";
      break;
    case 261:
      MciErrorText = "The driver cannot recognize the specified command.";
      break;
    case 263:
      MciErrorText = "The specified device is not open or is not recognized by MCI.";
      break;
    default:
      MciErrorText = "The MCI device reported error " + std::to_string(result) + ".";
      break;
  }
  // Success or failure is left only in MciErrorText; callers cannot tell from the result.
  return true;
}

bool MidiOpen(const std::string& path, const std::string& alias) {
  // The path is trimmed but the alias is used as given.
  return MciSendCommand("open " + TrimFixedString(path) + "  type sequencer  alias " + alias);
}

bool MciPlayFromStart(const std::string& alias) { return MciSendCommand("play " + alias + " from 0"); }

bool MciStop(const std::string& alias) { return MciSendCommand("stop " + alias); }

bool MciClose(const std::string& alias) {
  // The stop's error text is overwritten by the close that follows it.
  MciStop(alias);
  return MciSendCommand("close " + alias);
}

}  // namespace gv
