#pragma once
// The player's story cursor: the running scenario's project record, story
// and term table, the scene the story stands at, the branch chosen in a
// town, and the save header; kept as the record of a slot's save.gsv.
//
// Each value is a getter named as the member and a setter named Set + the
// member. The three tables are shared: whoever reads them works on the same
// objects.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "common/RecordBlock.h"
#include "model/clsProjectGORV.h"
#include "model/clsProjectGorvSTORY.h"
#include "model/clsProjectGorvString.h"

namespace gv {

class clsEngineStory {
 public:
  static constexpr std::size_t FileSize = 52;
  // The column the cursor holds once the story has run past its last one.
  static constexpr int PastEnd = clsProjectGorvSTORY::Columns;

  clsEngineStory();

  // Each creates an empty table on the first read when none is held.
  clsProjectGorvSTORY& STORY();
  clsProjectGorvString& STRINGS();
  clsProjectGORV& PROPERTY();
  void SetSTORY(std::shared_ptr<clsProjectGorvSTORY> v) { story_ = std::move(v); }
  void SetSTRINGS(std::shared_ptr<clsProjectGorvString> v) { strings_ = std::move(v); }
  void SetPROPERTY(std::shared_ptr<clsProjectGORV> v) { property_ = std::move(v); }

  // The branch 1 to 4 chosen in the current town; 0 = none.
  std::int16_t SelectedBranch() const { return rec_.Int16(4); }
  void SetSelectedBranch(std::int16_t v) { rec_.SetInt16(4, v); }
  // Column 0 to 31, or 32 past the end of the story; row 0 to 8. A place
  // outside these raises 9 and leaves the cursor where it was.
  std::uint8_t CurrentSceneX() const;
  void SetCurrentSceneX(std::uint8_t v);
  std::uint8_t CurrentSceneY() const;
  void SetCurrentSceneY(std::uint8_t v);
  // The scene type at the cursor; raises 9 past the end of the story.
  std::uint8_t CurrentSceneType();

  // Moves the cursor on: from a town along the selected branch's link, else
  // right along the row to the next non-empty scene (to 32 when there is
  // none). A failure is reported and leaves the cursor as it stood.
  void NextScene();
  // Shows the cursor's place; changes nothing.
  void OpenCurrentScene() const;
  void CloseCurrentScene() const;
  // Puts the cursor on the story's start position, and on the next scene
  // when that one is empty.
  void GetStartUpScene();

  std::int16_t SaveYear() const { return rec_.Int16(38); }
  void SetSaveYear(std::int16_t v) { rec_.SetInt16(38, v); }
  std::int16_t SaveMonth() const { return rec_.Int16(40); }
  void SetSaveMonth(std::int16_t v) { rec_.SetInt16(40, v); }
  std::int16_t SaveDay() const { return rec_.Int16(42); }
  void SetSaveDay(std::int16_t v) { rec_.SetInt16(42, v); }
  std::int16_t SaveHour() const { return rec_.Int16(44); }
  void SetSaveHour(std::int16_t v) { rec_.SetInt16(44, v); }
  std::int16_t SaveMinute() const { return rec_.Int16(46); }
  void SetSaveMinute(std::int16_t v) { rec_.SetInt16(46, v); }
  std::int16_t SaveLeaderLevel() const { return rec_.Int16(48); }
  void SetSaveLeaderLevel(std::int16_t v) { rec_.SetInt16(48, v); }
  std::string SavePlace() const { return rec_.Text(6, 32); }
  // Stored trimmed, cut or blank-padded to 32.
  void SetSavePlace(const std::string& v);

  // Reads the cursor and the save header. A missing, short, long or
  // unreadable file, or one whose place or branch is out of range, is
  // reported, gives false and leaves the cursor as it was.
  bool InputFile(const std::string& aPath);
  bool OutputFile(const std::string& aPath) const;

  const RecordBlock& Record() const { return rec_; }

 private:
  RecordBlock rec_;
  std::shared_ptr<clsProjectGorvSTORY> story_;
  std::shared_ptr<clsProjectGorvString> strings_;
  std::shared_ptr<clsProjectGORV> property_;
};

}  // namespace gv
