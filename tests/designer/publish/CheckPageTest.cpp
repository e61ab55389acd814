// The check page: the unset-elements check and the reference-file check,
// their report blocks in the log, their summaries and their progress.
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <fstream>

#include "PublishFixture.h"
#include "designer/publish/frmProjectCheck.h"
#include "resources/clsResTeam.h"
#include "resources/clsResUnit.h"
#include "support/Screens.h"

using namespace gv;
using namespace gvtest;

namespace {

// The rule line of 70 dashes. A heading is recognised only when this exact line sits above and
// below its date and title lines.
const std::string kRule(70, '-');
const char* const kCaption = "프로젝트의 검사";
const char* const kUnsetTitle = " 프로젝트 미설정 요소의 검사 ：";
const char* const kFilesTitle = " 프로젝트 참조파일의 검사：";
// The only line a block holds when its check finds nothing. The trailing space is part of the text
// and is compared exactly.
const char* const kNothing = "문제가 발견되지 않았습니다. ";

// A block's title and its finding lines (the closing line included).
struct Block {
  // The heading's fourth line, kept as it is, leading space included, so it is compared whole
  // against kUnsetTitle or kFilesTitle.
  std::string title;
  // Every line after the heading up to the next heading, in log order, empty lines included.
  std::vector<std::string> lines;
};

// Splits the log into its blocks, checking each heading's form.
std::vector<Block> Blocks(const std::string& log) {
  // The log is cut at each CR LF first. Text after the last CR LF fails the expectation and is
  // dropped by the break.
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < log.size();) {
    std::size_t end = log.find("\r\n", at);
    EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
    if (end == std::string::npos) break;
    lines.push_back(log.substr(at, end - at));
    // Skips both bytes of the CR LF so the next line starts clean.
    at = end + 2;
  }
  std::vector<Block> blocks;
  // The date and time in the Korean form, whatever the host's settings.
  const QRegularExpression when(QString::fromUtf8("^\\d{4}-\\d\\d-\\d\\d (오전|오후) \\d{1,2}:\\d\\d:\\d\\d$"));
  // A heading spans five lines: empty, rule, date and time, title, rule. An empty line not
  // followed by that pattern is kept as a finding line of the current block.
  for (std::size_t i = 0; i < lines.size();) {
    // The i + 4 bound keeps the lookahead inside the vector when an empty line falls within the
    // last four lines.
    if (lines[i].empty() && i + 4 < lines.size() && lines[i + 1] == kRule && lines[i + 4] == kRule) {
      EXPECT_TRUE(when.match(QString::fromStdString(lines[i + 2])).hasMatch()) << lines[i + 2];
      blocks.push_back({lines[i + 3], {}});
      i += 5;
    } else {
      // A finding before any heading means the log does not start with a block. Parsing stops
      // there and returns what it has, which is empty.
      if (blocks.empty()) {
        ADD_FAILURE() << "a line before any heading: " << lines[i];
        return blocks;
      }
      blocks.back().lines.push_back(lines[i]);
      ++i;
    }
  }
  return blocks;
}

class CheckPage : public PublishTest {
 protected:
  // The page is looked up once per test, so each test acts on the same widget the shell shows.
  CheckPage() : page(PageOf<frmProjectCheck>(ProjectPage::Check)) {}
  // Clicking the button runs the checks through the same slot a user would. Message-box answers
  // must be queued before this call.
  void Check() { page->cmdCheck->click(); }
  frmProjectCheck* page;
};

}  // namespace

