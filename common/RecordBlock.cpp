#include "common/RecordBlock.h"

#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "platform/Ansi.h"

namespace gv {

void RecordBlock::Check(std::size_t offset, std::size_t width) const {
  if (offset + width > bytes_.size() || offset + width < offset) RaiseSubscript();
}

std::int16_t RecordBlock::Int16(std::size_t offset) const {
  Check(offset, 2);
  return static_cast<std::int16_t>(bytes_[offset] | (bytes_[offset + 1] << 8));
}

void RecordBlock::SetInt16(std::size_t offset, std::int16_t value) {
  Check(offset, 2);
  auto v = static_cast<std::uint16_t>(value);
  bytes_[offset] = static_cast<std::uint8_t>(v);
  bytes_[offset + 1] = static_cast<std::uint8_t>(v >> 8);
}

std::int32_t RecordBlock::Int32(std::size_t offset) const {
  Check(offset, 4);
  std::uint32_t v = bytes_[offset] | (bytes_[offset + 1] << 8) | (bytes_[offset + 2] << 16) |
                    (static_cast<std::uint32_t>(bytes_[offset + 3]) << 24);
  return static_cast<std::int32_t>(v);
}

void RecordBlock::SetInt32(std::size_t offset, std::int32_t value) {
  Check(offset, 4);
  auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes_[offset + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::string RecordBlock::Text(std::size_t offset, std::size_t width) const {
  return FromAnsi(TrimFixedString(RawBytes(offset, width)));
}

void RecordBlock::SetText(std::size_t offset, std::size_t width, const std::string& utf8) {
  Check(offset, width);
  SetRawBytes(offset, ToAnsiFixed(utf8, width));
}

std::string RecordBlock::RawBytes(std::size_t offset, std::size_t width) const {
  Check(offset, width);
  return std::string(reinterpret_cast<const char*>(bytes_.data() + offset), width);
}

void RecordBlock::SetRawBytes(std::size_t offset, const std::string& bytes) {
  Check(offset, bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes_[offset + i] = static_cast<std::uint8_t>(bytes[i]);
}

void RecordBlock::Fill(std::size_t offset, std::size_t width, std::uint8_t value) {
  Check(offset, width);
  for (std::size_t i = 0; i < width; ++i) bytes_[offset + i] = value;
}

void RecordBlock::Load(const std::string& path) {
  // The bytes are read beside the block and swapped in, so a failed read
  // leaves it as it was. The largest buffer a block gave up is kept for the
  // next read of its size: a large record (the story holds 1.1 MB) is then
  // read without a fresh allocation to clear and fault in.
  thread_local std::vector<std::uint8_t> spare;
  const bool ready = spare.size() == bytes_.size();
  std::vector<std::uint8_t> fresh;
  if (!ready) fresh.resize(bytes_.size());
  std::vector<std::uint8_t>& into = ready ? spare : fresh;
  // Bytes after the record (a file from elsewhere may carry some) are left unread.
  ReadFileStart(path, into.data(), into.size());
  bytes_.swap(into);
  if (!ready && fresh.size() > spare.size()) spare.swap(fresh);
}

void RecordBlock::Save(const std::string& path) const { WriteFileAtomic(path, bytes_); }

}  // namespace gv
