// The term page: its tabs and rows, renaming a term within its field's
// bytes, the three name lists, hiding on close, and saving.
#include <QApplication>
#include <set>

#include "EditorsFixture.h"
#include "common/Functions.h"
#include "designer/shell/modDesignerCommon.h"
#include "model/clsProjectGorvString.h"
#include "model/clsProjectUnitNames.h"

using namespace gv;
using namespace gvtest;

namespace {

using TermTest = EditorsTest;

// Terms are numbered from 1 through TermCount inclusive, so element i of the result holds Term(i +
// 1), and callers that index it by i must add one to get back to a term number.
std::vector<std::string> AllTerms(const clsProjectGorvString& terms) {
  std::vector<std::string> out;
  for (int i = 1; i <= clsProjectGorvString::TermCount; ++i) out.push_back(terms.Term(i));
  return out;
}

// The "…" buttons of the term tabs.
std::vector<QPushButton*> TermButtons(QWidget* page) {
  // Only the six term frames pfrProperty_0 to pfrProperty_5 are searched, so the name tab's
  // buttons are never counted, and within those frames only buttons captioned with exactly the
  // ellipsis character are kept.
  std::vector<QPushButton*> out;
  for (int tab = 0; tab < 6; ++tab)
    for (QPushButton* b : Control<QWidget>(page, QString("pfrProperty_%1").arg(tab))->findChildren<QPushButton*>())
      if (b->text() == QString::fromUtf8("…")) out.push_back(b);
  return out;
}

}  // namespace

// The page is already loaded before the toolbar toggle is pressed, so its layout can be checked
// while it is still hidden.
TEST_F(TermTest, TheLoadShowsTheOfferedTermsAndTheFirstDisplayTheFirstTab) {
  frmProjectString* page = Terms();
  EXPECT_FALSE(page->isVisible());
  EXPECT_EQ(page->windowTitle(), QString::fromUtf8("용어의 편집"));
  EXPECT_EQ(page->size(), QSize(306, 329));
  const char* const tabs[7] = {"거리", "편성", "전투", "구매", "능력", "상태", "이름"};
  for (int i = 0; i < 7; ++i) {
    auto* tab = Control<QPushButton>(page, QString("optProperty_%1").arg(i));
    EXPECT_EQ(tab->text(), QString::fromUtf8(tabs[i]));
    // Tabs are 42 px wide, placed side by side from x = 6, so tab 3 starts at 6 + 3 * 42 = 132.
    EXPECT_EQ(tab->geometry(), QRect(6 + 42 * i, 6, 42, 22));
    auto* frame = Control<QWidget>(page, QString("pfrProperty_%1").arg(i));
    EXPECT_EQ(frame->geometry(), QRect(0, 28, 306, 295));
    // Only the name-list frame is explicitly hidden at load. The six term frames are not hidden,
    // though none is visible until the page is shown.
    EXPECT_EQ(frame->isHidden(), i == 6);
  }
  // Sixty-five ellipsis buttons across the six term tabs; the rename test below expects that many
  // distinct terms.
  EXPECT_EQ(TermButtons(page).size(), 65u);
  const clsProjectGorvString& terms = w.ProjectString();
  // A sample of rows spread over several tabs; each expected word is read from the loaded project,
  // so the check holds for any project file.
  struct Row {
    const char* box;
    const char* button;
    const char* label;
    std::string word;
    QRect at;
  };
  const Row rows[] = {
      {"txtMove", "cmdMove", "[이동]명령 :", terms.BSCommandNameMove(), QRect(6, 18, 115, 18)},
      {"txtCompleteLeaderDead", "cmdLeaderDead", "승리조건·리더 토벌 :", terms.BSGlobalWordNameCompleteLeaderDead(),
       QRect(156, 18, 115, 18)},
      {"txtOrganize2JobAbility", "cmdOrganize2jobAbility", "[클래스명령] :", terms.ASOrganize2JobCommandNameAbility(),
       QRect(6, 54, 115, 18)},
      {"txtShop2Cancel", "cmdShop2Cancel", "[리스트/취소] :", terms.ASShop2CommandNameCancel(),
       QRect(156, 204, 115, 18)},
      {"txtMgPRT", "cmdMgPRT", "마법 방어력 :", terms.GlobalWordNameMgPRT(), QRect(156, 270, 115, 18)},
      {"txtEarth", "cmdEarth", "땅 :", terms.GlobalWordNameEarth(), QRect(156, 126, 115, 18)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.box);
    auto* box = Control<QLineEdit>(page, r.box);
    EXPECT_EQ(box->text().toStdString(), r.word);
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(box->geometry(), r.at);
    // Each button sits 120 px right of its box's left edge, at the same top. For txtMove at (6,
    // 18) that gives (126, 18, 22, 18), leaving a 5 px gap after the 115 px box.
    EXPECT_EQ(Control<QPushButton>(page, r.button)->geometry(), QRect(r.at.left() + 120, r.at.top(), 22, 18));
    // The label's name is the box's name with its three-letter prefix replaced by "lbl", so
    // txtMove gives lblMove.
    auto* label = Control<QLabel>(page, QString(r.box).replace(0, 3, "lbl"));
    EXPECT_EQ(label->text(), QString::fromUtf8(r.label));
    // One whole line of its font, ending where the box begins.
    EXPECT_EQ(label->geometry().bottom() + 1, r.at.top());
    EXPECT_GE(label->height(), label->fontMetrics().height());
  }

  // Pressing the toolbar toggle shows the page, and the first tab must already be down.
  Button(&w, "chkProjectString")->click();
  ASSERT_TRUE(page->isVisible());
  EXPECT_TRUE(Control<QPushButton>(page, "optProperty_0")->isChecked());
  // After each tab click exactly its own frame is visible. No caption on that tab may be cut off,
  // and a screenshot is saved for each tab.
  for (int i = 0; i < 7; ++i) {
    Control<QPushButton>(page, QString("optProperty_%1").arg(i))->click();
    for (int j = 0; j < 7; ++j)
      EXPECT_EQ(Control<QWidget>(page, QString("pfrProperty_%1").arg(j))->isVisible(), i == j);
    EXPECT_EQ(CutCaptions(page), std::vector<std::string>{}) << "tab " << i;
    SaveScreen(page, "term_page_" + std::to_string(i));
  }
  // Showing the page and switching tabs must not mark the project as changed.
  EXPECT_FALSE(w.Changed);
}

