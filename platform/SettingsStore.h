#pragma once
// The settings file the four programs share, standing in for the registry:
// an INI file whose sections are key paths ("Talvenmoor\6271538400512") and
// whose values are text. A key's sub keys are the sections whose names extend
// its path with "\". Section and value names match without regard to ASCII
// letter case, as registry names do.
//
// Every change re-reads the file under an exclusive lock and replaces it
// atomically, so programs writing different values at the same time keep
// each other's values; the last writer of one value wins. Reads take no lock:
// they see the file before or after a change, never half of one.
#include <optional>
#include <string>

namespace gv {

class SettingsStore {
 public:
  explicit SettingsStore(std::string path) : path_(std::move(path)) {}

  // The file named by GV_REGISTRY_FILE, else settings.ini in the Talvenmoor
  // folder of the user's XDG config folder.
  static std::string DefaultPath();

  const std::string& Path() const { return path_; }

  // The value, or nothing when the file, the section or the value is missing
  // or the file cannot be read.
  std::optional<std::string> Read(const std::string& section, const std::string& name) const;
  bool HasSection(const std::string& section) const;

  // Stores the value, creating the file, its folder and the section as needed.
  // False when the file could not be read or written; it is then unchanged.
  bool Write(const std::string& section, const std::string& name, const std::string& value);

  // Removes the section and its sub-sections. True when something was removed;
  // the file is never created by it.
  bool DeleteSection(const std::string& section);

 private:
  std::string path_;
};

}  // namespace gv
