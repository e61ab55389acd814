// The party page: its load and tabs, the party and member fields, units and
// strategies picked and dropped, the info-window picture, and saving.
#include <QApplication>
#include <QCheckBox>
#include <algorithm>
#include <functional>
#include <QImage>
#include <QUrl>

#include "EditorsFixture.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "resources/clsProjectGorvPlayer.h"
#include "support/BmpFiles.h"

using namespace gv;
using namespace gvtest;

namespace {

using PartyTest = EditorsTest;

// A 24-bit bitmap of the size, as a paint program saves one.
std::string Bmp24(const std::string& path, int width, int height) {
  // Qt saves an RGB888 image as a 24-bit bitmap, so 360 by 104 pixels take 360 * 3 * 104 = 112320
  // bytes of pixels alone, more than the 65536 the deep case below checks for.
  QImage image(width, height, QImage::Format_RGB888);
  image.fill(Qt::darkCyan);
  EXPECT_TRUE(image.save(QString::fromStdString(path), "BMP"));
  return path;
}

// Builds the bytes of an 8-bit bitmap of the given size, every pixel set to SheetPixel, and writes
// them under `name` in `dir`, returning the path that Write gives back.
std::string Bmp8(const TempDir& dir, const std::string& name, int width, int height) {
  Bmp8Layout layout;
  layout.width = width;
  layout.height = height;
  layout.pixel = SheetPixel;
  return dir.Write(name, Bmp8Bytes(layout));
}

}  // namespace