TEST_F(TermTest, TheTabsHaveOneButtonDownAtATime) {
  Button(&w, "chkProjectString")->click();
  QStringList tabs = Numbered("optProperty_%1", 0, 7);
  QStringList back = tabs;
  std::reverse(back.begin(), back.end());
  // The tab names are pressed forward and then in reverse order, so each tab is reached from both
  // directions.
  ExpectOneDownAtATime(Terms(), tabs + back);
}

// Each button is answered with its own word w1, w2 and so on. Diffing all terms before and after
// the click must show exactly one changed term holding that word.
TEST_F(TermTest, EveryOfferedTermRenamesItsOwnWordOnly) {
  frmProjectString* page = Terms();
  std::vector<std::string> start = AllTerms(w.ProjectString());
  std::set<int> renamed;
  int n = 0;
  for (QPushButton* button : TermButtons(page)) {
    SCOPED_TRACE(button->objectName().toStdString());
    std::vector<std::string> before = AllTerms(w.ProjectString());
    std::string word = "w" + std::to_string(++n);
    // ProjectOpened clears the changed flag, so w.Changed afterwards reflects this click alone.
    w.ProjectOpened();
    dialogs.AnswerText(word);
    button->click();
    std::vector<int> changed;
    // Indices are recorded 1-based (i + 1), to match the numbering that Term() uses.
    for (int i = 0; i < clsProjectGorvString::TermCount; ++i)
      if (AllTerms(w.ProjectString())[static_cast<std::size_t>(i)] != before[static_cast<std::size_t>(i)])
        changed.push_back(i + 1);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(w.ProjectString().Term(changed[0]), word);
    renamed.insert(changed[0]);
    EXPECT_TRUE(w.Changed);
  }
  // Sixty-five distinct renamed terms means no two buttons write to the same term.
  EXPECT_EQ(renamed.size(), 65u);
  // The words the page does not offer keep what the file holds.
  const clsProjectGorvString& terms = w.ProjectString();
  // These are terms with no button; they are compared against a fresh read of the project's term
  // file on disk.
  const std::vector<std::string> kept = {terms.ASGoto1CommandNameExit(),
                                         terms.ASData1CommandNameLoad(),
                                         terms.BSCommandNameStatus(),
                                         terms.GlobalWordNameCT(),
                                         terms.GlobalWordNameKeyItem(),
                                         terms.ASOrganize2EquipCommandNameEquip(),
                                         terms.ASOrganize2EquipCommandNameRemove(),
                                         terms.GlobalWordNameDie()};
  clsProjectGorvString original;
  ASSERT_TRUE(original.InputFile(project + "/gorvstrg.gpr"));
  EXPECT_EQ(kept,
            (std::vector<std::string>{original.ASGoto1CommandNameExit(), original.ASData1CommandNameLoad(),
                                      original.BSCommandNameStatus(), original.GlobalWordNameCT(),
                                      original.GlobalWordNameKeyItem(), original.ASOrganize2EquipCommandNameEquip(),
                                      original.ASOrganize2EquipCommandNameRemove(), original.GlobalWordNameDie()}));
  // Every term no button renamed must still equal its value from the start. Sixty-five renamed
  // plus 17 unchanged means the expectations hold only when TermCount is 82.
  int unchanged = 0;
  for (int i = 0; i < clsProjectGorvString::TermCount; ++i)
    if (!renamed.count(i + 1)) {
      EXPECT_EQ(terms.Term(i + 1), start[static_cast<std::size_t>(i)]) << i + 1;
      ++unchanged;
    }
  EXPECT_EQ(unchanged, 17);
}

