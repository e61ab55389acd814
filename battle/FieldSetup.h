#pragma once
// Building a battle field's surfaces and loading its pictures, in the two
// steps the screens take: when the battle scene starts (the back buffer from
// the block sheet's palette, the empty sets, the enemy's or the editor's
// unit pictures) and when the battle screen opens (the background, the marks,
// the side tiles and the own party's unit pictures). Sheets are cut into
// frames in memory. A picture that cannot be read is reported by its reader
// and leaves its frames empty; nothing is cut from whatever was read before.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "battle/BattleFieldHost.h"
#include "battle/FieldPictures.h"

namespace gv {

// The picture files of the battle screen's field, as the screens pass them.
struct FieldPicturePaths {
  std::string aPathBG, aPathSelBrick, aPathSelPos, aPathLightBrick, aPathMovableBrick, aPathRangeBrick,
      aPathExtentBrick, aPathShadow, aPathSubPointer, aPathStop, aPathNumber, aPathCellSide, aPathStatusPoison,
      aPathStatusSleep, aPathStatusStone, aPathStatusConfusion, aPathBase1, aPathBase2;
};

using FieldProgress = std::function<void(std::int32_t)>;

// The surfaces of a field, with the unit pictures of the enemy party (play;
// `host` is needed then) or the editor's placeholder marks from the program
// folder's System folder (design). Nothing, after a message box titled
// "필드 초기화", when the folder has no "blk064064.rg"; nothing, after the
// reader's message, when that file cannot be read.
std::unique_ptr<FieldPictures> MakeFieldPictures(bool aIsDesign, const std::string& aFolder, BattleFieldHost* host,
                                                 const FieldProgress& progress);

// Loads the pictures of the battle screen into the sets, and in play the
// own party's unit pictures. False, after a message box titled
// "필드 실행준비 ", when the background file is not there; the sets are then
// left as they were.
bool LoadFieldPictures(FieldPictures& pictures, bool aIsDesign, const FieldPicturePaths& paths,
                       BattleFieldHost* host, const FieldProgress& progress);

}  // namespace gv
