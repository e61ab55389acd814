// The story page as a whole: its set-up, the window over the grid,
// selecting and scrolling, the drawing of the cells, exchanging scenes by
// dragging them, and the page's place among the main window's pages.
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <filesystem>
#include <fstream>

#include "StoryFixture.h"
#include "support/Screens.h"

using namespace gv;
using namespace gvtest;

namespace {

class StoryGrid : public StoryTest {
 protected:
  std::string Caption(int cell) { return Text("txtScene_" + std::to_string(cell)); }
  std::string Tip(int cell) { return C<QLabel>("imgScene_" + std::to_string(cell))->toolTip().toStdString(); }
  bool HasPicture(int cell) { return !C<QLabel>("imgScene_" + std::to_string(cell))->pixmap().isNull(); }
  bool Marked(int cell) { return C<QFrame>("picScene_" + std::to_string(cell))->frameShape() == QFrame::Box; }
};

}  // namespace

TEST_F(StoryGrid, OpensOverTheSampleProjectWithTheTopLeftSceneSelected) {
  frmProjectStory& p = Open();
  EXPECT_TRUE(p.isVisible());
  EXPECT_EQ(p.windowTitle(), QString::fromUtf8("스토리 편집 "));
  EXPECT_EQ(p.size(), QSize(564, 514));
  EXPECT_EQ(C("fraScene")->size(), QSize(401, 293));
  EXPECT_EQ(C("fraScene")->x(), C("picMap")->x());
  EXPECT_EQ(C("picGuide")->x(), 414);
  EXPECT_EQ(C<QScrollBar>("hscStoryMap")->maximum(), 26);
  EXPECT_EQ(C<QScrollBar>("vscStoryMap")->maximum(), 6);
  EXPECT_EQ(p.SelectedCell(), 0);
  EXPECT_TRUE(Marked(0));
  EXPECT_EQ(Caption(0), "프롤로그");
  EXPECT_EQ(Caption(4), "초원의 전투");
  EXPECT_EQ(Caption(104), "숲길");
  EXPECT_EQ(C<QGroupBox>("fraScene")->title(), QString::fromUtf8("장면 [0 , 0]의 상세"));
  EXPECT_EQ(Text("txtStartX"), "0");
  EXPECT_EQ(Text("txtStartY"), "0");

  QStringList types;
  for (int i = 0; i < C<QComboBox>("cmbType")->count(); ++i) types << C<QComboBox>("cmbType")->itemText(i);
  EXPECT_EQ(types, QStringList({"(EMPTY)", QString::fromUtf8("전투 스테이지"), QString::fromUtf8("거리 스테이지"),
                                QString::fromUtf8("대사 스테이지"), QString::fromUtf8("동화 스테이지"), "GAME OVER",
                                QString::fromUtf8("엔딩"), QString::fromUtf8("점프"), QString::fromUtf8("파티 설정")}));
  for (int i = 0; i <= 8; ++i) {
    auto* frame = C<QGroupBox>("fraSetting_" + std::to_string(i));
    EXPECT_EQ(frame->title(), types[i] + QString::fromUtf8(" 설정"));
    EXPECT_EQ(frame->geometry(), QRect(120, 18, 270, 265));
    EXPECT_EQ(frame->isVisible(), i == 3) << i;
  }
  EXPECT_EQ(C<QGroupBox>("fraStageMessage")->title(), QString::fromUtf8("전투시작 전의 메시지"));
  EXPECT_FALSE(Changed());
  EXPECT_FALSE(Action(shell.get(), "mnuFileSave")->isEnabled());
  SaveScreen(&p, "story_page");
}

TEST_F(StoryGrid, ThePageIsAProjectPageOfTheMainWindow) {
  Open();
  auto* toggle = Button(shell.get(), "chkProjectStory");
  EXPECT_TRUE(toggle->isEnabled());
  EXPECT_TRUE(toggle->isChecked());
  // A close by the user only hides the page and releases its button.
  page->close();
  EXPECT_TRUE(shell->PageLoaded(ProjectPage::Story));
  EXPECT_FALSE(page->isVisible());
  EXPECT_FALSE(toggle->isChecked());
  // Shown again, the window's top-left cell is selected; the offsets stay.
  C<QScrollBar>("hscStoryMap")->setValue(4);
  PressCell(102);
  toggle->click();
  EXPECT_EQ(page->SelectedCell(), 0);
  EXPECT_EQ(page->MapOffsetX(), 4);
  EXPECT_EQ(page->SelectedSceneX(), 4);
}

