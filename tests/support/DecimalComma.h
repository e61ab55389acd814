#pragma once
// Numbers formatted with a decimal comma, as a German user's are, for as long
// as the object lives: LC_NUMERIC of de_DE. When the system has no such
// locale it is compiled once with localedef into the build tree and found
// there through LOCPATH. The previous locale and LOCPATH come back at the end.
#include <optional>
#include <string>

namespace gvtest {

class DecimalComma {
 public:
  DecimalComma();
  ~DecimalComma();
  DecimalComma(const DecimalComma&) = delete;
  DecimalComma& operator=(const DecimalComma&) = delete;

  // Empty when numbers now take a decimal comma; else why they could not.
  const std::string& Failure() const { return failure_; }

 private:
  std::string failure_;
  std::string previousNumeric_;
  std::optional<std::string> previousLocPath_;
};

}  // namespace gvtest