TEST_F(TermTest, ARenameKeepsToTheFieldsBytesAndIgnoresBlankAnswers) {
  frmProjectString* page = Terms();
  struct Case {
    const char* button;
    const char* box;
    // A pointer to a const getter of the term model, called with .* on the live project string.
    std::string (clsProjectGorvString::*get)() const;
    std::optional<std::string> answer;
    std::string shown;   // "" : as before
    std::string stored;  // "" : as before
  };
  using S = clsProjectGorvString;
  // The expected values match a 12-byte field in which a Hangul syllable takes two bytes and an
  // ASCII letter one. Six syllables fill the field, and a syllable after eleven letters does not
  // fit, so it is dropped. The box shows an answer as typed, but the stored term drops leading
  // blanks: "  HP" stores "HP". Cancelled, empty and blank-only answers leave both the box and the
  // term as they were.
  const Case cases[] = {
      {"cmdMove", "txtMove", &S::BSCommandNameMove, "가나다라마바사", "가나다라마바", "가나다라마바"},
      {"cmdMove", "txtMove", &S::BSCommandNameMove, "abcdefghijk가", "abcdefghijk", "abcdefghijk"},
      {"cmdMove", "txtMove", &S::BSCommandNameMove, std::nullopt, "", ""},
      {"cmdMove", "txtMove", &S::BSCommandNameMove, "", "", ""},
      {"cmdMove", "txtMove", &S::BSCommandNameMove, "   ", "", ""},
      {"cmdMove", "txtMove", &S::BSCommandNameMove, "\xe3\x80\x80", "\xe3\x80\x80", "\xe3\x80\x80"},
      {"cmdHP", "txtHP", &S::GlobalWordNameHP, "hp", "hp", "hp"},
      {"cmdHP", "txtHP", &S::GlobalWordNameHP, "HP", "HP", "HP"},
      {"cmdHP", "txtHP", &S::GlobalWordNameHP, "  HP", "  HP", "HP"},
      {"cmdCompleteAllDead", "txtCompleteAllDead", &S::BSGlobalWordNameCompleteAllDead, "가나다라마바사아자차",
       "가나다라마바사아자차", "가나다라마바사아자차"},
      {"cmdLeaderDead", "txtCompleteLeaderDead", &S::BSGlobalWordNameCompleteLeaderDead, "가나다라마바사아자차카",
       "가나다라마바사아자차", "가나다라마바사아자차"},
  };
  for (const Case& c : cases) {
    // value_or labels the cancelled cases in the failure trace.
    SCOPED_TRACE(std::string(c.button) + " " + c.answer.value_or("(cancelled)"));
    auto* box = Control<QLineEdit>(page, c.box);
    std::string shownBefore = box->text().toStdString();
    std::string storedBefore = (w.ProjectString().*c.get)();
    w.ProjectOpened();
    dialogs.AnswerText(c.answer);
    Control<QPushButton>(page, c.button)->click();
    EXPECT_EQ(box->text().toStdString(), c.shown.empty() ? shownBefore : c.shown);
    EXPECT_EQ((w.ProjectString().*c.get)(), c.stored.empty() ? storedBefore : c.stored);
    // Every case here, the cancelled and blank ones included, expects the project to be marked
    // changed.
    EXPECT_TRUE(w.Changed);
  }
  // Titles and limits of the rows whose names differ from their boxes.
  struct Asked {
    const char* box;
    const char* title;
    int limit;
  };
  // The dialog's title follows the row's label rather than its box name. The limit is the byte
  // count passed to AskTextPrompt: 12 for command names and 20 for the victory-condition words.
  const Asked asked[] = {{"txtOrganize2JobAbility", "[클래스 명령 ]명령의 호칭변경", 12},
                         {"txtCompleteLeaderDead", "［승리조건·리더 토벌]의 호칭변경", 20},
                         {"txtCompleteTimeOver", "［승리조건·제한시간이내]의 호칭변경", 20},
                         {"txtOrganize2StatusBack", "[상태/앞 유닛]명령의 호칭변경", 12},
                         {"txtMgPRT", "[마법저항력]의 호칭변경", 12}};
  for (const Asked& a : asked) {
    dialogs.Clear();
    // Double-clicking a read-only box opens the same prompt as its button, with the box's current
    // text as the default.
    DoubleClick(Control<QLineEdit>(page, a.box));
    ASSERT_EQ(dialogs.shown().size(), 1u) << a.box;
    EXPECT_EQ(dialogs.shown()[0].title, a.title);
    EXPECT_EQ(dialogs.shown()[0].text, AskTextPrompt(static_cast<std::int16_t>(a.limit)));
    EXPECT_EQ(dialogs.shown()[0].defaultText, Control<QLineEdit>(page, a.box)->text().toStdString());
  }
}

