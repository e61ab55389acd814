// The picture box's loader over any bytes, every format the window system
// reads: a file it refuses leaves the box's picture as it was.
#include <QApplication>
#include <cstdlib>

#include "common/ui/PictureBox.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = gvfuzz::WriteFile("fuzz.rg", std::string(reinterpret_cast<const char*>(data), size));
  gv::PictureBox box;
  box.resize(24, 16);
  gv::TrueColorImage held(5, 3);
  held.SetPixel(1, 1, 0x123456);
  box.SetPicture(held);
  box.Cls();
  const gv::TrueColorImage before = box.Image();
  // Read quietly: saying a refusal is no part of reading, and the holder's
  // memory of the files it has said would grow with every input.
  constexpr auto quiet = gv::PictureBox::Refusal::Quiet;
  if (!box.LoadPicture(path, quiet)) {
    box.Cls();
    gvfuzz::Require(gvfuzz::SamePixels(box.Image(), before), "a refused picture changed the box");
    return 0;
  }
  box.Cls();
  gv::TrueColorImage read;
  gvfuzz::Require(gv::PictureBox::ReadPicture(path, read, quiet), "a picture read once is refused the second time");
  gvfuzz::Require(read.Width() > 0 && read.Height() > 0, "a picture taken has no pixels");
  return 0;
}