TEST_F(PartyTest, TheLoadShowsThePartyOnTheFirstTab) {
  frmProjectPlayer* page = Party();
  const clsProjectGorvPlayer& party = w.ProjectPlayer1();
  // The page is loaded with the main window but stays hidden until its button on the main window
  // is clicked further down.
  EXPECT_FALSE(page->isVisible());
  EXPECT_EQ(page->windowTitle(), QString::fromUtf8("주인공 파티"));
  // Two rows of tabs, then the row of the two teams, then the pages.
  EXPECT_EQ(page->size(), QSize(304, 294));
  const char* const tabs[6] = {"기본", "멤버", "무기", "방어기구", "소모품", "키"};
  for (int i = 0; i < 6; ++i) {
    auto* tab = Control<QPushButton>(page, QString("optProperty_%1").arg(i));
    EXPECT_EQ(tab->text(), QString::fromUtf8(tabs[i]));
    // Three tabs to a row, each 96 wide and 22 high: tab 4, for example, is in column 1 of row 1,
    // so it stands at (102, 28).
    EXPECT_EQ(tab->geometry(), QRect(6 + (i % 3) * 96, 6 + (i / 3) * 22, 96, 22));
    auto* frame = Control<QWidget>(page, QString("pfrProperty_%1").arg(i));
    // Every frame takes the same place below the team row, which runs from y 50 to 72; only frame
    // 0 shows after the load.
    EXPECT_EQ(frame->geometry(), QRect(0, 78, 304, 210));
    EXPECT_EQ(frame->isHidden(), i != 0);
  }
  // The two team buttons split the 288 pixels of the tab rows: x 6 and x 150.
  for (int t = 0; t < 2; ++t)
    EXPECT_EQ(Control<QPushButton>(page, QString("optTeam_%1").arg(t))->geometry(), QRect(6 + t * 144, 50, 144, 22));
  EXPECT_TRUE(Control<QPushButton>(page, "optProperty_0")->isChecked());
  EXPECT_TRUE(Control<QPushButton>(page, "optTeam_0")->isChecked());
  // ShownTeam counts from 1, while the team buttons are numbered from 0.
  EXPECT_EQ(page->ShownTeam(), 1);
  EXPECT_EQ(Control<QLineEdit>(page, "txtTeamName1")->text().toStdString(), party.TeamName());
  EXPECT_EQ(Control<QLineEdit>(page, "txtTeamName2")->text().toStdString(), w.ProjectPlayer2().TeamName());
  EXPECT_EQ(Control<QLineEdit>(page, "txtAbout1")->text().toStdString(), party.TeamAbout());
  EXPECT_EQ(Control<QLineEdit>(page, "txtWarFunds1")->text().toStdString(), std::to_string(party.TeamWarFunds()));
  // The role combo's index is the stored role of member 1 as it stands.
  EXPECT_EQ(Control<QComboBox>(page, "cmbRole")->currentIndex(), party.MemberRole(1));
  auto* picture = Control<QLabel>(page, "imgSource_0");
  // The label is smaller than the picture, while its pixmap keeps the full 360 by 104 size.
  EXPECT_EQ(picture->size(), QSize(244, 74));
  EXPECT_EQ(picture->pixmap().size(), QSize(360, 104));
  // Sixteen member buttons, 18 wide each, starting at x 6; the last one, member 16, starts at 6 +
  // 15 * 18 = 276.
  for (int n = 1; n <= 16; ++n) {
    auto* member = Control<QPushButton>(page, QString("optSubPage_%1").arg(n - 1));
    EXPECT_EQ(member->text(), QString::number(n));
    EXPECT_EQ(member->geometry(), QRect(6 + (n - 1) * 18, 6, 18, 22));
  }
  // Loading the page neither marks the project changed nor brings up any box.
  EXPECT_FALSE(w.Changed);
  EXPECT_TRUE(dialogs.Messages().empty());

  // A fixed place for the main window, so that the centring check below has a known reference.
  w.setGeometry(200, 150, w.width(), w.height());
  Button(&w, "chkProjectPlayer")->click();
  // The frames of the two windows may differ a little, so centres within 6 pixels count as the
  // same place.
  QPoint offset = page->frameGeometry().center() - w.frameGeometry().center();
  EXPECT_LE(offset.manhattanLength(), 6) << "it opens over the main window";
  const char* const names[6] = {"basic", "members", "weapons", "armour", "consumables", "keys"};
  // Each team is shown with each of the six tabs; for each pair, only that team's frame for that
  // tab may be visible within the page, and CutCaptions must report nothing.
  for (int team = 1; team <= 2; ++team) {
    Control<QPushButton>(page, QString("optTeam_%1").arg(team - 1))->click();
    for (int i = 0; i < 6; ++i) {
      Control<QPushButton>(page, QString("optProperty_%1").arg(i))->click();
      for (int t = 1; t <= 2; ++t)
        EXPECT_EQ(Control<QWidget>(page, QString("pfrTeam%1_%2").arg(t).arg(i))->isVisibleTo(page), t == team);
      EXPECT_EQ(CutCaptions(page), std::vector<std::string>{}) << "team " << team << ", tab " << i;
      SaveScreen(page, std::string("party_page_") + (team == 2 ? "team2_" : "") + names[i]);
    }
  }
  Control<QPushButton>(page, "optTeam_0")->click();

  // Without a picture the image stays empty, and nothing is said.
  fs::remove(project + "/gorvpc1.rg");
  // The page reads the project again, now without the picture file.
  Reload(ProjectPage::Player);
  // Party() is called again because Reload unloads the old page and loads a new one.
  EXPECT_TRUE(Control<QLabel>(Party(), "imgSource_0")->pixmap().isNull());
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(PartyTest, AMemberIsShownAndEditedThroughItsOwnSlot) {
  clsProjectGorvPlayer& party = w.ProjectPlayer1();
  // Member 5 is the fifth slot; on the page it is reached through optSubPage_4, since the member
  // buttons count from 0.
  party.SetMemberUnit(5, "ranger");
  party.SetMemberRole(5, 2);
  party.SetMemberNotJoin(5, 1);
  party.SetMemberPhoenix(5, 0);
  party.SetMemberDefaultLevel(5, 12);
  party.SetMemberDangerHPPercent(5, 40);
  party.SetMemberStrategyDefault(5, "guard");
  party.SetMemberStrategySelfDanger(5, "support");
  party.SetMemberStrategyFriendDanger(5, "aggressive");
  // Member 4 holds a different phoenix flag, so that the check after the display proves nothing
  // was copied from member 5 into member 4.
  party.SetMemberPhoenix(4, 1);
  // Reload makes the page read the values just stored.
  Reload(ProjectPage::Player);
  frmProjectPlayer* page = Party();
  auto text = [&](const char* name) { return Control<QLineEdit>(page, name)->text().toStdString(); };
  Control<QPushButton>(page, "optProperty_1")->click();
  // SelectedMember counts from 0; member 1 is the leader, so its unit cannot be cleared and
  // delUnit is off.
  EXPECT_EQ(page->SelectedMember, 0);
  EXPECT_FALSE(Control<QPushButton>(page, "delUnit")->isEnabled());
  Control<QPushButton>(page, "optSubPage_4")->click();
  EXPECT_EQ(page->SelectedMember, 4);
  EXPECT_TRUE(Control<QPushButton>(page, "delUnit")->isEnabled());
  EXPECT_EQ(text("txtUnit"), "ranger");
  // Role 2 shows the third entry of the combo.
  EXPECT_EQ(Control<QComboBox>(page, "cmbRole")->currentText(), QString::fromUtf8("게스트 참가"));
  EXPECT_TRUE(Control<QCheckBox>(page, "chkNotJoin")->isChecked());
  EXPECT_FALSE(Control<QCheckBox>(page, "chkPhoenix")->isChecked());
  EXPECT_EQ(text("txtDefLevel"), "12");
  EXPECT_EQ(text("txtDangerHPPercent"), "40");
  EXPECT_EQ(text("txtDefaultStrategy"), "guard");
  EXPECT_EQ(text("txtSelfDangerStrategy"), "support");
  EXPECT_EQ(text("txtFriendDangerStrategy"), "aggressive");
  // Showing a member stores nothing new into any member.
  EXPECT_EQ(party.MemberPhoenix(4), 1);
  EXPECT_EQ(party.MemberPhoenix(5), 0);

  // ProjectOpened clears Changed, so the check below sees only the edits that follow.
  w.ProjectOpened();
  // Each control writes through to member 5 at once; the not-join flag goes from 1 to 0 on its
  // click.
  Control<QCheckBox>(page, "chkPhoenix")->click();
  Control<QComboBox>(page, "cmbRole")->setCurrentIndex(1);
  Control<QCheckBox>(page, "chkNotJoin")->click();
  EXPECT_EQ(party.MemberPhoenix(5), 1);
  EXPECT_EQ(party.MemberRole(5), 1);
  EXPECT_EQ(party.MemberNotJoin(5), 0);
  EXPECT_TRUE(w.Changed);
  // The clear button empties the record and the box alike.
  Control<QPushButton>(page, "delUnit")->click();
  EXPECT_EQ(party.MemberUnit(5), "");
  EXPECT_EQ(text("txtUnit"), "");
  Control<QPushButton>(page, "delSelfDangerStrategy")->click();
  EXPECT_EQ(party.MemberStrategySelfDanger(5), "");

  // The member tab always starts at the first member.
  Control<QPushButton>(page, "optProperty_2")->click();
  // Coming back to the member tab selects member 1 again and shows its unit, while the edit made
  // to member 5 stays in the record.
  Control<QPushButton>(page, "optProperty_1")->click();
  EXPECT_EQ(page->SelectedMember, 0);
  EXPECT_EQ(text("txtUnit"), party.MemberUnit(1));
  EXPECT_EQ(party.MemberPhoenix(5), 1);
}

TEST_F(PartyTest, NumberFieldsStartFromTheirBoxOrTheirFallback) {
  frmProjectPlayer* page = Party();
  clsProjectGorvPlayer& party = w.ProjectPlayer1();
  Control<QPushButton>(page, "optProperty_1")->click();
  Control<QPushButton>(page, "optSubPage_2")->click();
  // One number field, tried with some text put into its box first; `typed` is the answer given to
  // the dialog, or cancel when it is empty.
  struct Case {
    const char* button;
    const char* box;
    const char* title;
    std::string boxText;  // "" : as loaded
    std::string start;    // "" : the box's text
    std::optional<std::string> typed;
    std::string shown;
  };
  // Traced in order: war funds takes 999999; with "abc" in the box the dialog starts at 0 and
  // 1000000 is not taken, so 0 stays. The level takes 99, then starts at 1 for "lv" and is
  // cancelled. The danger HP starts at 33 for "x" and does not take 0, then starts from the 33 now
  // in the box and takes 50.
  const Case cases[] = {
      {"cmdWarFunds1", "txtWarFunds1", "초기 군자금", "", "", "999999", "999999"},
      {"cmdWarFunds1", "txtWarFunds1", "초기 군자금", "abc", "0", "1000000", "0"},
      {"cmdDefLevel", "txtDefLevel", "초기레벨", "", "", "99", "99"},
      {"cmdDefLevel", "txtDefLevel", "초기레벨", "lv", "1", std::nullopt, "1"},
      {"cmdDangerHPPercent", "txtDangerHPPercent", "위기라고 판단하는 HP의 비율", "x", "33", "0", "33"},
      {"cmdDangerHPPercent", "txtDangerHPPercent", "위기라고 판단하는 HP의 비율", "", "", "50", "50"},
  };
  for (const Case& c : cases) {
    // Labels each failure with the button and the text put into the box.
    SCOPED_TRACE(std::string(c.button) + " " + c.boxText);
    auto* box = Control<QLineEdit>(page, c.box);
    if (!c.boxText.empty()) box->setText(QString::fromStdString(c.boxText));
    // With no fixed start, the dialog must open on whatever the box shows now.
    std::string start = c.start.empty() ? box->text().toStdString() : c.start;
    w.ProjectOpened();
    // A double click on the box opens the same dialog as its button.
    NumberAsked asked = AnswerNumber([&] { DoubleClick(box); }, c.typed);
    EXPECT_EQ(asked.title, c.title);
    EXPECT_EQ(asked.start, start);
    EXPECT_EQ(box->text().toStdString(), c.shown);
    EXPECT_TRUE(w.Changed);
  }
  // The end values left by the last case of each field; optSubPage_2 selected member 3.
  EXPECT_EQ(party.TeamWarFunds(), 0);
  EXPECT_EQ(party.MemberDefaultLevel(3), 1);
  EXPECT_EQ(party.MemberDangerHPPercent(3), 50);

  // The answer is queued before the click; its leading spaces are not kept in the stored
  // description.
  dialogs.AnswerText("  A brave band");
  Control<QPushButton>(page, "cmdAbout1")->click();
  EXPECT_EQ(dialogs.shown().back().title, "주인공 파티의 설명");
  EXPECT_EQ(dialogs.shown().back().text, " 64문자까지의 문자열을 입력해주세요.");
  EXPECT_EQ(party.TeamAbout(), "A brave band");
}

TEST_F(PartyTest, UnitsAndStrategiesArePickedAndDropped) {
  frmProjectPlayer* page = Party();
  clsProjectGorvPlayer& party = w.ProjectPlayer1();
  Control<QPushButton>(page, "optProperty_1")->click();
  // optSubPage_1 selects member 2.
  Control<QPushButton>(page, "optSubPage_1")->click();
  auto* unit = Control<QLineEdit>(page, "txtUnit");

  w.ProjectOpened();
  std::string before = party.MemberUnit(2);
  // A cancelled picker leaves the unit as it was and does not mark the project changed.
  EXPECT_EQ(AnswerPicker([&] { Control<QPushButton>(page, "cmdUnit")->click(); }, std::nullopt), "유닛 (*.unt)의 선택");
  EXPECT_EQ(party.MemberUnit(2), before);
  EXPECT_FALSE(w.Changed);
  // A double click on the unit box opens the same picker; the chosen name is stored without its
  // .unt ending.
  AnswerPicker([&] { DoubleClick(unit); }, "sage.unt");
  EXPECT_EQ(unit->text(), QString("sage"));
  EXPECT_EQ(party.MemberUnit(2), "sage");
  EXPECT_TRUE(w.Changed);
  // The strategy picker has its own caption and lists .stg files.
  EXPECT_EQ(AnswerPicker([&] { Control<QPushButton>(page, "cmdFriendDangerStrategy")->click(); }, "support.stg"),
            "전략 (*.stg)의 선택");
  EXPECT_EQ(party.MemberStrategyFriendDanger(2), "support");

  // One drop of a list entry on a box; an empty `stored` means the box must keep the text it had.
  struct Drop {
    const char* box;
    std::string dragged;
    std::string stored;  // "" : refused
  };
  // Only the ending matching the box's kind is taken, in either case, and the name is cut at its
  // first dot, so "a.b.UNT" gives "a"; a wrong ending or an empty name is refused.
  const Drop drops[] = {{"txtUnit", "Knight.unt", "Knight"},
                        {"txtUnit", "Knight.stg", ""},
                        {"txtUnit", "a.b.UNT", "a"},
                        {"txtDefaultStrategy", "calm.stg", "calm"},
                        {"txtSelfDangerStrategy", "hero.unt", ""},
                        {"txtFriendDangerStrategy", "", ""}};
  for (const Drop& d : drops) {
    SCOPED_TRACE(std::string(d.box) + " " + d.dragged);
    auto* box = Control<QLineEdit>(page, d.box);
    std::string shown = box->text().toStdString();
    w.ProjectOpened();
    // DropListEntry sets gv::DraggedFileName as well as the dropped text.
    DropListEntry(box, d.dragged);
    EXPECT_EQ(box->text().toStdString(), d.stored.empty() ? shown : d.stored);
    EXPECT_TRUE(w.Changed);
  }
  // The last unit taken by a drop, "a", is the one left in member 2.
  EXPECT_EQ(party.MemberUnit(2), "a");
  EXPECT_EQ(party.MemberStrategyDefault(2), "calm");
  // The leader's unit is the one never cleared from here.
  Control<QPushButton>(page, "optSubPage_0")->click();
  // With the leader selected, delUnit is off again.
  EXPECT_FALSE(Control<QPushButton>(page, "delUnit")->isEnabled());
}

TEST_F(PartyTest, TheInfoWindowPictureMustFitItsSizeAndBytes) {
  frmProjectPlayer* page = Party();
  const std::string target = project + "/gorvpc1.rg";
  // The picture file as the sample holds it; no refused import may change it.
  const std::string original = TempDir::Read(target);
  TempDir dir;
  const std::string good = Bmp8(dir, "good.bmp", 360, 104);
  // An 8-bit bitmap has a 54-byte header, a 1024-byte palette and one byte per pixel: 54 + 1024 +
  // 360 * 104 = 38518.
  ASSERT_EQ(TempDir::Read(good).size(), 38518u);
  // One pixel wider than the picture the import allows.
  const std::string wide = Bmp8(dir, "wide.bmp", 361, 104);
  const std::string deep = Bmp24(dir.File("deep.bmp"), 360, 104);
  ASSERT_GT(TempDir::Read(deep).size(), 65536u);
  // It starts like a bitmap but holds no picture.
  const std::string garbage = dir.Write("garbage.bmp", "BM not a picture at all");
  // Every rejected file is followed by this second box.
  const std::string refused = "\r\n소스를 설정할 수 없습니다.";
  struct Case {
    std::string file;
    std::vector<std::string> messages;
  };
  // A missing file gets only its own message, without the second box that the other rejections
  // add.
  const Case cases[] = {
      {wide,
       {wide + " 사이즈가 부적절합니다.\r\n사용가 능한 그림은 ，가로 360도트，세로 104도트 에 한합니다.", refused}},
      {deep, {deep + " 사용할 수 없습니다. 파일 사이즈가 너무 큽니다.", refused}},
      {garbage, {RunError::DescriptionOf(err::BadFormat) + refused}},
      {dir.File("missing.bmp"), {dir.File("missing.bmp") + " 는 없습니다."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    dialogs.Clear();
    dialogs.AnswerFile(c.file);
    // One Ok is queued for each box the case expects.
    for (std::size_t box = 0; box < c.messages.size(); ++box) dialogs.AnswerMsgBox(mb::Ok);
    w.ProjectOpened();
    Control<QPushButton>(page, "cmdSourcePath_0")->click();
    EXPECT_EQ(dialogs.Messages(), c.messages);
    EXPECT_EQ(TempDir::Read(target), original);
    EXPECT_TRUE(w.Changed);
  }
  ASSERT_FALSE(dialogs.shown().empty());
  // The file request's filter pairs a description and a pattern, joined by a bar.
  EXPECT_EQ(dialogs.shown()[0].request.filter, "비트맵 파일 (*.bmp)|*.bmp");

  // A cancelled dialog says nothing.
  dialogs.Clear();
  // A double click on the picture opens the same file request; with no file queued it ends as
  // cancelled, and that request is the only thing shown.
  DoubleClick(Control<QLabel>(page, "imgSource_0"));
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_EQ(dialogs.shown().size(), 1u);

  // An accepted bitmap is copied byte for byte into the picture file and shown at once.
  dialogs.AnswerFile(good);
  Control<QPushButton>(page, "cmdSourcePath_0")->click();
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_EQ(TempDir::Read(target), TempDir::Read(good));
  EXPECT_EQ(Control<QLabel>(page, "imgSource_0")->pixmap().toImage().pixelColor(0, 0),
            QImage(QString::fromStdString(good)).pixelColor(0, 0));

  // The second party's picture goes to its own file through the same import.
  const std::string second = project + "/gorvpc2.rg";
  // Kept so that the import for the second party can be shown to leave the first party's picture
  // alone.
  const std::string firstNow = TempDir::Read(target);
  dialogs.Clear();
  // The wide file is refused for the second party too, with the same two boxes, each answered Ok.
  dialogs.AnswerFile(wide);
  dialogs.AnswerMsgBox(mb::Ok);
  dialogs.AnswerMsgBox(mb::Ok);
  Control<QPushButton>(page, "cmdSourcePath_1")->click();
  EXPECT_EQ(dialogs.Messages(), cases[0].messages);
  dialogs.AnswerFile(good);
  Control<QPushButton>(page, "cmdSourcePath_1")->click();
  EXPECT_EQ(TempDir::Read(second), TempDir::Read(good));
  EXPECT_EQ(TempDir::Read(target), firstNow);
  EXPECT_FALSE(Control<QLabel>(page, "imgSource_1")->pixmap().isNull());
}

TEST_F(PartyTest, ABitmapDroppedOnThePictureIsTakenOthersBeep) {
  frmProjectPlayer* page = Party();
  const std::string target = project + "/gorvpc1.rg";
  TempDir dir;
  // The upper-case ending must still count as a bitmap.
  const std::string upper = Bmp8(dir, "PIC.BMP", 360, 104);
  // Bitmap bytes under a .png name, so only the name's ending can turn it away.
  const std::string png = dir.Write("pic.png", TempDir::Read(upper));
  auto* picture = Control<QLabel>(page, "imgSource_0");
  // Neither the png file nor a drop carrying no files changes the picture.
  for (const std::string& file : {png, std::string()}) {
    QMimeData data;
    if (!file.empty()) data.setUrls({QUrl::fromLocalFile(QString::fromStdString(file))});
    w.ProjectOpened();
    std::string before = TempDir::Read(target);
    DropOn(picture, data);
    EXPECT_EQ(TempDir::Read(target), before);
    EXPECT_TRUE(w.Changed);
  }
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(upper))});
  // The upper-case .BMP file is taken, and without any box.
  DropOn(picture, data);
  EXPECT_EQ(TempDir::Read(target), TempDir::Read(upper));
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(PartyTest, PartyEditsReachTheirFileWhenTheProjectIsSaved) {
  frmProjectPlayer* page = Party();
  // The second party's file before the save, to show that the save leaves it the same.
  const std::string second = TempDir::Read(project + "/gorvpl2.gorv");
  AnswerNumber([&] { Control<QPushButton>(page, "cmdWarFunds1")->click(); }, "4321");
  Control<QPushButton>(page, "optProperty_1")->click();
  // optSubPage_7 selects member 8.
  Control<QPushButton>(page, "optSubPage_7")->click();
  AnswerPicker([&] { Control<QPushButton>(page, "cmdUnit")->click(); }, "healer.unt");
  Control<QCheckBox>(page, "chkPhoenix")->click();
  // The flag is read after the click, because its start comes from the sample project.
  bool phoenix = Control<QCheckBox>(page, "chkPhoenix")->isChecked();
  // Saving clears Changed and writes the first party's record, which is then read back from its
  // file.
  Action(&w, "mnuFileSave")->trigger();
  EXPECT_FALSE(w.Changed);
  clsProjectGorvPlayer saved;
  ASSERT_TRUE(saved.InputFile(project + "/gorvpl1.gorv"));
  EXPECT_EQ(saved.TeamWarFunds(), 4321);
  EXPECT_EQ(saved.MemberUnit(8), "healer");
  EXPECT_EQ(saved.MemberPhoenix(8), phoenix ? 1 : 0);
  // The saved file holds exactly the record the main window holds.
  EXPECT_EQ(saved.Record().Bytes(), w.ProjectPlayer1().Record().Bytes());
  // The second party keeps what its file holds.
  EXPECT_EQ(TempDir::Read(project + "/gorvpl2.gorv"), second);
}

TEST_F(PartyTest, ARoleNoEntryHoldsIsReportedAndNeverOverwritten) {
  clsProjectGorvPlayer& party = w.ProjectPlayer1();
  // The combo has three entries, so role 7 matches none of them.
  party.SetMemberRole(1, 7);
  party.SetMemberRole(2, 1);
  dialogs.Clear();
  // One Ok is queued for the box the load brings up.
  dialogs.AnswerMsgBox(mb::Ok);
  Reload(ProjectPage::Player);
  frmProjectPlayer* page = Party();
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{ToFullWidth(RunError::DescriptionOf(err::InvalidCall)) + ":5"});
  EXPECT_EQ(dialogs.shown()[0].title, "주인공 파티");
  // The rest of the page is there all the same.
  EXPECT_EQ(page->size(), QSize(304, 294));
  EXPECT_FALSE(Control<QWidget>(page, "pfrProperty_0")->isHidden());
  EXPECT_EQ(Control<QLineEdit>(page, "txtWarFunds1")->text().toStdString(), std::to_string(party.TeamWarFunds()));
  auto* role = Control<QComboBox>(page, "cmbRole");
  EXPECT_EQ(role->count(), 3);
  // Index -1: no entry is selected for the role that has no entry.
  EXPECT_EQ(role->currentIndex(), -1);
  Control<QPushButton>(page, "optProperty_1")->click();
  Control<QPushButton>(page, "optSubPage_1")->click();
  // Member 2's valid role shows, and going back to member 1 selects nothing again.
  EXPECT_EQ(role->currentIndex(), 1);
  Control<QPushButton>(page, "optSubPage_0")->click();
  EXPECT_EQ(role->currentIndex(), -1);
  // Showing a member does not rewrite either role.
  EXPECT_EQ(party.MemberRole(1), 7);
  EXPECT_EQ(party.MemberRole(2), 1);
  // Only a choice made in the combo replaces the stored 7.
  role->setCurrentIndex(2);
  EXPECT_EQ(party.MemberRole(1), 2);
}

