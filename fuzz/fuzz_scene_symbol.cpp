// The scene symbol reader over any bytes, under a title made of the input's
// first bytes: its working copy stays in the temporary folder.
#include <cstdlib>
#include <filesystem>

#include "designer/wizards/items/clsResSceneSymbol.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Working copies go to the fuzzer's own folder.
  setenv("TMPDIR", gvfuzz::Folder().c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  gv::clsResSceneSymbol symbol;
  // The sample's symbol held before, so a refusal has something to keep.
  gvfuzz::HoldSample("Projects/DawnBlade/battle.ssb", [&](const std::string& p) { return symbol.InputFile("held", p); });
  const std::string key = bytes.substr(0, 12);
  gvfuzz::CheckReader(bytes, "fuzz.ssb",
                      {[&] { return std::string(symbol.Bytes().begin(), symbol.Bytes().end()); },
                       [&](const std::string& p) { return symbol.InputFile(key, p); },
                       [&](const std::string& p) { return symbol.OutputFile(p); },
                       [&] {
                         const std::filesystem::path copy = symbol.TempFilePath();
                         gvfuzz::Require(copy.parent_path() == std::filesystem::path(gvfuzz::Folder()),
                                         "the working copy left the temporary folder: " + copy.string());
                         const std::string held(symbol.Bytes().begin(), symbol.Bytes().end());
                         gvfuzz::Require(gvfuzz::ReadFile(copy) == held, "the working copy is not the symbol");
                       }});
  return 0;
}
