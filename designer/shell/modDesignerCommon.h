#pragma once
// The procedures only the designer carries: the prompts every page and
// wizard edits its fields through, the byte cut of texts, number and name
// tests, the designer's file and folder copies, the start of another
// program, the colour parts, and the command-string layer of the MIDI preview.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QWidget;

namespace gv {

// The number dialog with the field's bounds, starting at `current`; the
// chosen number, or `current` when the user cancels.
std::int32_t AskNumber(std::int32_t max, std::int32_t min, std::int32_t current, const std::string& title,
                       const std::string& message);
// An input box for at most `length` ANSI bytes (AskText) or characters
// (AskTextChars); a blank or cancelled answer leaves the box unchanged.
// Always true.
bool AskText(QLineEdit* control, const std::string& title, std::int16_t length);
bool AskTextChars(QLineEdit* control, const std::string& title, std::int16_t length);
// The prompts the two input boxes show.
std::string AskTextPrompt(std::int16_t length);
std::string AskTextCharsPrompt(std::int16_t length);
// The text without its last characters while it takes more than `bytes`
// ANSI bytes; a two-byte character is never split.
std::string CutAnsiBytes(const std::string& text, std::int16_t bytes);
// The text is a number (NumberValue) whose whole part (the largest whole
// number not above it) fits a signed 16-bit number.
bool IsIntegerValue(const std::string& value);
// How a number field tests its box's text before taking it as a start value.
enum class NumberCheck {
  Long,     // converts to a 32-bit integer (IsLongValue)
  Integer,  // its whole part converts to a 16-bit integer (IsIntegerValue)
};
// The start value of a number field's prompt: the box's text as a whole
// number (LongValue) when the check takes it, else `fallback`.
std::int32_t StartNumber(const std::string& text, NumberCheck check, std::int32_t fallback);
// What a number field asks: the check of its box's text, the range, the
// start when the box holds no number the check takes, and the prompt.
struct NumberSpec {
  NumberCheck check;
  std::int32_t min;
  std::int32_t max;
  std::int32_t fallback;
  std::string title;
  std::string message = {};
};
// The number field of every page and wizard: asks with the number dialog
// from the box's number (StartNumber), stores the answer, then shows it in
// the box and marks the change. A cancelled dialog gives the start value. A
// store that refuses the answer (error 6 for a value its field cannot hold)
// raises before the box or the change are touched.
void AskNumberField(QLineEdit* box, const NumberSpec& spec, const std::function<void(std::int32_t)>& store,
                    const std::function<void()>& changing);
// Sets the control's visibility, then its width and height where they differ.
bool SetControlPixelSize(QWidget* window, QWidget* control, std::int32_t width, std::int32_t height, bool visible);

// Runs an event handler of a designer window; whatever it throws is shown
// in a message box with the designer's title, never passed on.
void HandleEvent(const std::function<void()>& handler);

// Free bytes of the file system holding `root` (a single letter is taken as
// a drive, "X:\"); -1 when it cannot be asked.
std::int64_t DiskFreeBytes(const std::string& root);
// The volume holding the folder, as the free-space messages name the
// "drive": its mount point and, in brackets, its label or device
// ("/home (/dev/sda2)"); the folder itself when no volume is found.
std::string VolumeName(const std::string& folder);
// The file's length, -1 when it cannot be read (a missing file, a folder).
std::int32_t GetFileLength(const std::string& path);
// The text after the last "." of the name; empty when there is none after
// the last separator.
std::string FileExtension(const std::string& name);
std::string GetFileExtension(const std::string& name);
// The names of the folder's files whose extension is `extension` (any
// case), by name without regard to case; hidden files are left out.
std::vector<std::string> FileNamesOf(const std::string& folder, const std::string& extension);
// A name a file can be given inside a folder: none of / \ * ? < > | : and
// the double quote, not "." or "..", no NUL.
bool IsValidFileName(const std::string& name);
// The two paths name the same folder (letter case, a trailing separator and
// other spellings of one folder do not matter).
bool SameFolder(const std::string& a, const std::string& b);
// The bytes copying every file of the extension needs: the first file's
// length, then at least 8000 bytes a further file; -1 when there is none.
std::int64_t CopySpaceNeeded(const std::string& sourceFolder, const std::string& extension);
// Copies every file of the extension (any letter case) into the target
// folder, made when missing, when the target has room for them; a same
// folder or too little room is shown and gives false. A file that cannot be
// copied raises RunError after the ones copied before it.
bool CopyFilesChecked(const std::string& sourceFolder, const std::string& targetFolder, const std::string& extension);
// Copies every file of the source folder into the target folder (made when
// missing), but those `skip` names; the same folder is refused with a
// message.
bool CopyFolderFiles(const std::string& sourceFolder, const std::string& targetFolder,
                     const std::function<bool(const std::string& name)>& skip = nullptr);
// Starts the program with the arguments, never through a shell, and waits
// until it ends without processing window events. Raises RunError 53 when
// the program file is missing and 75 when it cannot be started. Always true.
bool RunAndWait(const std::string& program, const std::vector<std::string>& arguments = {});
// The parts of a packed colour; a value outside 0 to 16777215 raises 6.
std::uint8_t ColorRed(std::int32_t color);
std::uint8_t ColorGreen(std::int32_t color);
std::uint8_t ColorBlue(std::int32_t color);

// What the command strings drive: a MIDI sequencer addressed by alias. Each
// call answers 0, or an error number.
class MidiDevice {
 public:
  virtual ~MidiDevice() = default;
  virtual int Open(const std::string& path, const std::string& alias) = 0;
  virtual int PlayFromStart(const std::string& alias) = 0;
  virtual int Stop(const std::string& alias) = 0;
  virtual int Close(const std::string& alias) = 0;
};
// Installs the device (not owned); without one every command fails silently.
void SetMidiDevice(MidiDevice* device);
// The return text and the error text of the last command.
extern std::string MciReturnText;
extern std::string MciErrorText;
// Sends one command string; the outcome is only kept in the two texts.
// Always true.
bool MciSendCommand(const std::string& command);
bool MidiOpen(const std::string& path, const std::string& alias);
bool MciPlayFromStart(const std::string& alias);
bool MciStop(const std::string& alias);
bool MciClose(const std::string& alias);

}  // namespace gv
