#include "resources/clsResMovie.h"

namespace gv {
namespace {

constexpr std::size_t kOriginalExt = 6, kOriginalExtWidth = 3;

const ResourceFormat kFormat{10, 1, clsResMovie::MaxResourceSize(), &kStandardWording, WriteFailureText::Number};

}  // namespace

clsResMovie::clsResMovie() : clsResBase(kFormat) {}

// An extension never written reads as empty text, so no NUL reaches a path.
std::string clsResMovie::OriginalExt() const { return TextAt(kOriginalExt, kOriginalExtWidth); }
void clsResMovie::SetOriginalExt(const std::string& value) { SetTextAt(kOriginalExt, kOriginalExtWidth, value); }

}  // namespace gv
