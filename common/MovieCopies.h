#pragma once
// Movies play from their own files: FFmpeg's libraries know a movie by its
// content, whatever its name ends in. Earlier versions played a copy of the
// file named with the movie's recorded extension added, beside the file or
// in the temporary folder, and took a copy already there as it stood; one
// that a killed program left would stand in for every later version of the
// movie, so such copies are removed before the movie plays.
#include <string>
#include <vector>

namespace gv {

// The paths such a copy of the movie file `movie`, recorded with the
// extension `originalExt`, had: none when the name already ends in the
// extension, the extension is not plain letters and digits, or `movie` is
// no absolute path (which names no one place).
std::vector<std::string> MovieCopyNames(const std::string& movie, const std::string& originalExt);

// Removes each file of MovieCopyNames that exists; a folder of that name,
// or a file that cannot go, is passed over.
void RemoveMovieCopies(const std::string& movie, const std::string& originalExt);

}  // namespace gv