TEST_F(PartyTest, TabsTeamsAndMembersHaveOneButtonDownAtATime) {
  frmProjectPlayer* page = Party();
  Button(&w, "chkProjectPlayer")->click();
  const QStringList tabs = Numbered("optProperty_%1", 0, 6);
  const QStringList teams = Numbered("optTeam_%1", 0, 2);
  const QStringList members = Numbered("optSubPage_%1", 0, 16);
  const QStringList members2 = Numbered("optSubPage2_%1", 0, 16);
  // Reversed copies, so that each group is walked forward and then back.
  QStringList tabsBack = tabs, membersBack = members, members2Back = members2;
  std::reverse(tabsBack.begin(), tabsBack.end());
  std::reverse(membersBack.begin(), membersBack.end());
  std::reverse(members2Back.begin(), members2Back.end());
  ExpectOneDownAtATime(page, tabs + tabsBack, teams + members + members2);
  // The member rows are walked only once the member tab is shown.
  Control<QPushButton>(page, "optProperty_1")->click();
  ExpectOneDownAtATime(page, members + membersBack, tabs + teams + members2);
  // The team buttons are switched back and forth, with the tab buttons passed as the others.
  ExpectOneDownAtATime(page, QStringList{"optTeam_1", "optTeam_0", "optTeam_1"}, tabs);
  ExpectOneDownAtATime(page, members2 + members2Back, tabs + teams + members);
  ExpectOneDownAtATime(page, tabsBack + tabs, teams + members + members2);
}

