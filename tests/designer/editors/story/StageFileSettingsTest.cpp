// The settings of picture stage and movie stage scenes: the stage each plays.
#include "StoryFixture.h"
#include "support/Screens.h"

using namespace gv;
using namespace gvtest;

namespace {

class StageFileSettings : public StoryTest {};

}  // namespace

TEST_F(StageFileSettings, PictureAndMovieScenesShowTheirStage) {
  frmProjectStory& p = Open();
  EXPECT_TRUE(C("fraSetting_3")->isVisible());
  EXPECT_EQ(Text("txtPicStage"), "prologue");
  EXPECT_EQ(C<QLabel>("lblPicStage")->text(), QString::fromUtf8("참조할 스테이지  :"));
  SaveScreen(C("fraScene"), "story_scene_picture");
  Select(1, 0);
  EXPECT_TRUE(C("fraSetting_4")->isVisible());
  EXPECT_FALSE(C("fraSetting_3")->isVisible());
  EXPECT_EQ(Text("txtMovieStage"), "opening");
  SaveScreen(&p, "story_page_movie");
  SaveScreen(C("fraScene"), "story_scene_movie");
  // A new scene of either type shows an empty field.
  Select(0, 2);
  Choose("cmbType", 3);
  EXPECT_EQ(Text("txtPicStage"), "");
  Choose("cmbType", 4);
  EXPECT_EQ(Text("txtMovieStage"), "");
}

TEST_F(StageFileSettings, TheStageIsPickedWithItsOwnKind) {
  struct Case {
    int x;
    const char* button;
    const char* caption;
    const char* file;
    std::function<std::string(const clsProjectGorvSTORY&)> stored;
  };
  const Case cases[] = {
      {0, "cmdPicStage", "대사 스테이지 (*.stp)의 선택", "forest.stp",
       [](const clsProjectGorvSTORY& s) { return s.PictureStageFile(0, 0); }},
      {1, "cmdMovieStage", "동화 스테이지 (*.stm)의 선택", "opening.stm",
       [](const clsProjectGorvSTORY& s) { return s.MovieStageFile(1, 0); }},
  };
  Open();
  for (const Case& c : cases) {
    Select(c.x, 0);
    const std::string before = c.stored(Story());
    std::string caption;
    PickFile(c.button, "", &caption);
    EXPECT_EQ(caption, c.caption);
    EXPECT_EQ(c.stored(Story()), before);
    EXPECT_FALSE(Changed());
    PickFile(c.button, c.file);
    EXPECT_EQ(c.stored(Story()), std::string(c.file).substr(0, std::string(c.file).find('.')));
    EXPECT_TRUE(Changed());
    Unchange();
  }
}

TEST_F(StageFileSettings, ADroppedStageOfTheRightKindIsTakenAnotherBeeps) {
  struct Case {
    int x;
    const char* field;
    const char* dropped;
    const char* stored;
    int beeps;
  };
  const Case cases[] = {
      {0, "txtPicStage", "FOREST.STP", "FOREST", 0},
      {0, "txtPicStage", "opening.stm", "FOREST", 1},
      {1, "txtMovieStage", "prologue.stp", "opening", 2},
      {1, "txtMovieStage", "Intro.v2.STM", "Intro", 2},
  };
  Open();
  for (const Case& c : cases) {
    Select(c.x, 0);
    Unchange();
    DropListFile(c.field, c.dropped);
    EXPECT_EQ(Text(c.field), c.stored) << c.dropped;
    EXPECT_EQ(c.x == 0 ? Story().PictureStageFile(0, 0) : Story().MovieStageFile(1, 0), c.stored) << c.dropped;
    EXPECT_EQ(beeps, c.beeps) << c.dropped;
    EXPECT_TRUE(Changed());
  }
}

TEST_F(StageFileSettings, ChangingTheTypeBackShowsTheSameStage) {
  Open();
  Choose("cmbType", 4);
  EXPECT_EQ(Text("txtMovieStage"), "");
  Choose("cmbType", 3);
  EXPECT_EQ(Text("txtPicStage"), "prologue");
  EXPECT_EQ(GuideOver("cmdPicStage"), "●참조할 대사스테이지를 선택합니다. ");
  Choose("cmbType", 4);
  EXPECT_EQ(GuideOver("cmdMovieStage"), "●참조할 동화스테이지를 선택합니다. ");
}
