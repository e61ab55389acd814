// Every field of the story page that names a resource file: picked from
// the work folder's files of its kind, dropped from the resource list, and
// emptied where it has an "x" button.
#include <filesystem>
#include <fstream>

#include "StoryFixture.h"

using namespace gv;
using namespace gvtest;

namespace {

class FileFields : public StoryTest {};

struct FileField {
  int x, y;
  const char* name;     // the field is txt<name>, its buttons cmd<name> and del<name>
  const char* caption;  // of the picker
  const char* picked;
  const char* dropped;  // of the field's kind, its extension in capitals
  const char* refused;  // of another kind
  bool clearable;
  std::function<std::string(const clsProjectGorvSTORY&)> stored;
};

const FileField kFields[] = {
    {4, 0, "BattleStage", "전투 스테이지 (*.stb)의 선택", "meadow.stb", "Castle.STB", "castle.sta", false,
     [](const clsProjectGorvSTORY& s) { return s.BattleStageFile(4, 0); }},
    {4, 0, "EnemyTeam", "적 팀 (*.atm)의 선택", "goblins.atm", "ORCS.ATM", "orcs.unt", false,
     [](const clsProjectGorvSTORY& s) { return s.BattleStageEnemyTeam(4, 0); }},
    {4, 0, "Voice", "사운드 (*.sde)의 선택", "bell.sde", "WIN.SDE", "battle.mus", true,
     [](const clsProjectGorvSTORY& s) { return s.BSMessageVoice(4, 0, 1); }},
    {3, 0, "AdventureStage", "거리 스테이지 (*.sta)의 선택", "village.sta", "Harbor.STA", "meadow.stb", false,
     [](const clsProjectGorvSTORY& s) { return s.AdventureStageFile(3, 0); }},
    {0, 0, "PicStage", "대사 스테이지 (*.stp)의 선택", "forest.stp", "FOREST.STP", "opening.stm", false,
     [](const clsProjectGorvSTORY& s) { return s.PictureStageFile(0, 0); }},
    {1, 0, "MovieStage", "동화 스테이지 (*.stm)의 선택", "opening.stm", "Intro.v2.STM", "prologue.stp", false,
     [](const clsProjectGorvSTORY& s) { return s.MovieStageFile(1, 0); }},
    {5, 0, "KeyItem", "키 아이템 (*.iky)의 선택", "oldkey.iky", "LETTER.IKY", "forest.stp", true,
     [](const clsProjectGorvSTORY& s) { return s.GotoKeyItem(5, 0); }},
    {2, 0, "TakeKeyItem", "키 아이템 (*.iky)의 선택", "oldkey.iky", "OldKey.IKY", "hero.unt", true,
     [](const clsProjectGorvSTORY& s) { return s.TakeKeyItem(2, 0); }},
};

std::string TitleOf(const std::string& file) { return file.substr(0, file.find('.')); }

}  // namespace

TEST_F(FileFields, EachFileFieldTakesOnlyFilesOfItsKind) {
  Open();
  int expectedBeeps = 0;
  for (const FileField& f : kFields) {
    SCOPED_TRACE(f.name);
    const std::string box = std::string("txt") + f.name;
    const std::string ask = std::string("cmd") + f.name;
    Select(f.x, f.y);
    Unchange();
    const std::string before = f.stored(Story());

    // A cancelled picker changes nothing and marks nothing.
    std::string caption;
    PickFile(ask, "", &caption);
    EXPECT_EQ(caption, f.caption);
    EXPECT_EQ(f.stored(Story()), before);
    EXPECT_FALSE(Changed());

    PickFile(ask, f.picked);
    EXPECT_EQ(f.stored(Story()), TitleOf(f.picked));
    EXPECT_EQ(Text(box), TitleOf(f.picked));
    EXPECT_TRUE(Changed());
    // A double click on the field opens the same picker.
    PickFileBy([&] { DoubleClick(box); }, "", &caption);
    EXPECT_EQ(caption, f.caption);

    Unchange();
    DropListFile(box, f.dropped);
    EXPECT_EQ(f.stored(Story()), TitleOf(f.dropped));
    EXPECT_EQ(Text(box), TitleOf(f.dropped));
    EXPECT_TRUE(Changed());
    EXPECT_EQ(beeps, expectedBeeps);

    // Another kind beeps, keeps the title and still marks the project changed.
    Unchange();
    DropListFile(box, f.refused);
    EXPECT_EQ(beeps, ++expectedBeeps);
    EXPECT_EQ(f.stored(Story()), TitleOf(f.dropped));
    EXPECT_TRUE(Changed());

    if (f.clearable) {
      Unchange();
      Click(std::string("del") + f.name);
      EXPECT_EQ(f.stored(Story()), "");
      EXPECT_EQ(Text(box), "");
      EXPECT_TRUE(Changed());
    }
  }
}

TEST_F(FileFields, APickedTitleIsCutBeforeItsFirstDotAndToThirtyTwoBytes) {
  Open();
  Select(4, 0);
  struct Case {
    const char* file;
    const char* stored;
  };
  const Case cases[] = {
      {"a.b.stb", "a"},
      {"abcdefghijklmnopqrstuvwxyzABCDEFGHIJ.stb", "abcdefghijklmnopqrstuvwxyzABCDEF"},
      // Never inside a two-byte character: 20 syllables are 40 bytes, 16 fit.
      {"가나다라마바사아자차카타파하가나다라마바.stb", "가나다라마바사아자차카타파하가나"},
  };
  for (const Case& c : cases) {
    std::ofstream(Folder() + "/" + c.file) << "x";
    PickFile("cmdBattleStage", c.file);
    EXPECT_EQ(Story().BattleStageFile(4, 0), c.stored);
    EXPECT_EQ(Text("txtBattleStage"), c.stored);
  }
}

TEST_F(FileFields, TextDraggedFromElsewhereIsNoFileOfTheResourceList) {
  Open();
  Select(4, 0);
  // The list's last drag named another file than the text dropped now.
  DraggedFileName = "meadow.stb";
  auto* data = new QMimeData;
  data->setText("castle.stb");
  Drop(C("txtBattleStage"), data);
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(Story().BattleStageFile(4, 0), "meadow");
}
