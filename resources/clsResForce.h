#pragma once
// The built-in table of the 256 force types: the kind of effect of a class
// ability or a consumable item, by number. Fixed at construction; no file.
#include <array>
#include <cstdint>
#include <string>

namespace gv {

class clsResForce {
 public:
  clsResForce();

  // The entry has a name.
  bool Used(std::uint8_t number) const;
  // The entry's name without surrounding blanks; empty when unnamed.
  std::string OriginalTitle(std::uint8_t number) const;
  // The number whose name equals the trimmed title (exact, case-sensitive);
  // -1 when none does, and for a blank title.
  std::int16_t GetForceNumber(const std::string& aTitle) const;

 private:
  // Stores the name left-justified in 16 characters, cut or blank-padded.
  void SetOriginalTitle(std::uint8_t number, const std::string& name);

  std::array<std::string, 256> titles_;
};

}  // namespace gv