TEST_F(TermTest, NameListsAreReadWhenTheirTabIsChosenAndRenamedEntryByEntry) {
  frmProjectString* page = Terms();
  auto list = [&](int i) { return Control<QListWidget>(page, QString("lstName_%1").arg(i)); };
  // The lists stay empty until their tab is chosen.
  EXPECT_EQ(list(1)->count(), 0);
  // Entry 37 of list 1 is changed in the model after load but before the tab is chosen. Seeing it
  // in the list proves the lists are read when the tab is chosen.
  w.ProjectNames(1).SetNameData(37, "소피아");
  Control<QPushButton>(page, "optProperty_6")->click();
  for (int i = 0; i < 3; ++i) {
    // Each of the three lists holds 100 entries copied from its model, with the first row
    // selected.
    ASSERT_EQ(list(i)->count(), 100);
    for (int k = 0; k < 100; ++k)
      EXPECT_EQ(list(i)->item(k)->text().toStdString(), w.ProjectNames(static_cast<std::int16_t>(i)).NameData(k));
    EXPECT_EQ(list(i)->currentRow(), 0);
  }
  EXPECT_EQ(Control<QLabel>(page, "lblWeapon1Title_9")->text(), QString::fromUtf8("이름 리스트［여자］:"));

  auto names = [&](int i) {
    std::vector<std::string> out;
    for (std::int16_t k = 0; k < 100; ++k) out.push_back(w.ProjectNames(static_cast<std::int16_t>(i)).NameData(k));
    return out;
  };
  const std::vector<std::string> male = names(0), either = names(2);
  std::vector<std::string> female = names(1);
  struct Case {
    std::optional<std::string> answer;
    std::string shown;   // "" : as before
    std::string stored;  // "" : as before
    bool changed;
  };
  // Names are limited to six characters whatever the script, as the prompt below says: seven
  // syllables and eight letters both become six. A cancelled or empty answer leaves the project
  // unchanged.
  const Case cases[] = {
      {"가나다라마바사", "가나다라마바", "가나다라마바", true},
      {"abcdefgh", "abcdef", "abcdef", true},
      {" 이름 ", " 이름 ", "이름", true},
      {"이름", "", "", true},
      {std::nullopt, "", "", false},
      {"", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.value_or("(cancelled)"));
    list(1)->setCurrentRow(37);
    std::string shownBefore = list(1)->item(37)->text().toStdString();
    std::string storedBefore = w.ProjectNames(1).NameData(37);
    w.ProjectOpened();
    dialogs.Clear();
    dialogs.AnswerText(c.answer);
    Control<QPushButton>(page, "cmdName_1")->click();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "이름 리스트의 변경");
    EXPECT_EQ(dialogs.shown()[0].text, "6문자까지의 이름을 입력해주세요.");
    // The dialog's default is the current entry with its trailing padding trimmed.
    EXPECT_EQ(dialogs.shown()[0].defaultText, TrimFixedString(shownBefore));
    EXPECT_EQ(list(1)->item(37)->text().toStdString(), c.shown.empty() ? shownBefore : c.shown);
    EXPECT_EQ(w.ProjectNames(1).NameData(37), c.stored.empty() ? storedBefore : c.stored);
    EXPECT_EQ(w.Changed, c.changed);
  }
  // Blanks only: the entry shows them, the list keeps an empty name.
  list(1)->setCurrentRow(37);
  dialogs.AnswerText("   ");
  Control<QPushButton>(page, "cmdName_1")->click();
  EXPECT_EQ(list(1)->item(37)->text(), QString("   "));
  EXPECT_EQ(w.ProjectNames(1).NameData(37), "");
  // Only entry 37 of the female list may differ from the snapshots taken before the renames.
  female[37] = "";
  EXPECT_EQ(names(0), male);
  EXPECT_EQ(names(1), female);
  EXPECT_EQ(names(2), either);

  // Choosing the tab again reads the lists afresh.
  list(2)->setCurrentRow(5);
  // Reading the lists afresh resets the selection to row 0, and entry 37 now shows the empty
  // stored name instead of the blanks.
  Control<QPushButton>(page, "optProperty_6")->click();
  EXPECT_EQ(list(2)->currentRow(), 0);
  EXPECT_EQ(list(1)->item(37)->text(), QString());

  // No entry chosen: only a beep.
  list(0)->clearSelection();
  dialogs.Clear();
  w.ProjectOpened();
  // With no row selected, the rename button opens no dialog and leaves the project unchanged.
  Control<QPushButton>(page, "cmdName_0")->click();
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_FALSE(w.Changed);
}

