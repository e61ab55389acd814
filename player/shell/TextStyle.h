#pragma once
// How the town and battle screens set a drawn text off from the picture
// under it. One definition for both: they are linked into one program.

namespace gv {

enum class TextStyle { Shadow, Outline };

}  // namespace gv