TEST_F(StoryGrid, SelectingFollowsThePressedCellAndNeverMarksTheProjectChanged) {
  frmProjectStory& p = Open();
  struct Case {
    int cell;
    const char* caption;
    int type;
  };
  for (Case c : {Case{1, "새벽", 4}, Case{105, "초원으로", 7}, Case{203, "", 0}, Case{4, "초원의 전투", 1}}) {
    PressCell(c.cell);
    EXPECT_EQ(p.SelectedCell(), c.cell);
    EXPECT_TRUE(Marked(c.cell));
    EXPECT_EQ(C<QLabel>("lblPositionX")->text(), QString::number(c.cell % 100));
    EXPECT_EQ(C<QLabel>("lblPositionY")->text(), QString::number(c.cell / 100));
    EXPECT_EQ(Text("txtTitle"), c.caption);
    EXPECT_EQ(C<QComboBox>("cmbType")->currentIndex(), c.type);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(C("fraSetting_" + std::to_string(i))->isVisible(), i == c.type);
  }
  // Only the selected cell carries the mark.
  int marked = 0;
  for (int cell : {0, 1, 2, 3, 4, 5, 100, 101, 102, 103, 104, 105, 200, 201, 202, 203, 204, 205})
    marked += Marked(cell) ? 1 : 0;
  EXPECT_EQ(marked, 1);
  EXPECT_FALSE(Changed());
  EXPECT_FALSE(Action(shell.get(), "mnuFileSave")->isEnabled());

  // A changed project stays changed through selections.
  shell->Changing();
  PressCell(2);
  EXPECT_TRUE(Changed());
  EXPECT_TRUE(Action(shell.get(), "mnuFileSave")->isEnabled());
}

TEST_F(StoryGrid, ScrollingKeepsTheSelectedSceneWhileItStaysInTheWindow) {
  frmProjectStory& p = Open();
  auto* h = C<QScrollBar>("hscStoryMap");
  auto* v = C<QScrollBar>("vscStoryMap");
  PressCell(1);
  h->setValue(3);  // story column 1 has left the window: the nearer edge is taken
  EXPECT_EQ(p.SelectedCell(), 0);
  EXPECT_EQ(p.SelectedSceneX(), 3);
  EXPECT_EQ(Caption(0), "리벨 마을");
  h->setValue(0);
  EXPECT_EQ(p.SelectedCell(), 3);
  EXPECT_EQ(p.SelectedSceneX(), 3);
  EXPECT_EQ(Caption(0), "프롤로그");

  PressCell(204);
  v->setValue(1);  // row 2 is now window row 1
  EXPECT_EQ(p.SelectedCell(), 104);
  EXPECT_EQ(p.SelectedSceneY(), 2);
  v->setValue(6);  // left the window upward: window row 0
  EXPECT_EQ(p.SelectedCell(), 4);
  EXPECT_EQ(p.SelectedSceneY(), 6);
  v->setValue(0);  // row 6 is below the window: the last window row
  EXPECT_EQ(p.SelectedCell(), 204);
  EXPECT_EQ(p.SelectedSceneY(), 2);

  h->setValue(26);
  v->setValue(6);
  EXPECT_EQ(C<QLabel>("lblHScrollValue")->text(), "26");
  EXPECT_EQ(C<QLabel>("lblVScrollValue")->text(), "6");
  EXPECT_EQ(p.MapOffsetX(), 26);
  EXPECT_EQ(p.MapOffsetY(), 6);
  PressCell(205);
  EXPECT_EQ(p.SelectedSceneX(), 31);
  EXPECT_EQ(p.SelectedSceneY(), 8);
  EXPECT_EQ(Tip(205), "(31,8)");
  EXPECT_FALSE(Changed());
}