TEST_F(CheckPage, ANewProjectLacksItsStrategyTheTwentyEffectsAndItsLeader) {
  shell->ResetProjectObjects();
  EXPECT_EQ(page->windowTitle(), QString::fromUtf8("진행 체크 "));
  // One answer is queued per summary box. With both checks ticked, each check shows one box.
  dialogs.AnswerMsgBox(mb::Ok);
  dialogs.AnswerMsgBox(mb::Ok);
  Check();

  // Built in the order the check walks: the strategy, then 5 weapons times 4 facings in
  // weapon-major order, then the leader. 1 + 20 + 1 gives 22, the count the first summary names.
  std::vector<std::string> unset = {"●기본사양：표준 전략이 미설정"};
  for (const char* weapon : {"베기", "치기", "찌르기", "때리기", "쏘기"})
    for (const char* facing : {"남쪽", "서쪽", "동쪽", "북쪽"})
      unset.push_back(std::string("●기본사양：") + weapon + "·" + facing + " 이펙트가 미설정");
  unset.push_back("●주인공 파티：리더 유닛이 미설정");
  ASSERT_EQ(unset.size(), 22u);

  std::vector<Block> blocks = Blocks(page->LogText());
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].title, kUnsetTitle);
  EXPECT_EQ(blocks[0].lines, unset);
  // Nothing is named, and every resource file of the sample names files there.
  EXPECT_EQ(blocks[1].title, kFilesTitle);
  EXPECT_EQ(blocks[1].lines, std::vector<std::string>{kNothing});
  EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{"미설정요소의 검사 ：22개의 문제가 발견되었습니다.",
                                                          "참조파일의 존재검사 ：문제없음"}));
  for (const auto& shown : dialogs.shown()) {
    EXPECT_EQ(shown.title, kCaption);
  }
  // After the run the bar is back at zero.
  EXPECT_EQ(page->pgbCheck->value(), 0);
  // The finding also reaches the visible text widget, not only LogText.
  EXPECT_TRUE(page->txtLog->toPlainText().contains(QString::fromUtf8("●주인공 파티：리더 유닛이 미설정")));
  page->show();
  SaveScreen(page, "designer_publish_check");
}

TEST_F(CheckPage, FindingsNameTheirPlaceAndFileInWalkOrder) {
  shell->ResetProjectObjects();
  clsProjectGORV& info = shell->ProjectInfo();
  // These fields are filled so the unset check reports only the two story scenes listed below.
  info.SetBalanceDefaultStrategy("guard");
  for (int k = 0; k < clsProjectGORV::EffectCount; ++k) info.SetEffect(k, "slash");
  info.SetTeamBGM("nomusic");
  clsProjectGorvPlayer& party = shell->ProjectPlayer1();
  // With member 1 given a unit, no leader finding appears in the expected list.
  party.SetMemberUnit(1, "hero");
  // One missing file named twice is reported twice.
  party.SetMemberStrategyDefault(3, "lost");
  party.SetMemberStrategySelfDanger(3, "lost");
  clsProjectGorvSTORY& story = shell->ProjectStory();
  story.SetSceneType(0, 2, 2);
  story.SetAdventureStageFile(0, 2, "village");  // there, but choice 1 has no caption
  story.SetSceneType(5, 1, 7);                   // a jump with nothing set
  story.SetSceneType(6, 1, 8);
  story.SetTakeKeyItem(6, 1, "lost.IKY");  // already with its extension
  story.SetSceneType(31, 8, 1);
  story.SetBattleStageEnemyTeam(31, 8, "ghosts");
  story.SetBSMessageVoice(31, 8, 2, "echo");
  story.SetSceneType(2, 0, 6);  // an ending's leftover fields are not looked at
  story.SetMovieStageFile(2, 0, "gone");
  // Resource files that nothing names are read too.
  clsResUnit spare;
  spare.SetEquipWeaponL("ghostblade");
  // The file is written into Work(), the folder the file check scans for resource files.
  ASSERT_TRUE(spare.OutputFile(Work() + "/spare.unt"));
  clsResTeam ghostly;
  ghostly.SetMemberUnit(8, "phantom");
  ghostly.SetMemberStrategyFriendDanger(8, "guard");
  ASSERT_TRUE(ghostly.OutputFile(Work() + "/ghostly.atm"));
  dialogs.AnswerMsgBox(mb::Ok);
  dialogs.AnswerMsgBox(mb::Ok);
  Check();

  std::vector<Block> blocks = Blocks(page->LogText());
  ASSERT_EQ(blocks.size(), 2u);
  // Only two unset findings are expected, in scene order. The jump at (5,1) with nothing set adds
  // none.
  EXPECT_EQ(blocks[0].lines,
            (std::vector<std::string>{"●스토리(0,2)：선택지１번이 미설정.", "●스토리(31,8)：전투 스테이지가 미설정"}));
  // Project settings, party and story come first, then resource files, units before teams. An
  // extension is added where a name lacks one (ghosts becomes ghosts.atm) and not doubled on
  // lost.IKY. The strategy name is shown bare, and the ending at (2,0) is not reported.
  EXPECT_EQ(blocks[1].lines, (std::vector<std::string>{
                                 "●기본사양：출진장면의BGM(nomusic)가 없습니다.",
                                 "●주인공 파티：플레이어No.3의 표준 전략(lost)가 없습니다.",
                                 "●주인공 파티：플레이어No.3자신의 위기 전략(lost)이 없습니다.",
                                 "●스토리(6,1)：팀 설정의 취득 키 아이템(lost.IKY)이 없습니다.",
                                 "●스토리(31,8)：적팀(ghosts.atm)이 없습니다.",
                                 "●스토리(31,8)：메시지 음성No.2(echo.sde)이 없습니다.",
                                 "●유닛/spare.unt：장비무기 왼쪽(ghostblade.wpn)이 없습니다.",
                                 "●적 팀/ghostly.atm：멤버No.8의 유닛(phantom.unt)이 없습니다. ",
                             }));
  // Each summary count equals its block's line count: 2 and 8.
  EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{"미설정요소의 검사 ：2개의 문제가 발견되었습니다.",
                                                          "참조파일의 존재검사 ：8개의 문제가 발견되었습니다."}));
  // Running the checks must not mark the project as changed.
  EXPECT_FALSE(shell->Changed);
}

