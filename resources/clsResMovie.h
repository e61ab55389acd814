#pragma once
// A movie stage (.stm): the movie lies in the companion .r1; the record keeps
// the extension of the imported movie file so a player can give a copy of the
// companion the extension it needs.
#include <cstdint>
#include <string>

#include "resources/clsResBase.h"

namespace gv {

class clsResMovie : public clsResBase {
 public:
  clsResMovie();

  static constexpr std::int32_t MaxResourceSize() { return 20000000; }

  // Without the dot ("avi"); 3 characters.
  std::string OriginalExt() const;
  void SetOriginalExt(const std::string& value);
};

}  // namespace gv
