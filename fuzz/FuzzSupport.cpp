/*
 * Gives the fuzz targets shared support: a per-process scratch folder (under /dev/shm when that
 * exists) that is removed at exit, plain file writing and reading, and Fail, which prints and
 * aborts. It also provides one process-wide ScriptedDialogs recorder and a cache of sample files
 * read from GV_FUZZ_PROGRAM_FOLDER. CheckReader puts one input through a reader and enforces the
 * rules for taken and refused files. A taken file must show no message and must yield the expected
 * record, or a prefix of the bytes. A refused file must leave the state alone. Neither kind may
 * change the input, and a taken record must write back to the same bytes.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace gvfuzz {
namespace fs = std::filesystem;

// The process id in the name keeps parallel fuzzing processes apart. A failed create_directories
// is not reported here; the next WriteFile then fails its stream check and calls Fail.
const std::string& Folder() {
  // Never destroyed: the exit handler that removes the folder still reads it.
  static const std::string* folder = new std::string([] {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path dir = base / ("gvfuzz-" + std::to_string(::getpid()));
    fs::create_directories(dir, ec);
    // The handler calls Folder() again. By then the static is fully built, so it gets the same
    // path and does not start a second initialization.
    std::atexit([] {
      std::error_code e;
      fs::remove_all(Folder(), e);
    });
    return dir.string();
  }());
  return *folder;
}

std::string PathOf(const std::string& name) { return Folder() + "/" + name; }

std::string WriteFile(const std::string& name, const std::string& bytes) {
  const std::string path = PathOf(name);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) Fail("cannot write the input file " + path);
  return path;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing or unreadable file gives the same empty string as an empty file, so SampleBytes
  // treats an empty sample as absent.
  if (!in) return {};
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void Fail(const std::string& what) {
  std::fprintf(stderr, "\n*** broken promise: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

gv::ScriptedDialogs& Dialogs() {
  static auto* dialogs = new gv::ScriptedDialogs();
  return *dialogs;
}

// Each sample is read from disk once per process. Later calls return the cached bytes by
// reference.
const std::string& SampleBytes(const std::string& relative) {
  // Never destroyed, like the folder: the targets run until the process ends.
  static auto* samples = new std::map<std::string, std::string>();
  auto found = samples->find(relative);
  if (found == samples->end()) {
    const std::string path = std::string(GV_FUZZ_PROGRAM_FOLDER) + "/" + relative;
    const std::string bytes = ReadFile(path);
    Require(!bytes.empty(), "no sample file " + path + ": lay out the program folder first");
    found = samples->emplace(relative, bytes).first;
  }
  return found->second;
}

// Copies the sample into the scratch folder under a "held-" name, then requires the reader to
// accept it without any message. The dialog recorder is cleared on both sides, so the caller
// starts with no leftover messages.
void HoldSample(const std::string& relative, const std::function<bool(const std::string&)>& read) {
  Dialogs().Clear();
  const std::string path = WriteFile("held-" + fs::path(relative).filename().string(), SampleBytes(relative));
  Require(read(path) && Dialogs().Messages().empty(), "the sample " + relative + " was not taken");
  Dialogs().Clear();
}

void CheckReader(const std::string& bytes, const std::string& fileName, const ReaderCheck& check) {
  Dialogs().Clear();
  const std::string path = WriteFile(fileName, bytes);
  const std::string before = check.state();
  const bool taken = check.read(path);
  const std::string after = check.state();
  // Without an expected function, the record taken must be a prefix of the input. For example, an
  // 8-byte record read from a 10-byte file passes only if it matches the file's first 8 bytes.
  if (taken) {
    Require(Dialogs().Messages().empty(),
            "a taken file showed a message: " + (Dialogs().Messages().empty() ? "" : Dialogs().Messages().front()));
    if (check.expected)
      Require(after == check.expected(before, bytes), "the record taken is not what the file holds");
    else
      Require(bytes.size() >= after.size() && bytes.compare(0, after.size(), after) == 0,
              "the record taken is not the file's bytes");
  } else {
    if (check.refusalShowsMessage) Require(!Dialogs().Messages().empty(), "a refused file showed no message");
    Require(after == before, "a refused file changed the object");
  }
  Require(ReadFile(path) == bytes, "reading changed the file");
  // The write-back goes to a separate "written-" file, so the input file checked just above stays
  // untouched.
  if (taken) {
    const std::string copy = PathOf("written-" + fileName);
    Require(check.write(copy), "a taken file could not be written back");
    Require(ReadFile(copy) == after, "a taken file written back gives other bytes");
  }
  // use() runs for taken and refused inputs alike, after all the checks.
  check.use();
}

}  // namespace gvfuzz
