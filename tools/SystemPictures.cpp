/*
 * Builds a project's fixed system pictures and writes them as 8-bit bitmap files. Drawings maps
 * each file name to a function returning a QImage and the dither mode it is quantized with;
 * SampleDrawings replaces two of those names for the sample scenario. Drawn joins the two data
 * sources: it needs the name both in SystemPictureTable, for the exact size, and in the given map,
 * for the drawing. It then quantizes the picture and rejects any size mismatch. WritePicture
 * encodes the picture, checks it against a byte limit and only then writes it; WriteSystemPictures
 * repeats this for every table entry in table order.
 */
#include "tools/SystemPictures.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "common/FileIO.h"
#include "platform/Bmp8.h"
#include "tools/CommandArt.h"
#include "tools/FieldArt.h"
#include "tools/SampleArt.h"
#include "tools/ScreenArt.h"
#include "tools/SharedPalette.h"
#include "tools/SymbolSheet.h"
#include "tools/WindowArt.h"

namespace gv::tools {
namespace {

// Entries that give only a drawer quantize with Dither::None; those with gradients or panels here
// ask for Dither::Ordered.
struct Drawing {
  std::function<QImage()> draw;
  Dither dither = Dither::None;
};

const std::map<std::string, Drawing>& Drawings() {
  // Built once on the first call and kept for the program's life. Lambdas wrap drawers that need
  // an argument. Being keyed by name, the map's order has no effect; write order comes from
  // SystemPictureTable.
  static const std::map<std::string, Drawing> drawings = {
      // A new project's package and title name no scenario and show nothing
      // of the sample's story; the sample gets its own (SamplePictureFiles).
      {"gorvpk.rg", {DrawNeutralPackage, Dither::Ordered}},
      {"gorvend.rg", {DrawEndingPicture, Dither::Ordered}},
      {"gorvdt.rg", {DrawTownSubWindow, Dither::Ordered}},
      {"gorvat.rg", {DrawSortieBackground, Dither::Ordered}},
      {"gorvfk1.rg", {[] { return DrawMessageFrame(MessageFrame::Top); }, Dither::Ordered}},
      {"gorvfk2.rg", {[] { return DrawMessageFrame(MessageFrame::Bottom); }, Dither::Ordered}},
      {"gorvfk3.rg", {[] { return DrawMessageFrame(MessageFrame::Middle); }, Dither::Ordered}},
      {"gorvpc1.rg", {[] { return DrawPartyWindow(true); }, Dither::Ordered}},
      {"gorvpc2.rg", {[] { return DrawPartyWindow(false); }, Dither::Ordered}},
      {"gorvtit.rg", {DrawNeutralTitleScreen, Dither::Ordered}},
      {"gorvload.rg", {DrawLoadingScreen, Dither::Ordered}},
      {"gorvover.rg", {DrawGameOverScreen, Dither::Ordered}},
      {"gorvcgls.rg", {[] { return DrawResultOverlay(true); }}},
      {"advwdw00.rg", {DrawTownMainWindow, Dither::Ordered}},
      {"advactun.rg", {DrawLargeCursor}},
      {"advact24.rg", {DrawSmallCursor}},
      {"advcmdcl.rg", {[] { return DrawCommandIcon(CommandIcon::Close); }}},
      {"advcmdnx.rg", {[] { return DrawCommandIcon(CommandIcon::Forward); }}},
      {"advcmdbk.rg", {[] { return DrawCommandIcon(CommandIcon::Back); }}},
      {"advwdw10.rg", {DrawTownListWindow, Dither::Ordered}},
      {"advcmdjb.rg", {[] { return DrawCommandIcon(CommandIcon::ClassChange); }}},
      {"advsmbls.rg", {DrawSymbolSheet}},
      {"blk064064.rg", {DrawBlockSheet}},
      {"bsffin.rg", {[] { return DrawCommandIcon(CommandIcon::Done); }}},
      {"bsfbrk.rg", {DrawFloorTiles}},
      {"bsflist.rg", {DrawUnitPanel, Dither::Ordered}},
      {"bslight.rg", {DrawCursorMark}},
      {"bsselect.rg", {DrawCentreSpotFrames}},
      {"bsmove.rg", {[] { return DrawRangeMark(QColor(60, 120, 240)); }}},
      {"bsattack.rg", {[] { return DrawRangeMark(QColor(230, 50, 50)); }}},
      {"bsenable.rg", {[] { return DrawRangeMark(QColor(240, 190, 40)); }}},
      {"bsshadow.rg", {DrawUnitShadow}},
      {"bsinfowd.rg", {DrawInfoBar, Dither::Ordered}},
      {"bsmesgwd.rg", {DrawBanner, Dither::Ordered}},
      {"bssubptr.rg", {DrawSubPointer}},
      {"bsstop.rg", {DrawStopMark}},
      {"bsnum.rg", {DrawDigitStrip}},
      {"bscmd20.rg", {DrawRowIcon}},
      {"bsacmd20.rg", {DrawRowMarker}},
      {"bsselpos.rg", {DrawChosenCellFrames}},
      {"bspois.rg", {[] { return DrawStatusMark(0); }}},
      {"bsslp.rg", {[] { return DrawStatusMark(1); }}},
      {"bsstone.rg", {[] { return DrawStatusMark(2); }}},
      {"bsconf.rg", {[] { return DrawStatusMark(3); }}},
      {"gorvlose.rg", {[] { return DrawResultOverlay(false); }}},
      {"advdtbox.rg", {DrawSlotPlate, Dither::Ordered}},
      {"advcmdup.rg", {[] { return DrawCommandIcon(CommandIcon::Up); }}},
      {"advcmddw.rg", {[] { return DrawCommandIcon(CommandIcon::Down); }}},
      {"bsbase1.rg", {[] { return DrawBaseFlag(true); }}},
      {"bsbase2.rg", {[] { return DrawBaseFlag(false); }}},
  };
  return drawings;
}

// The sample scenario's own pictures: its name over its dawn landscape.
const std::map<std::string, Drawing>& SampleDrawings() {
  static const std::map<std::string, Drawing> drawings = {
      {"gorvpk.rg", {[] { return DrawPackage(SampleScenarioTitle()); }, Dither::Ordered}},
      {"gorvtit.rg",
       {[] { return DrawTitleScreen(SampleScenarioTitle(), SampleScenarioSubtitle()); }, Dither::Ordered}},
  };
  return drawings;
}

// The picture `file` as `drawings` draw it, put on the shared palette and
// held to its table size.
Surface8 Drawn(const std::string& file, const std::map<std::string, Drawing>& drawings) {
  // Both lookups must succeed. A name in the table without a drawing, or a drawing whose name is
  // absent from the table, fails with the same error.
  const SystemPicture* entry = FindSystemPicture(file);
  auto it = drawings.find(file);
  if (!entry || it == drawings.end()) throw std::runtime_error("no drawing of the system picture " + file);
  Surface8 picture = Quantize(it->second.draw(), it->second.dither);
  // A wrong size is rejected rather than scaled or cropped. For example, a 190 x 120 drawing for
  // advsmbls.rg would throw "advsmbls.rg is drawn 190 x 120, not 192 x 120".
  if (picture.Width() != entry->width || picture.Height() != entry->height)
    throw std::runtime_error(file + " is drawn " + std::to_string(picture.Width()) + " x " +
                             std::to_string(picture.Height()) + ", not " + std::to_string(entry->width) + " x " +
                             std::to_string(entry->height));
  return picture;
}

}  // namespace

const std::vector<SystemPicture>& SystemPictureTable() {
  // The block sheet is laid out as a stage's side-tile sheet and kept within
  // that sheet's limit; the party windows within the party page's limit.
  static const std::vector<SystemPicture> table = {
      {"gorvpk.rg", 240, 180, 200000},    {"gorvend.rg", 480, 5760, 3000000}, {"gorvdt.rg", 256, 120, 65535},
      {"gorvat.rg", 1440, 360, 600000},   {"gorvfk1.rg", 288, 96, 30000},     {"gorvfk2.rg", 288, 96, 30000},
      {"gorvfk3.rg", 288, 96, 30000},     {"gorvpc1.rg", 360, 104, 65536},    {"gorvpc2.rg", 360, 104, 65536},
      {"gorvtit.rg", 480, 360, 200000},   {"gorvload.rg", 480, 360, 200000},  {"gorvover.rg", 480, 360, 200000},
      {"gorvcgls.rg", 480, 256, 200000},  {"advwdw00.rg", 256, 144, 65535},   {"advactun.rg", 320, 80, 32000},
      {"advact24.rg", 96, 24, 10000},     {"advcmdcl.rg", 96, 24, 10000},     {"advcmdnx.rg", 96, 24, 10000},
      {"advcmdbk.rg", 96, 24, 10000},     {"advwdw10.rg", 384, 360, 150000},  {"advcmdjb.rg", 96, 24, 10000},
      {"advsmbls.rg", 192, 120, 32000},   {"blk064064.rg", 320, 1024, 821000}, {"bsffin.rg", 96, 24, 10000},
      {"bsfbrk.rg", 480, 80, 65536},      {"bsflist.rg", 360, 104, 65536},    {"bslight.rg", 64, 32, 10000},
      {"bsselect.rg", 256, 32, 10000},    {"bsmove.rg", 64, 32, 10000},       {"bsattack.rg", 64, 32, 10000},
      {"bsenable.rg", 64, 32, 10000},     {"bsshadow.rg", 64, 32, 4096},      {"bsinfowd.rg", 480, 104, 65536},
      {"bsmesgwd.rg", 400, 32, 16000},    {"bssubptr.rg", 64, 32, 4096},      {"bsstop.rg", 64, 32, 4096},
      {"bsnum.rg", 160, 16, 4096},        {"bscmd20.rg", 80, 20, 10000},      {"bsacmd20.rg", 80, 20, 10000},
      {"bsselpos.rg", 256, 32, 10000},    {"bspois.rg", 24, 24, 4096},        {"bsslp.rg", 24, 24, 4096},
      {"bsstone.rg", 24, 24, 4096},       {"bsconf.rg", 24, 24, 4096},        {"gorvlose.rg", 480, 256, 200000},
      {"advdtbox.rg", 280, 80, 30000},    {"advcmdup.rg", 96, 24, 10000},     {"advcmddw.rg", 96, 24, 10000},
      {"bsbase1.rg", 64, 64, 10000},      {"bsbase2.rg", 64, 64, 10000},
  };
  return table;
}

const SystemPicture* FindSystemPicture(const std::string& file) {
  // Linear search by name. The returned pointer points into the static table, so it stays valid
  // for the rest of the run.
  for (const SystemPicture& s : SystemPictureTable())
    if (file == s.file) return &s;
  return nullptr;
}

// Uses the default map, so the package and title here are the neutral ones, not the sample's.
Surface8 MakeSystemPicture(const std::string& file) { return Drawn(file, Drawings()); }

std::vector<std::string> SamplePictureFiles() {
  std::vector<std::string> files;
  // Comes back in the map's key order, so "gorvpk.rg" comes before "gorvtit.rg".
  for (const auto& [file, drawing] : SampleDrawings()) files.push_back(file);
  return files;
}

Surface8 MakeSamplePicture(const std::string& file) { return Drawn(file, SampleDrawings()); }

std::vector<std::uint8_t> PictureFileBytes(const Surface8& picture) {
  BmpHeaders base;
  // Asks for all 256 colour-table entries, which gives the fixed 1,078-byte pixel offset; the
  // other header fields keep BmpHeaders' defaults.
  base.clrUsed = 256;
  return EncodeBmp8(picture, base);
}

void WritePicture(const std::string& path, const Surface8& picture, std::int32_t maxBytes) {
  std::vector<std::uint8_t> bytes = PictureFileBytes(picture);
  // Zero or a negative limit skips the check, and the cast runs only after maxBytes is known to be
  // positive. The check comes before the write, so a file over its limit is never written.
  if (maxBytes > 0 && bytes.size() > static_cast<std::size_t>(maxBytes))
    throw std::runtime_error(path + " would be " + std::to_string(bytes.size()) + " bytes, over its limit of " +
                             std::to_string(maxBytes));
  WriteFileAtomic(path, bytes);
}

void WriteSystemPictures(const std::string& folder) {
  // Stops at the first picture that throws, so the pictures before it in the table stay written.
  for (const SystemPicture& entry : SystemPictureTable())
    WritePicture(folder + "/" + entry.file, MakeSystemPicture(entry.file), entry.maxBytes);
}

}  // namespace gv::tools
