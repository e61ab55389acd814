#pragma once
// What every fuzz target shares: a private folder for the files a reader is
// given, the message boxes it shows, and the check of the readers' promise:
// a file is taken whole or refused with a message and the object as it was;
// a taken file, written back, gives the bytes it was read from.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/ScriptedDialogs.h"

namespace gvfuzz {

// A folder of this process's own (on /dev/shm when it exists), removed at exit.
const std::string& Folder();
// The path of `name` in the folder.
std::string PathOf(const std::string& name);
// Writes `bytes` as the file `name` of the folder; its path.
std::string WriteFile(const std::string& name, const std::string& bytes);
// The whole file; empty when it cannot be read.
std::string ReadFile(const std::string& path);
// A finding: names the broken promise and stops the run.
[[noreturn]] void Fail(const std::string& what);
inline void Require(bool ok, const std::string& what) {
  if (!ok) Fail(what);
}
// Two pictures of one size whose every pixel is the same.
template <class Picture>
bool SamePixels(const Picture& a, const Picture& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
  return true;
}

// The scripted message boxes every target installs, cleared for each input.
gv::ScriptedDialogs& Dialogs();

// The bytes of the sample's file `relative` of the laid-out program folder
// (the one the corpora are seeded from), read once; a missing file stops
// the run.
const std::string& SampleBytes(const std::string& relative);
// Gives `read` a copy of that sample file, which it must take without a
// message: the object then holds a real record, for a refusal to keep.
void HoldSample(const std::string& relative, const std::function<bool(const std::string&)>& read);

// One reader under test, told as what it does to one object.
struct ReaderCheck {
  std::function<std::string()> state;             // the object as bytes (its record)
  std::function<bool(const std::string&)> read;   // reads the file at the path
  std::function<bool(const std::string&)> write;  // writes the object to the path
  std::function<void()> use;                      // reads every value, tolerating RunErrors
  bool refusalShowsMessage = true;
  // The record a taken file must give, from the record before and the
  // file's bytes; unset, it is the file's first bytes.
  std::function<std::string(const std::string& before, const std::string& bytes)> expected = nullptr;
};

// Runs the reader over `bytes` and checks its promise. A taken file gives a
// record that is the input's first bytes (all of them when the record is
// as long); written back it gives those bytes again. A refused file leaves
// the object as it held it before: give it a sample's record first
// (HoldSample), so that a reader that starts over on refusal is caught.
void CheckReader(const std::string& bytes, const std::string& fileName, const ReaderCheck& check);

}  // namespace gvfuzz
