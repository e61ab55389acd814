#pragma once
// The fuzz bodies of the record readers: the project tables and lists, whose
// objects show their record, and the resource kinds, whose record is seen
// through what they write.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "resources/clsResBase.h"
#include "support/EveryValue.h"

namespace gvfuzz {

inline std::string BytesOf(const gv::RecordBlock& block) {
  return std::string(block.Bytes().begin(), block.Bytes().end());
}

// A table or list object: InputFile, OutputFile and Record().
template <class T>
void FuzzTable(T& object, const std::uint8_t* data, std::size_t size, const std::string& fileName) {
  CheckReader(std::string(reinterpret_cast<const char*>(data), size), fileName,
              {[&] { return BytesOf(object.Record()); }, [&](const std::string& p) { return object.InputFile(p); },
               [&](const std::string& p) { return object.OutputFile(p); }, [&] { gvtest::ReadEveryValue(object); }});
}

// A resource kind: its header file read through InputFile.
template <class T>
void FuzzResource(const std::uint8_t* data, std::size_t size, const std::string& extension) {
  T object;
  const std::string scratch = PathOf("state." + extension);
  CheckReader(std::string(reinterpret_cast<const char*>(data), size), "fuzz." + extension,
              {[&] {
                 Require(object.OutputFile(scratch), "a resource could not be written");
                 return ReadFile(scratch);
               },
               [&](const std::string& p) { return object.InputFile(p); },
               [&](const std::string& p) { return object.OutputFile(p); }, [&] { gvtest::ReadEveryValue(object); }});
}

}  // namespace gvfuzz
