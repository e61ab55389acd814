// The town stage wizard: a new town's values and layout, the sample town
// shown, edited and read back with what it does not edit untouched, the
// shop's places and drops, the price prompt, the background's checks, the
// town's own wordings and the companion copy.
#include <QListWidget>

#include "common/FileIO.h"
#include "common/Functions.h"
#include "designer/wizards/ImageBox.h"
#include "designer/wizards/WizardFixture.h"
#include "designer/wizards/stages/frmWizAdventureStage.h"
#include "resources/clsResAdventureStage.h"

using namespace gv;
using namespace gvtest;

namespace {

// Helpers for the town wizard tests. Background writes a 480 by 360 bitmap outside the project and
// passes length on to Bitmap; the size test below uses 180000 and 180001 to land on either side of
// the byte limit.
class TownStageWizard : public WizardTest {
 protected:
  std::string Background(const std::string& name, std::size_t length = 0) {
    return WriteOutside(name, Bitmap(480, 360, length));
  }
  static bool Checked(QObject* w, const char* name) { return Control<QCheckBox>(w, name)->isChecked(); }
  // Builds the name of one member of a control array, e.g. Entry("cmdCloth", 5) gives
  // "cmdCloth_5".
  static QString Entry(const char* name, int element) { return QString("%1_%2").arg(name).arg(element); }
  // Reads the text of one shop box. Box i holds list entry i + 1, so Shown(w, "txtWeapon", 0) is
  // compared with ListWeapon(1).
  static std::string Shown(QObject* w, const char* name, int element) {
    return Control<QLineEdit>(w, Entry(name, element))->text().toStdString();
  }
};

using ListGet = std::string (clsResAdventureStage::*)(std::int16_t) const;

// Walks the list one-based, from 1 through ListEntries, so element 0 of the result is entry 1, the
// same offset the shop boxes use. The comparisons below expect eight entries.
std::vector<std::string> ListOf(const clsResAdventureStage& s, ListGet get) {
  std::vector<std::string> out;
  for (std::int16_t n = 1; n <= clsResAdventureStage::ListEntries; ++n) out.push_back((s.*get)(n));
  return out;
}

}  // namespace

// Covers two windows. The first is given a name and a price but no background, and is closed. The
// second gets a background and is saved, which shows what a new town writes to disk.
TEST_F(TownStageWizard, ANewTownOffersAllThreeScreensAtPrice100AndCannotBeSavedWithoutABackground) {
  auto* w = Make<frmWizAdventureStage>();
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("(UNTITLED) - 거리 스테이지"));
  EXPECT_EQ(w->size(), QSize(506, 372));
  const std::pair<const char*, QRect> places[] = {{"pfrProperty_0", QRect(0, 34, 506, 332)},
                                                  {"pfrProperty_1", QRect(0, 34, 506, 332)},
                                                  {"cmdSave", QRect(6, 6, 24, 22)},
                                                  {"optProperty_0", QRect(38, 6, 232, 22)},
                                                  {"optProperty_1", QRect(270, 6, 232, 22)}};
  for (const auto& [name, rect] : places) EXPECT_EQ(Control<QWidget>(w, name)->geometry(), rect) << name;
  EXPECT_EQ(Control<QPushButton>(w, "optProperty_1")->text(), QString::fromUtf8("상점"));
  EXPECT_EQ(Control<QPushButton>(w, "cmdPlay")->toolTip(), QString::fromUtf8("재생"));
  EXPECT_FALSE(Control<QWidget>(w, "cmdPlay")->isVisibleTo(w));
  EXPECT_FALSE(Control<QWidget>(w, "cmdStop")->isVisibleTo(w));
  for (const char* c : {"chkOrganize", "chkShop", "chkData"}) EXPECT_TRUE(Checked(w, c)) << c;
  EXPECT_EQ(w->Stage().Organize1Enabled(), 1);
  EXPECT_EQ(w->Stage().Shop1Enabled(), 1);
  EXPECT_EQ(w->Stage().Data1Enabled(), 1);
  EXPECT_EQ(Text(w, "txtPriceLevel"), "100");
  for (int i = 0; i < 8; ++i)
    for (const char* list : {"txtWeapon", "txtCloth", "txtUsableItem"}) EXPECT_EQ(Shown(w, list, i), "") << list << i;
  EXPECT_EQ(Control<QLabel>(w, "lblClothTitle_7")->text(), QString::fromUtf8("방어기구8 :"));

  // The queued text answers the name prompt that CreateNewFile raises. The same answer gives the
  // caption checked on the second window.
  dialogs.AnswerText("market");
  w->CreateNewFile();
  Click(w, "optProperty_1");
  AnswerNumber(w, "cmdPriceLevel", 90);
  // Changing the price is not enough to enable saving; only choosing a background does that, as
  // the second window shows.
  EXPECT_FALSE(Enabled(w, "cmdSave")) << "no background yet";
  dialogs.Clear();
  w->close();
  EXPECT_TRUE(dialogs.shown().empty()) << "a town that cannot be saved is closed without a question";

  auto* v = Make<frmWizAdventureStage>();
  dialogs.AnswerText("market");
  v->CreateNewFile();
  // Creating a new file by itself does not count as an unsaved change.
  EXPECT_FALSE(v->IsChanged());
  dialogs.AnswerFile(Background("square.bmp"));
  // The double click opens the file prompt, and the queued square.bmp answers it.
  DoubleClick(v, "imgSource");
  EXPECT_TRUE(Enabled(v, "cmdSave"));
  EXPECT_EQ(v->windowTitle(), QString::fromUtf8("market - 거리 스테이지"));
  ASSERT_TRUE(v->cmdSave_Click());
  clsResAdventureStage s = Read<clsResAdventureStage>("market.sta");
  EXPECT_EQ(s.Organize1Enabled(), 1);
  EXPECT_EQ(s.Shop1Enabled(), 1);
  EXPECT_EQ(s.Data1Enabled(), 1);
  EXPECT_EQ(s.PriceLevel(), 100);
  // A sum of zero means all three shop lists are empty, since none of the counts can be negative.
  EXPECT_EQ(s.ListWeapons() + s.ListCloths() + s.ListUsableItems(), 0);
  // The background is stored beside the record as market.sta.r1, holding the chosen bitmap's bytes
  // exactly.
  EXPECT_EQ(TempDir::Read(File("market.sta.r1")), Bitmap(480, 360));
}

