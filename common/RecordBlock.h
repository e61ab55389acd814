#pragma once
// One record of a record file as a block of bytes, with explicit
// little-endian access at byte offsets (counted from 0). Text fields are
// stored in the ANSI code page and converted in the accessors. Reserved bytes
// are never touched, so a record read from a file writes back as it was.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/RunError.h"

namespace gv {

class RecordBlock {
 public:
  explicit RecordBlock(std::size_t size) : bytes_(size, 0) {}
  explicit RecordBlock(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  std::size_t Size() const { return bytes_.size(); }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::vector<std::uint8_t>& Bytes() { return bytes_; }

  // Raise 9 outside the record.
  std::uint8_t Byte(std::size_t offset) const {
    if (offset >= bytes_.size()) RaiseSubscript();
    return bytes_[offset];
  }
  void SetByte(std::size_t offset, std::uint8_t value) {
    if (offset >= bytes_.size()) RaiseSubscript();
    bytes_[offset] = value;
  }
  std::int16_t Int16(std::size_t offset) const;
  void SetInt16(std::size_t offset, std::int16_t value);
  std::int32_t Int32(std::size_t offset) const;
  void SetInt32(std::size_t offset, std::int32_t value);

  // The field's text, trimmed (cut at the first NUL, blanks removed), in UTF-8.
  std::string Text(std::size_t offset, std::size_t width) const;
  // Stores the text left-justified, blank-padded, cut to the field's bytes
  // without splitting a two-byte character.
  void SetText(std::size_t offset, std::size_t width, const std::string& utf8);
  // The field's bytes as stored.
  std::string RawBytes(std::size_t offset, std::size_t width) const;
  void SetRawBytes(std::size_t offset, const std::string& bytes);
  // Sets every byte of the range to `value`.
  void Fill(std::size_t offset, std::size_t width, std::uint8_t value);

  // Reads the whole record from the first Size() bytes of the file (found
  // without regard to case); bytes after them are left unread. A missing,
  // short or unreadable file raises RunError (53, 62, 75) and leaves the
  // block unchanged.
  void Load(const std::string& path);
  // Writes the whole record atomically; raises RunError on failure.
  void Save(const std::string& path) const;

 private:
  void Check(std::size_t offset, std::size_t width) const;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace gv
