// The settings of picture stage and movie stage scenes: the stage each plays.
#include "StoryFixture.h"
#include "support/Screens.h"

using namespace gv;
using namespace gvtest;

namespace {

// Needs nothing beyond the shared story fixture.
class StageFileSettings : public StoryTest {};

}  // namespace

TEST_F(StageFileSettings, PictureAndMovieScenesShowTheirStage) {
  frmProjectStory& p = Open();
  // Open selects (0, 0), a picture stage, so only frame fraSetting_3 shows.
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

// The type of scene (0, 0) goes from picture to movie and back, and its picture stage name is
// still there: changing the type does not clear it.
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