TEST_F(CheckPage, TheBarRunsThroughBothChecksAndBackToZero) {
  // Records every value set on the bar, in order.
  BarValues bar(page->pgbCheck);
  dialogs.AnswerMsgBox(mb::Ok);
  dialogs.AnswerMsgBox(mb::Ok);
  Check();
  EXPECT_EQ(dialogs.Messages(),
            (std::vector<std::string>{"미설정요소의 검사 ：문제없음", "참조파일의 존재검사 ：문제없음"}));
  // The whole sequence is compared, so any added, dropped or reordered step fails. The bar reaches
  // 100 and then falls to 0.
  EXPECT_EQ(bar.values, (std::vector<int>{26, 31, 36, 37, 38, 39, 40, 41, 42, 43, 44,  50, 51,
                                          56, 61, 71, 75, 79, 83, 87, 91, 95, 99, 100, 0}));
}

TEST_F(CheckPage, ARunEmptiesTheLogAndRunsOnlyTheTickedChecks) {
  // Seeds the log with one block so the next run can be seen to replace it.
  page->AppendLog(frmProjectCheck::ReportHeading(" 스토리의 완료 ：") + kNothing + "\r\n");
  ASSERT_EQ(Blocks(page->LogText()).size(), 1u);

  // With properties unticked only the file check runs, so one answer is enough.
  page->chkProperties->setChecked(false);
  dialogs.AnswerMsgBox(mb::Ok);
  Check();
  std::vector<Block> blocks = Blocks(page->LogText());
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0].title, kFilesTitle);
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"참조파일의 존재검사 ：문제없음"});

  // Clearing keeps the next assertions to the boxes of the second run alone.
  dialogs.Clear();
  page->chkFiles->setChecked(false);
  BarValues bar(page->pgbCheck);
  Check();
  EXPECT_EQ(page->LogText(), "");
  EXPECT_TRUE(dialogs.Messages().empty());
  // With no check ticked, the log stays empty and no box is shown, yet the bar still goes to 100
  // and back to 0.
  EXPECT_EQ(bar.values, (std::vector<int>{100, 0}));
}

