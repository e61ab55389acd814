// The story page as a whole: its set-up, the window over the grid,
// selecting and scrolling, the drawing of the cells, exchanging scenes by
// dragging them, and the registration with the main window.
#include <QFrame>
#include <QGroupBox>

#include "StoryFixture.h"
#include "support/Screens.h"

using namespace gv;
using namespace gvtest;

namespace {

class StoryGrid : public StoryTest {};

}  // namespace

TEST_F(StoryGrid, OpensOverTheSampleProjectWithTheTopLeftSceneSelected) {
  frmProjectStory& p = Open();
  EXPECT_TRUE(p.isVisible());
  EXPECT_EQ(p.windowTitle(), QString::fromUtf8("스토리 편집 "));
  EXPECT_EQ(p.SelectedCell(), 0);
  EXPECT_EQ(C<QLineEdit>("txtScene_0")->text(), QString::fromUtf8("프롤로그"));
  EXPECT_EQ(C<QLineEdit>("txtScene_4")->text(), QString::fromUtf8("초원의 전투"));
  EXPECT_EQ(C<QGroupBox>("fraScene")->title(), QString::fromUtf8("장면 [0 , 0]의 상세"));
  EXPECT_FALSE(Changed());
  SaveScreen(&p, "story_page");
}
