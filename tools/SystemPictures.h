#pragma once
// The fixed set of a project's system pictures: file name, exact size and
// largest file size of each, and the drawing that makes it. Every picture is
// written as an 8-bit bitmap on the shared palette, pixels at offset 1,078.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Surface8.h"

namespace gv::tools {

struct SystemPicture {
  const char* file;
  int width;
  int height;
  std::int32_t maxBytes;
};

// The 50 pictures in the order a new project receives them.
const std::vector<SystemPicture>& SystemPictureTable();
// The entry of `file`; nullptr for a name outside the set.
const SystemPicture* FindSystemPicture(const std::string& file);
// The picture `file` drawn and put on the shared palette.
Surface8 MakeSystemPicture(const std::string& file);
// The system pictures the sample scenario has of its own (its package and
// title, which carry its name; the default set's carry none), and each drawn.
std::vector<std::string> SamplePictureFiles();
Surface8 MakeSamplePicture(const std::string& file);

// The file bytes of an 8-bit picture: full colour table, pixels at 1,078.
std::vector<std::uint8_t> PictureFileBytes(const Surface8& picture);
// Writes the picture; raises std::runtime_error when it breaks `maxBytes`
// (0: no limit) and passes on a failed write.
void WritePicture(const std::string& path, const Surface8& picture, std::int32_t maxBytes = 0);
// Writes all 50 into `folder`; a picture off its size raises std::runtime_error.
void WriteSystemPictures(const std::string& folder);

}  // namespace gv::tools