TEST_F(PartyTest, MemberRowsStandInThePagesOrder) {
  frmProjectPlayer* page = Party();
  // An empty suffix names the first team's controls; "2" names the second team's.
  for (const char* s : {"", "2"}) {
    SCOPED_TRACE(std::string("team suffix '") + s + "'");
    auto top = [&](const char* name) { return Control<QWidget>(page, QString(name) + s)->y(); };
    auto left = [&](const char* name) { return Control<QWidget>(page, QString(name) + s)->x(); };
    // Unit and role; the flags; level, danger HP and the self-danger strategy;
    // the default and friend-danger strategies; the last words.
    EXPECT_EQ(top("txtUnit"), top("cmbRole"));
    EXPECT_LT(top("txtUnit"), top("chkNotJoin"));
    EXPECT_EQ(top("chkNotJoin"), top("chkPhoenix"));
    EXPECT_LT(top("chkNotJoin"), top("txtDefLevel"));
    EXPECT_EQ(top("txtDefLevel"), top("txtDangerHPPercent"));
    EXPECT_EQ(top("txtDefLevel"), top("txtSelfDangerStrategy"));
    EXPECT_LT(left("txtDefLevel"), left("txtDangerHPPercent"));
    EXPECT_LT(left("txtDangerHPPercent"), left("txtSelfDangerStrategy"));
    EXPECT_LT(top("txtDefLevel"), top("txtDefaultStrategy"));
    EXPECT_EQ(top("txtDefaultStrategy"), top("txtFriendDangerStrategy"));
    EXPECT_LT(left("txtDefaultStrategy"), left("txtFriendDangerStrategy"));
    EXPECT_LT(top("txtDefaultStrategy"), top("txtLostMessage"));
  }
}