// port.sta is village.sta with three fields altered. before is read back from disk, so the
// expectations follow whatever the sample actually holds.
TEST_F(TownStageWizard, TheSampleTownIsEditedInPlaceAndWhatItDoesNotEditIsKept) {
  Variant<clsResAdventureStage>("village.sta", "port.sta", [](clsResAdventureStage& s) {
    s.SetData1Enabled(0);
    s.SetPriceLevel(120);
    s.SetShop2CommandNameWeapon("칼");
  });
  clsResAdventureStage before = Read<clsResAdventureStage>("port.sta");
  auto* w = Open<frmWizAdventureStage>("port.sta");
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("port.sta - 거리 스테이지"));
  // A loaded background is shown as a fixed text rather than as a path.
  EXPECT_EQ(Str(w, "txtSourcePath"), "(설정마침)");
  EXPECT_EQ(Str(w, "txtBGM"), "village");
  EXPECT_TRUE(Checked(w, "chkOrganize"));
  EXPECT_TRUE(Checked(w, "chkShop"));
  EXPECT_FALSE(Checked(w, "chkData"));
  auto* picture = Control<ImageBox>(w, "imgSource");
  // The picture box is smaller than the 480 by 360 picture it holds.
  EXPECT_EQ(picture->size(), QSize(328, 247));
  EXPECT_EQ(picture->Picture().size(), QSize(480, 360));
  EXPECT_FALSE(w->IsChanged());
  SaveScreen(w, "wizard_town_stage_general");
  Click(w, "optProperty_1");
  EXPECT_EQ(Text(w, "txtPriceLevel"), "120");
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(Shown(w, "txtWeapon", i), before.ListWeapon(static_cast<std::int16_t>(i + 1))) << i;
    EXPECT_EQ(Shown(w, "txtCloth", i), before.ListCloth(static_cast<std::int16_t>(i + 1))) << i;
    EXPECT_EQ(Shown(w, "txtUsableItem", i), before.ListUsableItem(static_cast<std::int16_t>(i + 1))) << i;
  }
  // Switching tabs and filling the shop boxes from the file does not mark the window changed.
  EXPECT_FALSE(w->IsChanged());
  SaveScreen(w, "wizard_town_stage_shop");

  // Clearing weapon box 2 empties entry 3 and is enough to enable saving.
  Click(w, "delWeapon_2");
  EXPECT_TRUE(Enabled(w, "cmdSave"));
  // Pick returns the title of the picker it opened, so each list's picker is checked to be
  // restricted to its own file kind.
  EXPECT_EQ(Pick(w, Entry("cmdCloth", 5), "robe.clt"), "방어기구 (*.clt)의 선택");
  EXPECT_EQ(Pick(w, Entry("cmdUsableItem", 7), "herb.ius"), "소모품 (*.ius)의 선택");
  // The capitalised extension is accepted; the name is stored as "SWORD", without the extension.
  DropListFile(w, "txtWeapon_7", "SWORD.WPN");
  DropListFile(w, "txtWeapon_0", "robe.clt");
  // Only the cloth file dropped on weapon box 0 is refused. It beeps once and leaves entry 1 as it
  // was.
  EXPECT_EQ(beeps, 1);
  // A double click on a box opens the picker of its own entry.
  WithModal([&] { DoubleClick(w, "txtWeapon_6"); },
            [&](QWidget* dialog) {
              auto* list = Control<QListWidget>(dialog, "lstFile");
              auto spear = list->findItems("spear.wpn", Qt::MatchExactly);
              ASSERT_EQ(spear.size(), 1);
              list->setCurrentItem(spear.front());
              Control<QPushButton>(dialog, "cmdOK")->click();
            });
  // Back on the general tab, unticking the shop and clearing the music. These are the last edits
  // before the save.
  Click(w, "optProperty_0");
  Click(w, "chkShop");
  Click(w, "delBGM");
  ASSERT_TRUE(w->cmdSave_Click());

  clsResAdventureStage s = Read<clsResAdventureStage>("port.sta");
  std::vector<std::string> weapons = ListOf(before, &clsResAdventureStage::ListWeapon);
  // The expected weapons: box 2 cleared, box 6 taken from the picker, box 7 from the drop. Every
  // other entry is kept from the file.
  weapons[2] = "";
  weapons[6] = "spear";
  weapons[7] = "SWORD";
  EXPECT_EQ(ListOf(s, &clsResAdventureStage::ListWeapon), weapons);
  std::vector<std::string> cloths = ListOf(before, &clsResAdventureStage::ListCloth);
  cloths[5] = "robe";
  EXPECT_EQ(ListOf(s, &clsResAdventureStage::ListCloth), cloths);
  // Usable item box 7 is entry 8, and entry 1 is untouched.
  EXPECT_EQ(s.ListUsableItem(8), "herb");
  EXPECT_EQ(s.ListUsableItem(1), before.ListUsableItem(1));
  EXPECT_EQ(s.Shop1Enabled(), 0);
  EXPECT_EQ(s.Organize1Enabled(), 1);
  EXPECT_EQ(s.Data1Enabled(), 0);
  EXPECT_EQ(s.PriceLevel(), 120);
  EXPECT_EQ(s.StageBGM(), "");
  // These fields have no control in the wizard. They come through the edit and save exactly as the
  // file held them.
  EXPECT_EQ(s.Goto1CommandNameBranch1(), "동쪽 초원");
  EXPECT_EQ(s.Goto1CommandNameExit(), "닫는다");
  EXPECT_EQ(s.Shop2CommandNameWeapon(), "칼");
}