// Closing the page only hides it: the toolbar toggle and the menu item are unchecked, and the page
// stays loaded. Showing it again returns to the last chosen tab (4), not the first. Only closing
// the project unloads the page.
TEST_F(TermTest, TheCloseBoxHidesThePageAndClosingTheProjectUnloadsIt) {
  frmProjectString* page = Terms();
  auto* toggle = Button(&w, "chkProjectString");
  toggle->click();
  Control<QPushButton>(page, "optProperty_4")->click();
  page->close();
  EXPECT_FALSE(page->isVisible());
  EXPECT_FALSE(toggle->isChecked());
  EXPECT_FALSE(Action(&w, "mnuProjectString")->isChecked());
  EXPECT_TRUE(w.PageLoaded(ProjectPage::String));
  toggle->click();
  EXPECT_TRUE(Control<QWidget>(page, "pfrProperty_4")->isVisible());
  EXPECT_FALSE(Control<QWidget>(page, "pfrProperty_0")->isVisible());
  EXPECT_TRUE(w.CloseProject());
  EXPECT_FALSE(w.PageLoaded(ProjectPage::String));
}

TEST_F(TermTest, RenamedTermsAndNamesReachTheirFilesWhenTheProjectIsSaved) {
  frmProjectString* page = Terms();
  dialogs.AnswerText("걷기");
  Control<QPushButton>(page, "cmdMove")->click();
  Control<QPushButton>(page, "optProperty_6")->click();
  // Row 99 is the last of the 100 entries in the list saved to nameetc.gorv.
  Control<QListWidget>(page, "lstName_2")->setCurrentRow(99);
  dialogs.AnswerText("막내");
  Control<QPushButton>(page, "cmdName_2")->click();
  Action(&w, "mnuFileSave")->trigger();
  // Saving clears the changed flag.
  EXPECT_FALSE(w.Changed);
  clsProjectGorvString terms;
  ASSERT_TRUE(terms.InputFile(project + "/gorvstrg.gpr"));
  EXPECT_EQ(terms.BSCommandNameMove(), "걷기");
  // The whole saved record must match the in-memory record byte for byte, so the save writes
  // exactly what the model holds.
  EXPECT_EQ(terms.Record().Bytes(), w.ProjectString().Record().Bytes());
  clsProjectUnitNames either;
  ASSERT_TRUE(either.InputFile(project + "/nameetc.gorv"));
  EXPECT_EQ(either.NameData(99), "막내");
}