TEST_F(PartyTest, TheSecondPartyIsEditedLikeTheFirstAndReachesItsOwnFile) {
  frmProjectPlayer* page = Party();
  const std::string first = TempDir::Read(project + "/gorvpl1.gorv");
  clsProjectGorvPlayer& second = w.ProjectPlayer2();
  // With the second party's weapon list emptied, the sword inserted below lands in slot 1.
  second.TakeItemClear(1);
  Button(&w, "chkProjectPlayer")->click();
  Control<QPushButton>(page, "optTeam_1")->click();
  // Clicking the second team button makes ShownTeam 2.
  EXPECT_EQ(page->ShownTeam(), 2);

  // Every edit of the second party marks the project changed, as the first's do.
  auto edited = [&](const char* what, const std::function<void()>& edit) {
    SCOPED_TRACE(what);
    w.ProjectOpened();
    edit();
    EXPECT_TRUE(w.Changed);
  };
  edited("team name", [&] {
    dialogs.AnswerText("Fen Raiders");
    Control<QPushButton>(page, "cmdTeamName2")->click();
    EXPECT_EQ(dialogs.shown().back().title, "팀２의 호칭");
  });
  edited("war funds", [&] { AnswerNumber([&] { Control<QPushButton>(page, "cmdWarFunds2")->click(); }, "777"); });
  edited("description", [&] {
    dialogs.AnswerText("The band every enemy party starts from");
    Control<QPushButton>(page, "cmdAbout2")->click();
    EXPECT_EQ(dialogs.shown().back().title, "팀２의 설명");
  });
  Control<QPushButton>(page, "optProperty_1")->click();
  // The second party has its own selected member, and it also starts at 0.
  EXPECT_EQ(page->SelectedMember2, 0);
  Control<QPushButton>(page, "optSubPage2_3")->click();
  EXPECT_EQ(page->SelectedMember2, 3);
  // Selecting a member of the second party leaves the first party's selection alone.
  EXPECT_EQ(page->SelectedMember, 0) << "the first party's member stays where it was";
  edited("unit", [&] {
    EXPECT_EQ(AnswerPicker([&] { Control<QPushButton>(page, "cmdUnit2")->click(); }, "sage.unt"),
              "유닛 (*.unt)의 선택");
  });
  edited("level", [&] {
    NumberAsked asked = AnswerNumber([&] { DoubleClick(Control<QLineEdit>(page, "txtDefLevel2")); }, "42");
    EXPECT_EQ(asked.title, "초기레벨");
  });
  edited("danger HP", [&] {
    NumberAsked asked = AnswerNumber([&] { Control<QPushButton>(page, "cmdDangerHPPercent2")->click(); }, "25");
    EXPECT_EQ(asked.title, "위기라고 판단하는  HP의 비율");
  });
  edited("phoenix", [&] { Control<QCheckBox>(page, "chkPhoenix2")->click(); });
  edited("last words", [&] {
    dialogs.AnswerText("The fen keeps its own");
    Control<QPushButton>(page, "cmdLostMessage2")->click();
    EXPECT_EQ(dialogs.shown().back().title, "사망시의 메시지");
  });
  bool phoenix = Control<QCheckBox>(page, "chkPhoenix2")->isChecked();
  EXPECT_EQ(Control<QCheckBox>(page, "chkNotJoin2")->text(), QString::fromUtf8("파티에 미참가"));
  Control<QPushButton>(page, "optProperty_2")->click();
  edited("held weapon", [&] {
    // The second team's weapon list and its buttons carry the suffix _4, where the first team's
    // carry _0.
    AnswerPicker([&] { Control<QPushButton>(page, "cmdItemInsert_4")->click(); }, "sword.wpn");
    EXPECT_EQ(Control<QListWidget>(page, "lstItem_4")->count(), 1);
  });
  edited("its count", [&] {
    // The count goes to the entry just inserted, which is selected, so slot 1 holds 3.
    AnswerNumber([&] { Control<QPushButton>(page, "cmdItemCount_4")->click(); }, "3");
  });
  SaveScreen(page, "party_page_team2_edited");

  // Saving writes the second party's file, read back here field by field.
  Action(&w, "mnuFileSave")->trigger();
  EXPECT_FALSE(w.Changed);
  clsProjectGorvPlayer saved;
  ASSERT_TRUE(saved.InputFile(project + "/gorvpl2.gorv"));
  EXPECT_EQ(saved.TeamName(), "Fen Raiders");
  EXPECT_EQ(saved.TeamWarFunds(), 777);
  EXPECT_EQ(saved.TeamAbout(), "The band every enemy party starts from");
  EXPECT_EQ(saved.MemberUnit(4), "sage");
  EXPECT_EQ(saved.MemberDefaultLevel(4), 42);
  EXPECT_EQ(saved.MemberDangerHPPercent(4), 25);
  EXPECT_EQ(saved.MemberPhoenix(4), phoenix ? 1 : 0);
  EXPECT_EQ(saved.MemberLastMessage(4), "The fen keeps its own");
  EXPECT_EQ(saved.TeamTakeWeaponFile(1), "sword");
  EXPECT_EQ(saved.TeamTakeWeaponCount(1), 3);
  // The first party's file keeps the bytes it had before the second party was edited.
  EXPECT_EQ(TempDir::Read(project + "/gorvpl1.gorv"), first) << "the first party is untouched";

  // Back on the first team, on the member tab, its own member shows.
  Control<QPushButton>(page, "optProperty_1")->click();
  // On the member tab again, the second team shows its member 1.
  EXPECT_EQ(Control<QLineEdit>(page, "txtUnit2")->text().toStdString(), second.MemberUnit(1));
  Control<QPushButton>(page, "optTeam_0")->click();
  // The first team button shows the first party's member 1 unit in the first team's box.
  EXPECT_EQ(Control<QLineEdit>(page, "txtUnit")->text().toStdString(), w.ProjectPlayer1().MemberUnit(1));
}

