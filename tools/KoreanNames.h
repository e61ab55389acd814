#pragma once
// Invented names for the three random name lists: Korean personal names for
// men and for women, and nicknames for creatures of neither sex. Each list
// holds 100 different names of at most 16 bytes in the Korean code page,
// made by a fixed walk through syllable tables (the same every run).
#include <string>
#include <vector>

namespace gv::tools {

enum class NameSet { Male, Female, Other };
std::vector<std::string> GeneratedNames(NameSet set);

}  // namespace gv::tools