// Each answer acts on the price left by the one before it, so the cases run in order.
TEST_F(TownStageWizard, ThePricePromptAdmitsOneTo250AndStartsFromTheShownValue) {
  auto* w = Make<frmWizAdventureStage>();
  Click(w, "optProperty_1");
  NumberAsked asked = AnswerNumber(w, "cmdPriceLevel", 250);
  EXPECT_EQ(asked.title, "물가％");
  // The prompt starts from the text shown in txtPriceLevel, which is "100" for a new town.
  EXPECT_EQ(asked.start, "100");
  EXPECT_EQ(w->Stage().PriceLevel(), 250);
  struct Case {
    std::optional<int> answer;
    const char* shown;
  };
  // Out of range and cancelled answers keep the value shown before.
  const Case cases[] = {{251, "250"}, {0, "250"}, {std::nullopt, "250"}, {1, "1"}, {std::nullopt, "1"}};
  // 251 and 0 are refused and cancelling keeps 250; then 1 is taken, and cancelling again keeps 1.
  for (const Case& c : cases) {
    AnswerNumber(w, "cmdPriceLevel", c.answer);
    EXPECT_EQ(Text(w, "txtPriceLevel"), c.shown) << c.answer.value_or(-1);
    EXPECT_EQ(std::to_string(w->Stage().PriceLevel()), c.shown);
  }
  // With the box emptied, the prompt starts at 100. Cancelling then sets the stage's price to 100
  // rather than leaving it as it was.
  Control<QLineEdit>(w, "txtPriceLevel")->setText("");
  EXPECT_EQ(AnswerNumber(w, "cmdPriceLevel", std::nullopt).start, "100");
  EXPECT_EQ(w->Stage().PriceLevel(), 100);
}