TEST_F(PartyTest, TheFirstPartysNameAndLastWordsAreEditedToo) {
  frmProjectPlayer* page = Party();
  dialogs.AnswerText("Dawn Company");
  // The first team's name goes through a text prompt with its own title and a 16-character limit.
  Control<QPushButton>(page, "cmdTeamName1")->click();
  EXPECT_EQ(dialogs.shown().back().title, "팀１의 호칭");
  EXPECT_EQ(dialogs.shown().back().text, " 16문자까지의 문자열을 입력해주세요.");
  EXPECT_EQ(w.ProjectPlayer1().TeamName(), "Dawn Company");
  Control<QPushButton>(page, "optProperty_1")->click();
  Control<QPushButton>(page, "optSubPage_2")->click();
  // 64 single-byte characters pass the prompt; the record keeps 48 of them.
  dialogs.AnswerText(std::string(64, 'w'));
  // A double click on the last-words box opens its text prompt for member 3, selected through
  // optSubPage_2.
  DoubleClick(Control<QLineEdit>(page, "txtLostMessage"));
  EXPECT_EQ(Control<QLineEdit>(page, "txtLostMessage")->text().toStdString(), std::string(64, 'w'));
  // The box shows all 64 characters, while the record keeps only the first 48.
  EXPECT_EQ(w.ProjectPlayer1().MemberLastMessage(3), std::string(48, 'w'));
}
