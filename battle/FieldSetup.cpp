#include "battle/FieldSetup.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "common/Functions.h"
#include "common/RunError.h"
#include "common/clsBitmap.h"
#include "platform/AppInfo.h"
#include "platform/DialogService.h"
#include "resources/clsProjectGorvPlayer.h"

namespace gv {
namespace {

constexpr std::int32_t kBrickWidth = 64, kBrickHeight = 32, kStatusSide = 24, kBaseSide = 64, kDigitSide = 16;
constexpr std::int32_t kSideWidth = 64, kSideHeight = 128, kSidesPerRow = 5, kSpriteSide = 64;
constexpr std::int16_t kSpriteSlots = 6;

// A sheet read into the bitmap cutter; nothing, after the cutter's message
// where it gives one, when the file is missing or not one it reads.
std::unique_ptr<clsBitmap> ReadSheet(const std::string& path) {
  auto sheet = std::make_unique<clsBitmap>();
  sheet->SetBitmapFilePath(path);
  if (!sheet->InputBitmapFromFile(false)) return nullptr;
  return sheet;
}

struct FrameCut {
  std::int16_t frame;
  std::int32_t left, top;
};

// Cuts w x h frames out of the sheet with the bitmap cutter. A frame that
// does not lie wholly on the sheet stays empty, and a sheet too small for its
// frames is reported once.
void CutFrames(const std::string& path, clsBitmap& sheet, CWinG2Multi& set, const std::vector<FrameCut>& cuts,
               std::int32_t w, std::int32_t h) {
  const std::int32_t sheetW = sheet.BitmapWidth(), sheetH = sheet.BitmapHeight();
  std::int32_t needW = 0, needH = 0;
  for (const FrameCut& c : cuts) {
    needW = std::max(needW, c.left + w);
    needH = std::max(needH, c.top + h);
    std::int32_t width = w;
    if (!sheet.BitTrim(c.left, c.top, width, h)) continue;
    Surface8 cut;
    if (sheet.OutputTrimBitmapToSurface(cut)) set.MakeWinGBitFx(c.frame, cut, w, h);
  }
  if (needW > sheetW || needH > sheetH)
    MsgBox("\"" + path + "\"" + "의 크기 " + std::to_string(sheetW) + "×" + std::to_string(sheetH) + "가 필요한 크기 " +
               std::to_string(needW) + "×" + std::to_string(needH) + "보다 작습니다.",
           mb::Critical);
}

// Frames 0 to vFrames of `path`, side by side from the left.
void CutStrip(FieldPictures& pictures, FieldSet which, std::uint8_t vFrames, const std::string& path, std::int32_t w,
              std::int32_t h) {
  CWinG2Multi& set = pictures.Renew(which, vFrames);
  auto sheet = ReadSheet(path);
  if (!sheet) return;
  std::vector<FrameCut> cuts;
  for (std::int16_t g = 0; g <= vFrames; ++g) cuts.push_back({g, g * w, 0});
  CutFrames(path, *sheet, set, cuts, w, h);
}

// One whole file per frame.
void LoadFiles(FieldPictures& pictures, FieldSet which, std::initializer_list<const std::string*> paths,
               std::uint8_t vFrames, std::int32_t w, std::int32_t h) {
  CWinG2Multi& set = pictures.Renew(which, vFrames);
  std::int16_t frame = 0;
  for (const std::string* path : paths) set.MakeWinGBitFx(frame++, *path, w, h);
}

// Which frames of a unit's sheet are taken.
enum class SpriteColumns {
  Resting,  // the editor's marks: columns 0 to 2
  Play,     // all but the knocked-out pose of rows 1 to 3, which no sheet carries
};

bool TakesFrame(SpriteColumns columns, std::int16_t j) {
  if (columns == SpriteColumns::Resting) return j % kSpriteColumns <= 2;
  return j != 11 && j != 17 && j != 23;
}

// The unit sheet into the 24 frames of formation slot `slot`.
void CutSprites(const std::string& path, clsBitmap& sheet, CWinG2Multi& set, std::int16_t slot,
                SpriteColumns columns) {
  std::vector<FrameCut> cuts;
  for (std::int16_t j = 0; j < kSpriteFrames; ++j)
    if (TakesFrame(columns, j))
      cuts.push_back({static_cast<std::int16_t>((slot - 1) * kSpriteFrames + j), (j % kSpriteColumns) * kSpriteSide,
                      (j / kSpriteColumns) * kSpriteSide});
  CutFrames(path, sheet, set, cuts, kSpriteSide, kSpriteSide);
}

// A unit's sheet into slot `slot`; a sheet that cannot be read leaves the slot empty.
void LoadSprites(const std::string& path, CWinG2Multi& set, std::int16_t slot) {
  if (auto sheet = ReadSheet(path)) CutSprites(path, *sheet, set, slot, SpriteColumns::Play);
}

BattleFieldHost& Needed(BattleFieldHost* host) {
  if (!host) throw RunError(err::ObjectNotSet);
  return *host;
}

}  // namespace

std::unique_ptr<FieldPictures> MakeFieldPictures(bool aIsDesign, const std::string& aFolder, BattleFieldHost* host,
                                                 const FieldProgress& progress) {
  const std::string palettePath = FolderWithSeparator(aFolder) + "blk064064.rg";
  if (!FileExists(palettePath)) {
    MsgBox(palettePath + "는 없습니다.", mb::OkOnly, "필드 초기화");
    return nullptr;
  }
  auto backBuffer = std::make_unique<CWinG>();
  if (!backBuffer->MakeWinGBitFx(palettePath, kFieldWidth, kFieldHeight)) return nullptr;
  auto pictures = std::make_unique<FieldPictures>(std::move(backBuffer));
  progress(4);
  pictures->Renew(FieldSet::OwnSprites, kSpriteSlots * kSpriteFrames - 1);
  pictures->Renew(FieldSet::EnemySprites, kSpriteSlots * kSpriteFrames - 1);
  progress(20);

  for (std::int16_t p = 1; p <= 2; ++p) {
    CWinG2Multi& set = pictures->Set(p == 1 ? FieldSet::OwnSprites : FieldSet::EnemySprites);
    const std::string marks = FolderWithSeparator(AppPath()) + (p == 1 ? "System/unitp.rg" : "System/unite.rg");
    std::unique_ptr<clsBitmap> placeholder;
    if (aIsDesign) placeholder = ReadSheet(marks);
    for (std::int16_t n = 1; n <= kSpriteSlots; ++n) {
      if (aIsDesign) {
        if (placeholder) CutSprites(marks, *placeholder, set, n, SpriteColumns::Resting);
      } else if (p == 2) {
        // The frames of slot n show the member standing in slot n.
        clsProjectGorvPlayer& enemies = Needed(host).cP2();
        const std::int16_t member = enemies.TeamFormation(n);
        if (member > 0 && enemies.MemberEnabled(member))
          LoadSprites(enemies.ResUnit(member).ResJob(1).TempFilePath(), set, n);
      }
      progress(((p - 1) * kSpriteSlots * n) * kSpriteSlots + 20);
    }
  }
  return pictures;
}

bool LoadFieldPictures(FieldPictures& pictures, bool aIsDesign, const FieldPicturePaths& paths,
                       BattleFieldHost* host, const FieldProgress& progress) {
  progress(5);
  if (!FileExists(paths.aPathBG)) {
    MsgBox(paths.aPathBG + " 는 없습니다.", mb::OkOnly, "필드 실행준비 ");
    return false;
  }
  pictures.RenewBackground().MakeWinGBitFx(paths.aPathBG, kFieldWidth, kFieldHeight * 4);
  progress(10);
  CutStrip(pictures, FieldSet::Selection, 3, paths.aPathSelBrick, kBrickWidth, kBrickHeight);
  CutStrip(pictures, FieldSet::MoveMarker, 3, paths.aPathSelPos, kBrickWidth, kBrickHeight);
  progress(15);
  LoadFiles(pictures, FieldSet::Bricks,
            {&paths.aPathLightBrick, &paths.aPathMovableBrick, &paths.aPathRangeBrick, &paths.aPathExtentBrick,
             &paths.aPathShadow, &paths.aPathSubPointer, &paths.aPathStop},
            6, kBrickWidth, kBrickHeight);
  progress(18);
  LoadFiles(pictures, FieldSet::Status,
            {&paths.aPathStatusPoison, &paths.aPathStatusSleep, &paths.aPathStatusStone, &paths.aPathStatusConfusion},
            3, kStatusSide, kStatusSide);
  // Room for a third base mark, which no stage has.
  LoadFiles(pictures, FieldSet::Bases, {&paths.aPathBase1, &paths.aPathBase2}, 2, kBaseSide, kBaseSide);
  progress(20);
  CutStrip(pictures, FieldSet::Digits, 9, paths.aPathNumber, kDigitSide, kDigitSide);
  progress(25);

  CWinG2Multi& sides = pictures.Renew(FieldSet::Sides, 39);
  if (auto sheet = ReadSheet(paths.aPathCellSide)) {
    std::vector<FrameCut> cuts;
    for (std::int16_t i = 0; i <= 39; ++i)
      cuts.push_back({i, (i % kSidesPerRow) * kSideWidth, (i / kSidesPerRow) * kSideHeight});
    CutFrames(paths.aPathCellSide, *sheet, sides, cuts, kSideWidth, kSideHeight);
  }
  for (std::int16_t i = 0; i <= 39; ++i) progress(i + 25);

  if (!aIsDesign) {
    CWinG2Multi& own = pictures.Renew(FieldSet::OwnSprites, kSpriteSlots * kSpriteFrames - 1);
    clsProjectGorvPlayer& party = Needed(host).cP1();
    for (std::int16_t i = 1; i <= kSpriteSlots; ++i) {
      const std::int16_t m = party.TeamFormation(i);
      if (m <= 0) continue;
      const clsResUnit& unit = party.ResUnit(m);
      LoadSprites(unit.ResJob(unit.JobGraphicNumber()).TempFilePath(), own, i);
    }
  }
  progress(100);
  return true;
}

}  // namespace gv