TEST_F(StoryGrid, ACellShowsItsCaptionItsSymbolAndItsPlaceInTheToolTip) {
  TempDir unsafe;
  unsafe.Write("outside.ssb", TempDir::Read(Folder() + "/battle.ssb"));
  std::filesystem::remove(Folder() + "/gameover.ssb");
  Open();
  EXPECT_EQ(Tip(0), "프롤로그(0,0)");
  EXPECT_EQ(Tip(205), "(5,2)");
  EXPECT_TRUE(HasPicture(0));
  EXPECT_EQ(C<QLabel>("imgScene_0")->pixmap().size(), QSize(64, 48));
  EXPECT_FALSE(HasPicture(205));
  // A missing symbol file shows no picture and no message.
  C<QScrollBar>("hscStoryMap")->setValue(1);
  EXPECT_EQ(Tip(5), "게임 오버(6,0)");
  EXPECT_FALSE(HasPicture(5));
  EXPECT_TRUE(HasPicture(4));
  EXPECT_TRUE(dialogs.Messages().empty());

  // Names are found without regard to case; a name that is not a plain file
  // name reaches nothing outside the work folder; a damaged file shows nothing.
  Story().SetSceneSymbol(0, 1, "BATTLE");
  Story().SetSceneSymbol(1, 1, "../" + std::filesystem::path(unsafe.path()).filename().string() + "/outside");
  std::ofstream(Folder() + "/broken.ssb") << "BM not a bitmap";
  Story().SetSceneSymbol(2, 1, "broken");
  // A true-colour symbol, as the symbol wizard may save it, shows too.
  QImage deep(64, 48, QImage::Format_RGB888);
  deep.fill(Qt::red);
  ASSERT_TRUE(deep.save(QString::fromStdString(Folder() + "/deep.ssb"), "BMP"));
  Story().SetSceneSymbol(3, 1, "deep");
  C<QScrollBar>("hscStoryMap")->setValue(0);
  EXPECT_TRUE(HasPicture(100));
  EXPECT_FALSE(HasPicture(101));
  EXPECT_FALSE(HasPicture(102));
  ASSERT_TRUE(HasPicture(103));
  EXPECT_EQ(C<QLabel>("imgScene_103")->pixmap().toImage().pixelColor(10, 10), QColor(Qt::red));
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(StoryGrid, DraggingAScenePictureOntoAnotherCellExchangesTheScenes) {
  frmProjectStory& p = Open();
  // Without the option a press and a move select the cell and start no drag.
  DragCell(3);
  EXPECT_EQ(p.SelectedCell(), 3);
  EXPECT_TRUE(drags.empty());
  EXPECT_FALSE(p.SceneDragging());

  DragDropScene = "1";
  DragCell(3);
  ASSERT_EQ(drags, (std::vector<std::pair<int, int>>{{3, 0}}));
  EXPECT_TRUE(p.SceneDragging());
  // Only the first move after a press starts a drag (the fixture moves twice).

  DropScene("imgScene_205", 3, 0);
  EXPECT_EQ(p.SelectedCell(), 205);
  EXPECT_FALSE(p.SceneDragging());
  EXPECT_TRUE(Changed());
  EXPECT_EQ(Story().SceneType(5, 2), 2);
  EXPECT_EQ(Story().SceneCaption(5, 2), "리벨 마을");
  EXPECT_EQ(Story().AdventureStageFile(5, 2), "village");
  EXPECT_EQ(Story().SceneFixed(5, 2), 1);
  EXPECT_EQ(Story().SceneType(3, 0), 0);
  EXPECT_EQ(Story().SceneCaption(3, 0), "");
  EXPECT_EQ(Caption(205), "리벨 마을");
  EXPECT_EQ(Caption(3), "");
  EXPECT_TRUE(HasPicture(205));
  EXPECT_EQ(Text("txtAdventureStage"), "village");
  EXPECT_TRUE(C("fraSetting_2")->isVisible());

  // A scene dropped on its own cell changes nothing but marks the project changed.
  Unchange();
  DragCell(205);
  DropScene("imgScene_205", 5, 2);
  EXPECT_EQ(Story().SceneCaption(5, 2), "리벨 마을");
  EXPECT_TRUE(Changed());

  // A file from the resource list dropped on a cell only selects it.
  Unchange();
  DropListFile("imgScene_0", "meadow.stb");
  EXPECT_EQ(p.SelectedCell(), 0);
  EXPECT_EQ(Story().SceneCaption(0, 0), "프롤로그");
  EXPECT_FALSE(Changed());
}
