// The settings file over any bytes: reading a value never changes the file,
// and a value written is read back while every value read before keeps its
// text.
#include <set>
#include <utility>

#include "fuzz/FuzzSupport.h"
#include "platform/SettingsStore.h"

namespace {

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// The sections and names the file seems to hold, as they stand in its lines,
// and the programs' own.
std::set<std::pair<std::string, std::string>> NamesIn(const std::string& text) {
  std::set<std::pair<std::string, std::string>> names = {{"Talvenmoor\\6271538400512", "screen"},
                                                         {"Talvenmoor\\6271538400512", "RegistPathSingle"},
                                                         {"Talvenmoor\\6271538400510", "ddlist"}};
  std::string section;
  std::size_t start = 0;
  while (start < text.size() && names.size() < 64) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
    } else if (const std::size_t eq = line.find('='); eq != std::string::npos) {
      names.emplace(section, line.substr(0, eq));
    }
    start = end + 1;
  }
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string path = gvfuzz::WriteFile("settings.ini", bytes);
  gv::SettingsStore store(path);
  const auto names = NamesIn(bytes);
  std::vector<std::optional<std::string>> before;
  for (const auto& [section, name] : names) before.push_back(store.Read(section, name));
  store.HasSection("Talvenmoor");
  gvfuzz::Require(gvfuzz::ReadFile(path) == bytes, "reading changed the settings file");

  const std::string section = "Talvenmoor\\fuzz", name = "value", value = "x=[y]\\z\n";
  if (!store.Write(section, name, value)) {
    gvfuzz::Require(gvfuzz::ReadFile(path) == bytes, "a failed write changed the settings file");
    return 0;
  }
  gvfuzz::Require(store.Read(section, name) == value, "a value written reads back otherwise");
  std::size_t i = 0;
  for (const auto& [s, n] : names) {
    const bool same = Lower(s) == Lower(section) || store.Read(s, n) == before[i];
    gvfuzz::Require(same, "a write changed the value of [" + s + "] " + n);
    ++i;
  }
  return 0;
}
