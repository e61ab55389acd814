#pragma once
// The common procedures every program carries: text and numbers, paths and
// files, waits, wave sounds, colours and a few host services.
// Paths use "/" as the separator; a "\" in a stored path is accepted when
// splitting. Positions and lengths of texts count characters, not bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gv {

class FolderListing;

// ---- text and numbers ----

// CutAtNull, then blanks (spaces only) removed from both ends.
std::string TrimFixedString(const std::string& text);
// The characters before the first NUL; the whole text when it holds none.
std::string CutAtNull(const std::string& text);
// The one character at a 1-based position; empty outside the text.
std::string CharAt(const std::string& text, std::int16_t position);
// Same result as CutAtNull.
std::string LeftOfNull(const std::string& text);
// Right-trimmed of blanks, then as many NULs as blanks were removed.
std::string TrailingBlanksToNull(const std::string& text);
// min(value, 10^width - 1) with exactly `width` digits; negative values count
// as 0; a width below 1 gives empty text.
std::string ZeroPad(std::int16_t value, std::int16_t width);
std::string ZeroPadText(std::int16_t value, std::int16_t width);
// 1-based position of `sought` in `text` from `start`, 0 when absent. Without
// a compare mode, or with one other than 0, letter case is ignored.
int InStrText(const std::string& text, const std::string& sought);
int InStrText(int start, const std::string& text, const std::string& sought);
int InStrText(int start, const std::string& text, const std::string& sought, int compareMode);
// The number a text stands for, read alike under every locale: blanks around
// it, a sign, digits with a decimal point, an exponent ("007", " -3.9 ",
// "1e3"). Nothing for anything else: a decimal comma, letters, hexadecimal,
// infinities, a number beyond a double.
std::optional<double> NumberValue(const std::string& text);
// NumberValue as a signed 32-bit whole number, a fraction taken to the
// nearest (halves to the even one: "2.5" is 2, "3.9" is 4); nothing when the
// text is no number or the result lies outside the 32-bit range.
std::optional<std::int32_t> LongValue(const std::string& text);
// True when LongValue gives a number; for a number, when it rounds into the
// 32-bit range.
bool IsLongValue(const std::string& value);
bool IsLongValue(double value);
// The trimmed text without one pair of enclosing double quotes.
std::string Unquote(const std::string& text);
// Every occurrence of `sought` replaced, in one left-to-right pass: text that
// a replacement inserts is not searched again. An empty `sought` changes nothing.
std::string ReplaceAll(const std::string& text, const std::string& sought, const std::string& replacement);
// The text converted to full-width characters: ASCII letters, digits, signs
// and blank, half-width katakana (a voicing mark joined to its kana) and
// half-width hangul letters.
std::string ToFullWidth(const std::string& text);
// The text with its ASCII letters in capitals (file names compare so).
std::string UpperAscii(std::string text);
// The characters of a UTF-8 text, each as its own string (screens type text one character at a time).
std::vector<std::string> SplitCharacters(const std::string& text);
// The number of characters (not bytes) of a UTF-8 text. Every procedure here
// that counts characters cuts them as SplitCharacters does.
std::int32_t CharacterCount(const std::string& text);
// The first `count` characters of a text (the whole text when it is shorter).
std::string LeftCharacters(const std::string& text, std::size_t count);
// Exactly `length` characters: the text cut to them, or padded with blanks.
std::string FixedCharacters(const std::string& text, std::size_t length);
// Where a text of `count` characters at `pitch` starts when centred in
// `width`; the division drops the fraction toward zero.
std::int32_t CentredLeft(std::int32_t width, std::int32_t pitch, std::int32_t count);

// ---- paths, files and folders ----

// Right-trimmed path with "/" appended unless it ends in "/" or "\". A blank
// folder gives empty text: a name joined to it stays a bare name, never one
// at the root.
std::string FolderWithSeparator(const std::string& path);
void EnsureTrailingSeparator(std::string& path);
// Trimmed name + "." + trimmed extension, unless the name ends in them (any case).
std::string AddFileExtension(const std::string& name, const std::string& extension);
// The path names a readable file (found without regard to case). Quotes
// around the path and one trailing separator are ignored; folders give false.
bool FileExists(const std::string& path);
// FileExists for the entry `title` of a listed folder (nothing for a name
// that is not a plain file name): a name the listing lacks is missing, and
// a file the listing found plain is only asked whether it can be read.
bool FileExists(const FolderListing& folder, const std::string& title);
// The name FileExists looks up for `path`: unquoted, without one trailing
// separator; empty when it looks up nothing (no name, or wildcards).
std::string ExistenceName(const std::string& path);
bool FolderExists(const std::string& path);
// Creates one folder level when missing; raises RunError when it cannot,
// and 76 (path not found) for a relative path.
bool MakeFolder(const std::string& path);
// Deletes the files of `folder` with `extension` (any case; empty means all),
// then the folder itself when `removeFolder`. A folder that does not exist,
// or a relative one, gives false silently; a file that cannot be deleted is
// reported.
bool DeleteFolderFiles(std::string& folder, std::string& extension, bool removeFolder);
// The file-name part holds a character a file name cannot hold.
bool HasInvalidChar(const std::string& path);
// The part after the last separator.
std::string GetFileName(const std::string& path);
std::string GetFileNamePart(const std::string& path);
// The part before the last separator.
std::string GetFolderName(const std::string& path);
// The file name up to its first ".".
std::string GetBaseName(const std::string& path);
// The folder for temporary files, with a trailing separator.
std::string GetTempFolder();

// ---- registry strings (the shared settings store) ----

// The value `name` of the section (a key path such as
// "Talvenmoor\6271538400512"), up to its first NUL; empty text when it is
// missing or unreadable. Creates nothing.
std::string ReadRegString(const std::string& section, const std::string& name);
// Stores the value, first removing a sub key of the section that bears the
// value's name. Always true: a caller that must know reads the value back.
bool WriteRegString(const std::string& section, const std::string& name, const std::string& value);

// ---- waits, sounds, colours, host ----

bool WaitMilliseconds(std::int32_t duration);
bool WaitSince(std::int32_t duration, std::uint32_t startTime);
bool WaitWithEvents(std::int32_t duration);
// The current reading of the millisecond clock.
std::uint32_t TimeNow();
void PlayWave(const std::string& path, bool wait, bool loop);
void StopWave();
std::uint32_t RGBColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
bool SplitColor(std::uint32_t color, std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue);
// The host's name followed by NULs, 128 characters; empty on failure.
std::string ComputerName();
// Opens a document or address with the desktop; the shell's result code.
int ShellOpen(const std::string& document);

}  // namespace gv
