/*
 * Moves the player's cursor through the story grid and keeps it, with the branch and save header,
 * in a 52-byte RecordBlock: column at byte 0, row at 2, branch at 4, place text at 6. The story,
 * term and property tables are made on first use and shared by pointer. NextScene and
 * GetStartUpScene work out the new place before writing rec_.
 */
#include "model/clsEngineStory.h"

#include <exception>

#include "common/Arith.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "platform/AppInfo.h"
#include "model/RecordFiles.h"
#include "platform/DialogService.h"

namespace gv {
namespace {

// The only scene type NextScene follows by link; type 0 is an empty cell the walk skips.
constexpr int kTown = 2;

// The column may be PastEnd itself, so a save made after the story ended still loads; int64 takes
// any stored 16-bit value without narrowing.
bool ValidPlace(std::int64_t x, std::int64_t y) {
  return x >= 0 && x <= clsEngineStory::PastEnd && y >= 0 && y < clsProjectGorvSTORY::Rows;
}

}  // namespace

clsEngineStory::clsEngineStory() : rec_(FileSize) {}

clsProjectGorvSTORY& clsEngineStory::STORY() {
  if (!story_) story_ = std::make_shared<clsProjectGorvSTORY>();
  return *story_;
}

clsProjectGorvString& clsEngineStory::STRINGS() {
  if (!strings_) strings_ = std::make_shared<clsProjectGorvString>();
  return *strings_;
}

clsProjectGORV& clsEngineStory::PROPERTY() {
  if (!property_) property_ = std::make_shared<clsProjectGORV>();
  return *property_;
}

std::uint8_t clsEngineStory::CurrentSceneX() const { return CheckedByte(rec_.Int16(0)); }
std::uint8_t clsEngineStory::CurrentSceneY() const { return CheckedByte(rec_.Int16(2)); }

void clsEngineStory::SetCurrentSceneX(std::uint8_t v) {
  CheckIndex(v, 0, PastEnd);
  rec_.SetInt16(0, v);
}

void clsEngineStory::SetCurrentSceneY(std::uint8_t v) {
  CheckIndex(v, 0, clsProjectGorvSTORY::Rows - 1);
  rec_.SetInt16(2, v);
}

std::uint8_t clsEngineStory::CurrentSceneType() { return STORY().SceneType(CurrentSceneX(), CurrentSceneY()); }

// Example: a town at (4, 3) whose branch-1 link is (9, 3) moves the cursor to (9, 3), or on to the
// row's next non-empty column when (9, 3) is empty.
void clsEngineStory::NextScene() {
  try {
    clsProjectGorvSTORY& story = STORY();
    std::int16_t x = CurrentSceneX(), y = CurrentSceneY(), branch = SelectedBranch();
    bool walk = true;
    // At column PastEnd this SceneType call is refused, so the cursor stays at the end and the
    // failure is shown.
    if (story.SceneType(x, y) == kTown) {
      std::int16_t toX = story.AdventureStageLinkDirectionX(x, y, branch);
      std::int16_t toY = story.AdventureStageLinkDirectionY(x, y, branch);
      // A link outside the grid is refused before the cursor moves.
      CheckIndex(toX, 0, clsProjectGorvSTORY::Columns - 1);
      CheckIndex(toY, 0, clsProjectGorvSTORY::Rows - 1);
      x = toX;
      y = toY;
      branch = 0;
      walk = story.SceneType(x, y) == 0;
    }
    if (walk) {
      do {
        ++x;
      } while (x < PastEnd && story.SceneType(x, y) == 0);
      if (x < PastEnd) {
        // A branch still held here (from a save) moves the story one row.
        if (branch == 2) y = y == 0 ? clsProjectGorvSTORY::Rows - 1 : y - 1;
        if (branch == 3) y = y == clsProjectGorvSTORY::Rows - 1 ? 0 : y + 1;
        branch = 0;
      }
    }
    rec_.SetInt16(0, x);
    rec_.SetInt16(2, y);
    SetSelectedBranch(branch);
  } catch (const RunError& e) {
    MsgBox(e.NumberAndDescription());
  } catch (const std::exception& e) {
    MsgBox(e.what());
  }
}

void clsEngineStory::OpenCurrentScene() const {
  MsgBox("X=" + std::to_string(rec_.Int16(0)) + " , Y=" + std::to_string(rec_.Int16(2)));
}

void clsEngineStory::CloseCurrentScene() const { OpenCurrentScene(); }

// Neither CheckIndex call is caught here, so a bad start position goes to the caller with rec_
// untouched; a failure in the trailing NextScene is reported there and leaves the start position.
void clsEngineStory::GetStartUpScene() {
  clsProjectGorvSTORY& story = STORY();
  std::int16_t x = story.StartUpPositionX(), y = story.StartUpPositionY();
  CheckIndex(x, 0, clsProjectGorvSTORY::Columns - 1);
  CheckIndex(y, 0, clsProjectGorvSTORY::Rows - 1);
  rec_.SetInt16(0, x);
  rec_.SetInt16(2, y);
  if (story.SceneType(x, y) == 0) NextScene();
}

void clsEngineStory::SetSavePlace(const std::string& v) { rec_.SetText(6, 32, TrimFixedString(v)); }

bool clsEngineStory::InputFile(const std::string& aPath) {
  RecordBlock fresh(FileSize);
  try {
    // Loading into a fresh block keeps rec_ as it was when the file or its values are refused.
    fresh.Load(aPath);
  } catch (const std::exception& e) {
    MsgBox(e.what());
    return false;
  }
  std::int16_t branch = fresh.Int16(4);
  if (!ValidPlace(fresh.Int16(0), fresh.Int16(2)) || branch < 0 || branch > 4) {
    MsgBox(TrimFixedString(aPath) + (GetAppLanguage() == AppLanguage::Japanese
                                         ? "\r\nセーブデータの位置が正しくありません。"
                                         : "\r\n세이브 데이터의 위치가 올바르지 않습니다."));
    return false;
  }
  rec_ = std::move(fresh);
  return true;
}

bool clsEngineStory::OutputFile(const std::string& aPath) const { return WriteRecordFile(rec_, aPath); }

}  // namespace gv