// Each case first drops two files of other kinds, then one of its own. Four cases with two
// refusals each give the eight beeps counted after the loop.
TEST_F(TownStageWizard, EachShopListAndTheMusicTakeTheirOwnKindOnly) {
  auto* w = Make<frmWizAdventureStage>();
  struct Case {
    const char* box;
    const char* file;
    const char* title;
    std::vector<const char*> others;
  };
  const Case cases[] = {{"txtBGM", "village.mus", "village", {"bell.sde", "sword.wpn"}},
                        {"txtWeapon_4", "mace.wpn", "mace", {"amulet.clt", "herb.ius"}},
                        {"txtCloth_0", "buckler.clt", "buckler", {"mace.wpn", "village.mus"}},
                        {"txtUsableItem_3", "ether.ius", "ether", {"buckler.clt", "hero.unt"}}};
  for (const Case& c : cases) {
    for (const char* other : c.others) DropListFile(w, c.box, other);
    // Files of the wrong kind leave the box empty.
    EXPECT_EQ(Str(w, c.box), "") << c.box;
    DropListFile(w, c.box, c.file);
    // An accepted file is shown by its name without the extension.
    EXPECT_EQ(Str(w, c.box), c.title);
  }
  EXPECT_EQ(beeps, 8);
  EXPECT_EQ(w->Stage().StageBGM(), "village");
  EXPECT_EQ(ListOf(w->Stage(), &clsResAdventureStage::ListWeapon),
            (std::vector<std::string>{"", "", "", "", "mace", "", "", ""}));
  EXPECT_EQ(w->Stage().ListCloth(1), "buckler");
  EXPECT_EQ(w->Stage().ListUsableItem(4), "ether");
  // The usable item count reflects the one filled entry.
  EXPECT_EQ(w->Stage().ListUsableItems(), 1);
}

TEST_F(TownStageWizard, TheBackgroundMustBeA480By360BitmapOfAtMost180000Bytes) {
  auto* w = Make<frmWizAdventureStage>();
  // At exactly 180000 bytes the bitmap is accepted without any box, and its path is shown.
  std::string good = Background("good.bmp", 180000);
  DropFiles(w, "txtSourcePath", {good});
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Str(w, "txtSourcePath"), good);
  // Each refusal of a file that exists is followed by this second box. That is why two Ok answers
  // are queued each time.
  const Box failed{"파일선택", "소스를 설정할 수 없습니다."};
  dialogs.Clear();
  std::string wide = WriteOutside("wide.bmp", Bitmap(481, 360));
  dialogs.AnswerMsgBox(mb::Ok);
  dialogs.AnswerMsgBox(mb::Ok);
  // One dot too wide is refused for its size before the general box appears.
  DropFiles(w, "imgSource", {wide});
  EXPECT_EQ(Boxes(), (BoxList{{"파일선택", wide + " 파일은 사이즈가 부적절합니다.\r\n사용가능한 그림은, 가로"
                                                  "480도트, 세로 360 에 한합니다."},
                              failed}));
  dialogs.Clear();
  std::string big = Background("big.bmp", 180001);
  dialogs.AnswerFile(big);
  dialogs.AnswerMsgBox(mb::Ok);
  dialogs.AnswerMsgBox(mb::Ok);
  Click(w, "cmdSourcePath");
  // Here the box titled with a space is shown for a file one byte over the limit.
  EXPECT_EQ(Boxes(), (BoxList{{"파일 선택", big + " 파일은 사용할 수 없습니다. 파일 사이즈가 너무 큽니다."}, failed}));
  dialogs.Clear();
  std::string gone = Outside("gone.bmp");
  dialogs.AnswerFile(gone);
  dialogs.AnswerMsgBox(mb::Ok);
  Click(w, "cmdSourcePath");
  // A missing file gets only its own box, without the general one.
  EXPECT_EQ(Boxes(), (BoxList{{"파일선택", gone + " 파일이 없습니다."}}));
  // After all three refusals, the earlier good background is still in place.
  EXPECT_EQ(Str(w, "txtSourcePath"), good);
  EXPECT_EQ(Control<ImageBox>(w, "imgSource")->Picture().width(), 480);
}

