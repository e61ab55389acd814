#pragma once
// The fuzz bodies of the record readers: the project tables and lists, whose
// objects show their record, and the resource kinds, whose record is read
// byte by byte. Each object holds a
// sample's record before it is given the input.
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

// The check of an object that shows its record: a table, a list or a
// resource kind (whose header file InputFile reads).
template <class T>
ReaderCheck RecordCheck(T& object) {
  T* o = &object;
  return {[o] { return BytesOf(o->Record()); }, [o](const std::string& p) { return o->InputFile(p); },
          [o](const std::string& p) { return o->OutputFile(p); }, [o] { gvtest::ReadEveryValue(*o); }};
}

// A resource kind whose record is read byte by byte, not through the writer
// the check puts to the test.
template <class T>
class RecordOf : public T {
 public:
  gv::RecordBlock Record() const {
    gv::RecordBlock record(Size());
    for (std::size_t i = 0; i < record.Size(); ++i) record.SetByte(i, this->CodeByteAt(i));
    return record;
  }

 private:
  // The kind's record length: what a fresh object writes.
  static std::size_t Size() {
    static const std::size_t size = [] {
      const std::string path = PathOf("fresh");
      Require(T().OutputFile(path), "a fresh resource could not be written");
      return ReadFile(path).size();
    }();
    return size;
  }
};

// `object`, holding the program folder's file `sample`, given the input as
// the file `fileName`.
template <class T>
void FuzzRecord(T& object, const std::uint8_t* data, std::size_t size, const std::string& fileName,
                const std::string& sample) {
  const ReaderCheck check = RecordCheck(object);
  HoldSample(sample, check.read);
  CheckReader(std::string(reinterpret_cast<const char*>(data), size), fileName, check);
}

// A resource kind, holding the sample scenario's resource `sample`, given
// the input as a file of its extension.
template <class T>
void FuzzResource(const std::uint8_t* data, std::size_t size, const std::string& sample) {
  RecordOf<T> object;
  FuzzRecord(object, data, size, "fuzz" + sample.substr(sample.rfind('.')), "Scenarios/DawnBlade/" + sample);
}

}  // namespace gvfuzz