TEST_F(CheckPage, AResourceFileItsClassCannotReadIsReportedByTheClassAndYieldsNoFinding) {
  // Larger than a unit file may be, and naming a weapon that is not there.
  clsResUnit big;
  big.SetEquipWeaponR("nowhere");
  ASSERT_TRUE(big.OutputFile(Work() + "/big.unt"));
  // One byte past the class's limit makes the class refuse the file.
  fs::resize_file(Work() + "/big.unt", clsResUnit::MaxResourceSize() + 1);
  dialogs.AnswerMsgBox(mb::Ok);
  // Called directly rather than through the button. The result is the summary text without the
  // check's name in front.
  std::string result = page->ProjectFilesCheck(nullptr, 51, 99, Work());
  EXPECT_EQ(result, "문제없음");
  const std::string file = Work() + "/big.unt";
  // The class's own box joins its two messages with CR LF. The missing weapon "nowhere" is never
  // reported, since the file was not read.
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{file + " 는 사이즈가 너무 큽니다.\r\n" + file + " 는 불러올 수 없습니다."});
}

TEST_F(CheckPage, ATitleThatIsAPathIsMissingNeverLookedForOutside) {
  shell->ResetProjectObjects();
  // The file stands one folder up, where the title points.
  std::ofstream(fs::path(Work()).parent_path() / "outside.stg") << "x";
  // The title climbs out of the project folder, where the file does exist.
  shell->ProjectInfo().SetBalanceDefaultStrategy("../outside");
  std::string result = page->ProjectFilesCheck(nullptr, 51, 99, Work());
  // The one finding is the outside file, reported missing, so the title is not followed outside
  // Work().
  EXPECT_EQ(result, "1개의 문제가 발견되었습니다.");
  EXPECT_NE(page->LogText().find("●기본사양：표준 전략 (../outside)이 없습니다."), std::string::npos);
}

TEST_F(CheckPage, TheFilesReadAreThoseOfTheKindInAnyLetterCaseAndNoOthers) {
  shell->ResetProjectObjects();
  // Each unit names a weapon of its own that is not there, so its finding
  // shows that it was read.
  struct Case {
    std::string name;
    bool read;
  };
  // Only names ending in the unit extension in any letter case are read. A leading dot, an extra
  // suffix, a bare extension or a near-miss extension keeps a file out.
  const Case cases[] = {
      {"quiet.unt", true},    {"Loud.UNT", true},        {"mixed.uNt", true},   {".hidden.unt", false},
      {"spare.unt.bak", false}, {"unt", false},          {"x.un", false},       {"x.untt", false},
  };
  for (const Case& c : cases) {
    clsResUnit unit;
    // A weapon name built from the file name ties each finding to the file it came from.
    unit.SetEquipWeaponL("w-" + c.name);
    ASSERT_TRUE(unit.OutputFile(Work() + "/" + c.name)) << c.name;
  }
  // A directory ending in the unit extension must not be read as a unit.
  fs::create_directory(Work() + "/folder.unt");  // a folder is no file
  page->ProjectFilesCheck(nullptr, 51, 99, Work());
  std::vector<std::string> found;
  const std::string log = page->LogText();
  // Collects each unit finding line. Restarting at the CR LF continues past the line just taken.
  for (std::size_t at = 0; (at = log.find("●유닛/", at)) != std::string::npos;) {
    const std::size_t end = log.find("\r\n", at);
    found.push_back(log.substr(at, end - at));
    at = end;
  }
  // In name order, capitals before small letters, as the names' bytes sort.
  EXPECT_EQ(found, (std::vector<std::string>{"●유닛/Loud.UNT：장비무기 왼쪽(w-Loud.UNT.wpn)이 없습니다.",
                                             "●유닛/mixed.uNt：장비무기 왼쪽(w-mixed.uNt.wpn)이 없습니다.",
                                             "●유닛/quiet.unt：장비무기 왼쪽(w-quiet.unt.wpn)이 없습니다."}));
}