TEST_F(TownStageWizard, TheTownWordsItsTitleAndCloseQuestionsItsOwnWay) {
  Variant<clsResAdventureStage>("village.sta", "fixed.sta", [](clsResAdventureStage& s) { s.SetFixed(true); });
  dialogs.AnswerMsgBox(mb::Ok);
  auto* f = Open<frmWizAdventureStage>("fixed.sta");
  // The fixed file is refused with a single box, and the window is left hidden.
  EXPECT_EQ(Boxes(), (BoxList{{"파일 불러오기", "이 파일은 고칠 수 없습니다.  "}}));
  EXPECT_TRUE(f->isHidden());

  Variant<clsResAdventureStage>("village.sta", "inn.sta", [](clsResAdventureStage&) {});
  auto* w = Open<frmWizAdventureStage>("inn.sta");
  dialogs.Clear();
  w->close();
  EXPECT_TRUE(dialogs.shown().empty()) << "a window just loaded is closed without a question";
  EXPECT_TRUE(w->isHidden());

  w = Open<frmWizAdventureStage>("inn.sta");
  std::string picture = TempDir::Read(File("inn.sta.r1"));
  // The test overwrites the background copy with "kept" to see whether saving rewrites it, then
  // restores the real picture for the rename below.
  settings.dir().Write("Projects/Work/inn.sta.r1", "kept");
  Click(w, "chkData");
  ASSERT_TRUE(w->cmdSave_Click());
  EXPECT_EQ(TempDir::Read(File("inn.sta.r1")), "kept") << "saved under its own title: no copy";
  settings.dir().Write("Projects/Work/inn.sta.r1", picture);

  dialogs.Clear();
  // An invalid name is refused with a box, and no confirmation is asked.
  dialogs.AnswerText("a*b");
  dialogs.AnswerMsgBox(mb::Ok);
  Click(w, "cmdFileTitle");
  dialogs.AnswerText("inn2");
  // Answering No keeps the current title.
  dialogs.AnswerMsgBox(mb::No);
  Click(w, "cmdFileTitle");
  EXPECT_EQ(Str(w, "txtFileTitle"), "inn.sta");
  dialogs.AnswerText("inn2");
  dialogs.AnswerMsgBox(mb::Yes);
  Click(w, "cmdFileTitle");
  const Box renamed{"저장할 파일명 변경의 확인 ",
                    "저장할 파일의 이름을 inn2 파일로 변경하고, 저장할 때는 새로운 파일을 작성합니다. 괜찮겠습니까？"};
  // The invalid name gets one box; the No and Yes answers each follow the same confirmation.
  EXPECT_EQ(Boxes(), (BoxList{{"파일명의 입력", "a*b 무효한 파일명입니다."}, renamed, renamed}));
  EXPECT_EQ(Str(w, "txtFileTitle"), "inn2");

  dialogs.Clear();
  // Cancel on the save question leaves the window open.
  dialogs.AnswerMsgBox(mb::Cancel);
  w->close();
  EXPECT_FALSE(w->isHidden());
  // Yes saves under the new title inn2. This copies the background to inn2.sta.r1 and writes the
  // data setting clicked earlier.
  dialogs.AnswerMsgBox(mb::Yes);
  w->close();
  const Box asked{"inn2", "inn2 내용이 변경되었습니다.\r\n변경된 것을 저장합니까？"};
  EXPECT_EQ(Boxes(), (BoxList{asked, asked}));
  EXPECT_TRUE(w->isHidden());
  EXPECT_EQ(TempDir::Read(File("inn2.sta.r1")), picture);
  EXPECT_EQ(Read<clsResAdventureStage>("inn2.sta").Data1Enabled(), 0);
}
