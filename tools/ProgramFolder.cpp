#include "tools/ProgramFolder.h"

#include <filesystem>

#include "common/FileIO.h"
#include "tools/FigureArt.h"
#include "tools/SampleArt.h"
#include "tools/SharedPalette.h"
#include "tools/SoundFiles.h"
#include "tools/SystemPictures.h"

namespace gv::tools {
namespace {

// Class pictures are kept within the class file's source limit, portraits
// within the unit's, scene symbols within theirs.
constexpr std::int32_t kClassPictureLimit = 260000;
constexpr std::int32_t kUnitPictureLimit = 8192;
constexpr std::int32_t kSceneSymbolLimit = 10000;

std::string Join(const std::string& folder, const std::string& name) { return folder + "/" + name; }

}  // namespace

void WriteSystemFiles(const std::string& systemFolder) {
  std::filesystem::create_directories(systemFolder);
  WriteFileAtomic(Join(systemFolder, "gorvegop.rs"), TitleMusic());
  WriteFileAtomic(Join(systemFolder, "gorvegck.rs"), AcceptSound());
  WriteFileAtomic(Join(systemFolder, "gorveger.rs"), RefuseSound());
  WritePicture(Join(systemFolder, "unitp.rg"), Quantize(DrawUnitMarks(true)));
  WritePicture(Join(systemFolder, "unite.rg"), Quantize(DrawUnitMarks(false)));
}

void WriteDefaultPictures(const std::string& defaultSetFolder) {
  std::filesystem::create_directories(defaultSetFolder);
  WriteSystemPictures(defaultSetFolder);
}

void WriteSampleArt(const std::string& defaultSetFolder) {
  std::filesystem::create_directories(defaultSetFolder);
  for (const SampleFigure& c : SampleClasses())
    WritePicture(Join(defaultSetFolder, c.title + ".job.r1"), Quantize(DrawClassSheet(c.look)), kClassPictureLimit);
  for (const SampleFigure& u : SampleUnits())
    WritePicture(Join(defaultSetFolder, u.title + ".unt.r1"), Quantize(DrawPortrait(u.look)), kUnitPictureLimit);
  for (const SceneSymbol& s : SampleSceneSymbols())
    WritePicture(Join(defaultSetFolder, s.title + ".ssb"), Quantize(DrawSceneSymbol(s.kind)), kSceneSymbolLimit);
}

void MakeProgramFolder(const std::string& binFolder) {
  WriteSystemFiles(Join(binFolder, kSystemFolder));
  WriteDefaultPictures(Join(binFolder, kDefaultSetFolder));
  WriteSampleArt(Join(binFolder, kDefaultSetFolder));
}

}  // namespace gv::tools
