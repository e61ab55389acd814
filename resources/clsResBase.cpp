/*
 * Holds a resource's fixed-size byte record, fills it from a header file, writes it back, and
 * offers typed reads and writes at byte offsets for the derived classes. A ResourceFormat, kept by
 * pointer and so required to outlive the object, supplies the record size, companion count, read
 * limit, message wording and the way write failures are shown. InputFile and ReadSource both end
 * in ReadSourceFrom, which replaces the record only after a complete read and then derives the
 * companion paths from the header path. The read and write failures checked or caught here show a
 * message through MsgBox and return false rather than throw.
 */
#include "resources/clsResBase.h"

#include <exception>

#include "common/Arith.h"
#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "model/RecordFiles.h"
#include "platform/Ansi.h"
#include "platform/DialogService.h"
#include "resources/ResourceKind.h"

namespace gv {
namespace {

// The head word occupies bytes 0 to 3; the fixed flag sits at byte 5.
constexpr std::size_t kHeadWordOffset = 0, kHeadWordWidth = 4;
constexpr std::size_t kFixedOffset = 5;
// Biased bytes store value + 127, so a stored 127 reads 0 and a stored 130 reads 3.
constexpr std::int16_t kBias = 127;

// Drops only trailing spaces; tabs and other characters stay.
std::string RightTrim(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

clsResBase::clsResBase(const ResourceFormat& format) : format_(&format), record_(format.recordBytes) {}

void clsResBase::SetHeadWord(const std::string& value) { SetTextAt(kHeadWordOffset, kHeadWordWidth, value); }

bool clsResBase::Fixed() const { return FlagAt(kFixedOffset); }

void clsResBase::SetFixed(bool value) { SetFlagAt(kFixedOffset, value); }

// Returns false so that callers can write return Refuse(...).
bool clsResBase::Refuse(const std::string& message) const {
  MsgBox(message);
  return false;
}

// Re-reads from the stored source path. An empty path is refused with the notSet wording, and
// unlike InputOpened this leaves sourcePath_ as it is.
bool clsResBase::ReadSource(const std::string& aPath) {
  const std::string source = SourcePath();
  if (source.empty()) return Refuse(format_->wording->notSet);
  const ReadableFile file(source);
  if (!file.IsOpen()) return Refuse(source + format_->wording->missingOnRead);
  return ReadSourceFrom(file, source, aPath);
}

// The path is trimmed to open the file, while the untrimmed aPath is passed on and trimmed again
// inside InputOpened.
bool clsResBase::InputFile(const std::string& aPath) {
  return InputOpened(ReadableFile(TrimFixedString(aPath)), aPath);
}

bool clsResBase::InputOpened(const ReadableFile& file, const std::string& aPath) {
  const std::string path = TrimFixedString(aPath);
  if (!file.IsOpen()) return Refuse(path + format_->wording->missingOnInput);
  // The source path is recorded before the read, so it stays set even when the read below is
  // refused.
  sourcePath_ = path;
  return ReadSourceFrom(file, path, aPath);
}

// Only the record's bytes are read: a header file may be longer than its
// record (up to the kind's limit), and a kind without a limit must not pull
// a large file into memory.
bool clsResBase::ReadSourceFrom(const ReadableFile& file, const std::string& source, const std::string& aPath) {
  const ResourceWording& w = *format_->wording;
  // A limit of 0 or below turns the size check off.
  if (format_->readLimit > 0 && file.Length() > format_->readLimit)
    return Refuse(source + w.tooLarge + "\r\n" + source + w.cannotLoad);
  // Reading into a fresh block means a failed read leaves the current record untouched.
  RecordBlock fresh(record_.Size());
  try {
    file.ReadStart(fresh.Bytes().data(), fresh.Size());
  } catch (const RunError& e) {
    return Refuse(CannotOpenMessage(source, e.Description()));
  }
  record_ = std::move(fresh);
  // A NUL or blanks around the given path must not reach a companion's name.
  const std::string header = TrimFixedString(aPath);
  // Slots past the format's companion count are emptied: with one companion, slots 2 and 3 become
  // "".
  for (int n = 1; n <= 3; ++n) companions_[n - 1] = n <= format_->companions ? CompanionPath(header, n) : "";
  return true;
}

bool clsResBase::OutputFile(const std::string& aPath) const {
  // The default failure is a path/file access error; it stands when a non-RunError exception is
  // caught.
  RunError failure(err::PathFileAccess);
  try {
    record_.Save(aPath);
    return true;
  } catch (const RunError& e) {
    failure = e;
  } catch (const std::exception&) {
    // Anything else the file system raises is an access failure.
  }
  // WriteFailureText::Number shows the error number as decimal text; otherwise its description is
  // shown.
  return Refuse(format_->writeFailure == WriteFailureText::Number ? std::to_string(failure.Number())
                                                                  : failure.Description());
}

std::string clsResBase::SourcePath() const { return TrimFixedString(sourcePath_); }

void clsResBase::SetSourcePath(const std::string& value) { sourcePath_ = value; }

// The first companion doubles as the temp file path.
std::string clsResBase::TempFilePath() const { return CompanionAt(1); }

std::string clsResBase::CompanionAt(int number) const {
  CheckIndex(number, 1, 3);
  return TrimFixedString(companions_[number - 1]);
}

void clsResBase::SetCompanionAt(int number, const std::string& path) {
  CheckIndex(number, 1, 3);
  companions_[number - 1] = TrimFixedString(path);
}

std::string clsResBase::TextAt(std::size_t offset, std::size_t width) const { return record_.Text(offset, width); }

void clsResBase::SetTextAt(std::size_t offset, std::size_t width, const std::string& value) {
  record_.SetText(offset, width, value);
}

// The text is cut at the first NUL, trailing spaces are dropped, then it is converted from ANSI;
// RawTextAt below keeps every byte.
std::string clsResBase::RightTrimmedTextAt(std::size_t offset, std::size_t width) const {
  return FromAnsi(RightTrim(CutAtNull(record_.RawBytes(offset, width))));
}

std::string clsResBase::RawTextAt(std::size_t offset, std::size_t width) const {
  return FromAnsi(record_.RawBytes(offset, width));
}


std::int16_t clsResBase::BiasedByteAt(std::size_t offset) const {
  return static_cast<std::int16_t>(record_.Byte(offset) - kBias);
}

void clsResBase::SetBiasedByteAt(std::size_t offset, std::int16_t value) {
  record_.SetByte(offset, CheckedByte(value + kBias));
}


std::int16_t clsResBase::Int16At(std::size_t offset) const { return record_.Int16(offset); }

void clsResBase::SetInt16At(std::size_t offset, std::int16_t value) { record_.SetInt16(offset, value); }

std::int32_t clsResBase::Int32At(std::size_t offset) const { return record_.Int32(offset); }

void clsResBase::SetInt32At(std::size_t offset, std::int32_t value) { record_.SetInt32(offset, value); }

// Each listed offset gets a stored 127, which reads back as 0.
void clsResBase::ZeroBiasedAt(std::initializer_list<std::size_t> offsets) {
  for (std::size_t at : offsets) SetBiasedByteAt(at, 0);
}

// The index is checked against first to first + count - 1. For example, start 405, stride 33,
// index 2, first 1 gives 405 + 33 = 438.
std::size_t clsResBase::EntryOffset(std::size_t start, std::size_t stride, std::int16_t index, std::int16_t first,
                                    std::int16_t count) {
  CheckIndex(index, first, first + count - 1);
  return start + static_cast<std::size_t>(index - first) * stride;
}

}  // namespace gv
