// The property sheet as a window: what its load shows, its tabs, the user
// level from the main window's mode menu, the scenario and balance fields,
// and saving through the main window.
#include "SheetFixture.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "designer/shell/modDesignerCommon.h"

using namespace gv;
using namespace gvtest;

namespace {

// The colours as the record numbers them.
const std::pair<const char*, int> kColors[22] = {
    {"ASMessageFore", 0},       {"ASMessageBack", 1},       {"BSMessageFore", 2},       {"BSMessageBack", 3},
    {"ASUnitNormalFore", 4},    {"ASUnitNormalBack", 5},    {"ASUnitActiveFore", 6},    {"ASUnitActiveBack", 7},
    {"ASUnitDisableFore", 8},   {"ASUnitDisableBack", 9},   {"ASStatusNormalFore", 10}, {"ASStatusNormalBack", 11},
    {"ASStatusActiveFore", 12}, {"ASStatusActiveBack", 13}, {"BSDamage1Fore", 14},      {"BSDamage1Back", 15},
    {"BSDamage2Fore", 16},      {"BSDamage2Back", 17},      {"EndTitleFore", 18},       {"EndTitleBack", 19},
    {"EndStaffFore", 20},       {"EndStaffBack", 21}};

// Weapon kinds and facings of the effects; the record keeps LD, LU, RD, RU per kind.
const char* const kWeapons[5] = {"Sword", "Hammer", "Spear", "Punch", "Bow"};
// An effect's index in the record is weapon times four plus facing, so Spear RU is 2*4+3 = 11 and
// Bow LD is 4*4+0 = 16.
const char* const kFacings[4] = {"LD", "LU", "RD", "RU"};

// The record keeps fixed-width strings, so a box is expected to show the stored string after
// TrimFixedString.
std::string Trimmed(const std::string& text) { return TrimFixedString(text); }

}  // namespace

// Expected values come from Saved(), a fresh read of the project file, not from the main window's
// record. The test therefore checks the load against the file as it is on disk.
TEST_F(SheetTest, TheLoadFillsEveryPageFromTheRecord) {
  const clsProjectGORV saved = Saved();
  EXPECT_FALSE(sheet->isVisible());
  // The tab row puts tab i at x = 6+48*i, so the last tab spans 246 to 294 inside the 302-wide
  // sheet. Each page starts at y 28 and ends at 480, above the sheet's 486.
  EXPECT_EQ(sheet->size(), QSize(302, 486));
  EXPECT_EQ(sheet->windowTitle().toStdString(), Trimmed(saved.ScenarioTitle()) + " 기본사양");
  const char* const tabs[6] = {"작품", "표현", "규칙", "색①", "색②", "작자"};
  for (int i = 0; i < 6; ++i) {
    QPushButton* tab = Push(QString("optProperty_%1").arg(i));
    EXPECT_EQ(tab->text(), QString::fromUtf8(tabs[i]));
    EXPECT_EQ(tab->geometry(), QRect(6 + 48 * i, 6, 48, 22));
    EXPECT_EQ(Control<QWidget>(sheet, QString("pfrProperty_%1").arg(i))->geometry(), QRect(0, 28, 302, 452));
  }
  // Sub-page buttons are named from 0 but captioned from 1, so optSubPage_15 reads "16" and shows
  // credit page 16.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(Push(QString("optSubPage_%1").arg(i))->text(), QString::number(i + 1));

  EXPECT_EQ(Text("txtTitle"), Trimmed(saved.ScenarioTitle()));
  EXPECT_EQ(Text("txtAuthor"), Trimmed(saved.ScenarioAuthor()));
  EXPECT_EQ(Text("txtAbout"), Trimmed(saved.ScenarioAbout()));
  EXPECT_EQ(Text("txtExpPercent"), std::to_string(saved.BalanceExpPercent()));
  EXPECT_EQ(Text("txtMoneyPercent"), std::to_string(saved.BalanceMoneyPercent()));
  EXPECT_EQ(Text("txtLostLimit"), std::to_string(saved.BalanceLostLimit()));
  EXPECT_EQ(Text("txtTimeOut"), std::to_string(saved.TimeOut()));
  EXPECT_EQ(Text("txtWLViewTime"), std::to_string(saved.WinLoseViewTime()));
  EXPECT_EQ(Text("txtDefStrategy"), saved.BalanceDefaultStrategy());
  EXPECT_EQ(Text("txtTeamBGM"), saved.TeamBGM());
  EXPECT_EQ(Text("txtWinSound"), saved.WinSound());
  EXPECT_EQ(Text("txtLoseSound"), saved.LoseSound());
  EXPECT_EQ(Text("txtCreditBGM"), saved.CreditBGM());
  // Inside this loop w is the weapon index and hides the fixture's main window w.
  for (int w = 0; w < 5; ++w)
    for (int f = 0; f < 4; ++f)
      EXPECT_EQ(Text(QString("txtEffect%1%2").arg(kWeapons[w], kFacings[f])), saved.Effect(w * 4 + f));
  // Each colour group has three component boxes and a sample. SampleColor packs red + green*256 +
  // blue*65536, so R 255, G 128, B 0 gives 33023, the same packing ColorRGB uses.
  for (const auto& [stem, group] : kColors) {
    SCOPED_TRACE(stem);
    EXPECT_EQ(Text(QString("txt%1R").arg(stem)), std::to_string(saved.ColorRed(group)));
    EXPECT_EQ(Text(QString("txt%1G").arg(stem)), std::to_string(saved.ColorGreen(group)));
    EXPECT_EQ(Text(QString("txt%1B").arg(stem)), std::to_string(saved.ColorBlue(group)));
    EXPECT_EQ(SampleColor(stem), saved.ColorRGB(group));
  }
  // The load shows credit page 1 only, with the first sub-page button down.
  EXPECT_EQ(Text("txtCreditTitle"), Trimmed(saved.CreditTitle(1)));
  EXPECT_EQ(Text("txtCreditStaff_1"), Trimmed(saved.CreditStaff1(1)));
  EXPECT_EQ(Text("txtCreditStaff_4"), Trimmed(saved.CreditStaff4(1)));
  EXPECT_TRUE(Push("optSubPage_0")->isChecked());

  // The lambda takes QAbstractButton so the same check serves check boxes, radio buttons, push
  // buttons and the menu test below.
  auto checked = [&](const char* name) { return Control<QAbstractButton>(sheet, name)->isChecked(); };
  EXPECT_EQ(checked("chkWLOverlay"), saved.WinLoseOverlay() != 0);
  EXPECT_EQ(checked("chkLeaderDeathIsGameover"), saved.BalanceLeaderDeathIsGameover() != 0);
  EXPECT_EQ(checked("chkViewEnemyInfo"), saved.BalanceViewEnemyInfo() != 0);
  EXPECT_EQ(checked("chkFixed"), saved.Fixed());
  // Option buttons are named by the record's value, so a stored level type 1 must check
  // optEnemyLevelType_1.
  EXPECT_TRUE(checked(QString("optEnemyLevelType_%1").arg(saved.BalanceEnemyLevelType()).toUtf8().constData()));
  EXPECT_TRUE(checked(QString("optCreditScroll_%1").arg(saved.CreditScroll()).toUtf8().constData()));
  EXPECT_TRUE(checked(QString("optUserLevel_%1").arg(saved.UserLevel()).toUtf8().constData()));
  // The main window's mode menu mirrors the user level read from the file.
  EXPECT_TRUE(Action(&w, QString("mnuToolMode_%1").arg(saved.UserLevel()).toUtf8().constData())->isChecked());

  // What the sheet keeps but never offers.
  for (const char* hidden : {"chkFixed", "optUserLevel_0", "optUserLevel_2", "chkPlayMode", "txtMoneyPercent",
                             "cmdMoneyPercent", "txtTimeOut", "cmdTimeOut", "chkNoLost", "lblBSDamage2ForeSample",
                             "txtBSDamage2BackR", "cmdBSDamage2ForeG", "optCreditScroll_2"})
    EXPECT_TRUE(Control<QWidget>(sheet, hidden)->isHidden()) << hidden;
  for (const char* shown : {"txtTitle", "txtExpPercent", "chkViewEnemyInfo", "lblBSDamage1BackSample",
                            "optCreditScroll_1", "txtCreditBGM", "delCreditBGM"})
    EXPECT_FALSE(Control<QWidget>(sheet, shown)->isHidden()) << shown;
  // A load of the sample raises no message box.
  EXPECT_TRUE(dialogs.Messages().empty());
}

// The sheet is loaded by the fixture but shown only through the main window's toggle.
TEST_F(SheetTest, TabsShowOnePageAndTheCloseBoxOnlyHides) {
  auto* toggle = Button(&w, "chkProjectProperty");
  toggle->click();
  ASSERT_TRUE(sheet->isVisible());
  // The first display chooses the first tab.
  EXPECT_TRUE(Push("optProperty_0")->isChecked());
  auto page = [&](int i) { return Control<QWidget>(sheet, QString("pfrProperty_%1").arg(i)); };
  const char* const names[6] = {"scenario", "look", "rules", "colors1", "colors2", "credits"};
  for (int i = 0; i < 6; ++i) {
    Push(QString("optProperty_%1").arg(i))->click();
    // Clicking tab i must show page i and hide the other five.
    for (int j = 0; j < 6; ++j) EXPECT_EQ(page(j)->isVisible(), i == j) << i << " " << j;
    EXPECT_EQ(CutCaptions(sheet), std::vector<std::string>{}) << names[i];
    SaveScreen(sheet, std::string("property_sheet_") + names[i]);
  }
  // A second click on the tab that is already down leaves its page shown rather than hiding it.
  Push("optProperty_3")->click();
  Push("optProperty_3")->click();
  EXPECT_TRUE(page(3)->isVisible());
  // Closing hides the sheet but keeps it loaded, and clears both the main window's toggle and its
  // menu item.
  sheet->close();
  EXPECT_FALSE(sheet->isVisible());
  EXPECT_TRUE(w.PageLoaded(ProjectPage::Property));
  EXPECT_FALSE(toggle->isChecked());
  EXPECT_FALSE(Action(&w, "mnuProjectProperty")->isChecked());
  // Showing the sheet again keeps the tab chosen last, because only the first display picks tab 0.
  toggle->click();
  EXPECT_TRUE(page(3)->isVisible());
  EXPECT_FALSE(page(0)->isVisible());
}

TEST_F(SheetTest, EachSetOfTabsAndCreditPagesHasOneButtonDownAtATime) {
  Button(&w, "chkProjectProperty")->click();
  const QStringList tabs = Numbered("optProperty_%1", 0, 6);
  const QStringList credits = Numbered("optSubPage_%1", 0, 16);
  // Neither set lets go of the other's button, nor of an option of a page.
  QStringList options = Numbered("optEnemyLevelType_%1", 0, 2) + Numbered("optCreditScroll_%1", 0, 3);
  ExpectOneDownAtATime(sheet, tabs, credits + options);
  // The credit sub-page buttons live on tab 5, so that tab is opened before they are walked
  // forward and then backward.
  Push("optProperty_5")->click();
  QStringList back = credits;
  std::reverse(back.begin(), back.end());
  ExpectOneDownAtATime(sheet, credits + back, tabs + options);
  back = tabs;
  std::reverse(back.begin(), back.end());
  ExpectOneDownAtATime(sheet, back, credits + options);
  SaveScreen(sheet, "property_sheet_tab_row");
}

// The flags are set before the load, and the record's bytes are compared afterwards. The load
// writes these values back unchanged, yet still marks the project changed.
TEST_F(SheetTest, TheLoadStoresTheFlagsItSetsAndMarksTheProjectChanged) {
  Info().SetFixed(true);
  Info().SetBalanceNoLost(1);
  Info().SetPlayMode(0);
  Info().SetCreditScroll(2);
  const std::vector<std::uint8_t> before = Info().Record().Bytes();
  // ProjectOpened clears the changed state, so the final check sees only what the reload sets.
  w.ProjectOpened();
  Reload();
  EXPECT_TRUE(Control<QCheckBox>(sheet, "chkFixed")->isChecked());
  EXPECT_TRUE(Control<QCheckBox>(sheet, "chkNoLost")->isChecked());
  EXPECT_FALSE(Control<QCheckBox>(sheet, "chkPlayMode")->isChecked());
  // The hidden downward roll is chosen, and no visible one.
  EXPECT_TRUE(Control<QRadioButton>(sheet, "optCreditScroll_2")->isChecked());
  EXPECT_FALSE(Control<QRadioButton>(sheet, "optCreditScroll_0")->isChecked());
  EXPECT_FALSE(Control<QRadioButton>(sheet, "optCreditScroll_1")->isChecked());
  EXPECT_EQ(Info().Record().Bytes(), before);
  EXPECT_TRUE(w.Changed);
}

// User level 3 and scroll 7 have no button, since both sets hold 0 to 2. Each one raises a
// Subscript error box, so two Ok answers are queued.
TEST_F(SheetTest, AnOptionNoButtonHoldsIsReportedAndTheRestStillLoads) {
  Info().SetUserLevel(3);
  Info().SetCreditScroll(7);
  Info().SetBalanceExpPercent(123);
  dialogs.Clear();
  dialogs.AnswerMsgBox(mb::Ok);
  dialogs.AnswerMsgBox(mb::Ok);
  Reload();
  // The message is the error's description in full-width characters followed by ":9". Both failing
  // steps show the same text, in a box titled with the form's name.
  const std::string message = ToFullWidth(RunError::DescriptionOf(err::Subscript)) + ":9";
  EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{message, message}));
  EXPECT_EQ(dialogs.shown()[0].title, "frmProjectProperty");
  for (int i = 0; i < 3; ++i)
    EXPECT_FALSE(Control<QRadioButton>(sheet, QString("optUserLevel_%1").arg(i))->isChecked());
  // The record keeps the values no button holds; the load does not replace them.
  EXPECT_EQ(Info().UserLevel(), 3);
  EXPECT_EQ(Info().CreditScroll(), 7);
  // The steps after a failing one are still done.
  EXPECT_EQ(Text("txtExpPercent"), "123");
  EXPECT_EQ(Text("txtCreditBGM"), Info().CreditBGM());
  EXPECT_EQ(sheet->size(), QSize(302, 486));
}

// The sequence 2, 0, 2 goes back to a level after leaving it, so the menu must uncheck as well as
// check. Every trigger counts as an edit.
TEST_F(SheetTest, TheModeMenuChoosesTheUserLevel) {
  for (int level : {2, 0, 2}) {
    w.ProjectOpened();
    Action(&w, QString("mnuToolMode_%1").arg(level).toUtf8().constData())->trigger();
    EXPECT_EQ(Info().UserLevel(), level);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Action(&w, QString("mnuToolMode_%1").arg(i).toUtf8().constData())->isChecked(), i == level);
      EXPECT_EQ(Control<QRadioButton>(sheet, QString("optUserLevel_%1").arg(i))->isChecked(), i == level);
    }
    EXPECT_TRUE(w.Changed);
  }
}

// An empty shown or stored value means the box or record is expected to stay as it was. Cancelled
// and blank answers keep both unchanged but still mark the project changed. Leading blanks stay in
// the box but are trimmed from the record. Nine two-byte syllables are cut to eight to fit 16
// bytes, and 70 letters are cut to 64.
TEST_F(SheetTest, TheScenarioTextFieldsCutTrimAndKeepBlankAnswersOut) {
  struct Case {
    const char* button;
    const char* box;
    const char* title;
    int limit;
    std::optional<std::string> answer;
    std::string shown;   // "" : as before
    std::string stored;  // "" : as before
  };
  const Case cases[] = {
      {"cmdTitle", "txtTitle", "타이틀의 입력 ", 16, "  새 제목  ", "  새 제목", "새 제목"},
      {"cmdTitle", "txtTitle", "타이틀의 입력 ", 16, "가나다라마바사아자", "가나다라마바사아", "가나다라마바사아"},
      {"cmdTitle", "txtTitle", "타이틀의 입력 ", 16, std::nullopt, "", ""},
      {"cmdTitle", "txtTitle", "타이틀의 입력 ", 16, "    ", "", ""},
      {"cmdAuthor", "txtAuthor", "작자명", 16, "Hong", "Hong", "Hong"},
      {"cmdAbout", "txtAbout", "시나리오의 설명", 64, std::string(70, 'a'), std::string(64, 'a'), std::string(64, 'a')},
  };
  using Getter = std::string (clsProjectGORV::*)() const;
  // Any box other than the title and author boxes maps to ScenarioAbout.
  auto getter = [](const std::string& box) -> Getter {
    if (box == "txtTitle") return &clsProjectGORV::ScenarioTitle;
    if (box == "txtAuthor") return &clsProjectGORV::ScenarioAuthor;
    return &clsProjectGORV::ScenarioAbout;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + c.answer.value_or("(cancelled)"));
    // The snapshot is taken before each case runs, so "as before" means the result the previous
    // case left.
    std::string shownBefore = Text(c.box);
    std::string storedBefore = (Info().*getter(c.box))();
    w.ProjectOpened();
    dialogs.Clear();
    dialogs.AnswerText(c.answer);
    Push(c.button)->click();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, c.title);
    // The prompt text is derived from the field's byte limit through AskTextPrompt.
    EXPECT_EQ(dialogs.shown()[0].text, AskTextPrompt(static_cast<std::int16_t>(c.limit)));
    EXPECT_EQ(Text(c.box), c.shown.empty() ? shownBefore : c.shown);
    EXPECT_EQ((Info().*getter(c.box))(), c.stored.empty() ? storedBefore : c.stored);
    EXPECT_TRUE(w.Changed);
  }
  // The captions follow the title.
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("가나다라마바사아 - Vantorra 만들기"));
  // The last accepted title was the nine syllables cut to eight. The cancelled and blank cases
  // after it left that title in place, so both captions show it.
  EXPECT_EQ(sheet->windowTitle(), QString::fromUtf8("가나다라마바사아 기본사양"));
  // A double click on the box asks as the button does.
  dialogs.Clear();
  DoubleClick(Box("txtAuthor"));
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].title, "작자명");
  // The prompt opens with the box's current text, which the author case set to Hong.
  EXPECT_EQ(dialogs.shown()[0].defaultText, "Hong");
}

// The cases imply these bounds: 200 and 50 are accepted for experience and 250 is refused. For the
// lost limit 0 is accepted and 100 refused; for the view time 0 is refused and 100 accepted. A
// refused or cancelled entry keeps the box's value and writes it again.
TEST_F(SheetTest, NumberFieldsKeepToTheirRangesAndWriteEvenWhenCancelled) {
  struct Case {
    const char* button;
    const char* box;
    const char* title;
    std::optional<std::string> typed;
    std::string expected;
  };
  Info().SetBalanceExpPercent(120);
  Info().SetBalanceLostLimit(30);
  Info().SetWinLoseViewTime(5);
  Reload();
  const Case cases[] = {
      {"cmdExpPercent", "txtExpPercent", "전투에서 획득할 수 있는 경험치의 비율", "200", "200"},
      {"cmdExpPercent", "txtExpPercent", "전투에서 획득할 수 있는 경험치의 비율", "250", "200"},
      {"cmdExpPercent", "txtExpPercent", "전투에서 획득할 수 있는 경험치의 비율", "50", "50"},
      {"cmdExpPercent", "txtExpPercent", "전투에서 획득할 수 있는 경험치의 비율", std::nullopt, "50"},
      {"cmdLostLimit", "txtLostLimit", "사망에서 로스트까지의 턴 수 ", "0", "0"},
      {"cmdLostLimit", "txtLostLimit", "사망에서 로스트까지의 턴 수 ", "100", "0"},
      {"cmdWLViewTime", "txtWLViewTime", "전투 결과의 표시시간", "0", "5"},
      {"cmdWLViewTime", "txtWLViewTime", "전투 결과의 표시시간", "100", "100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + c.typed.value_or("(cancelled)"));
    // The box text is read before each case so the dialog must open with what the previous case
    // left.
    std::string start = Text(c.box);
    w.ProjectOpened();
    NumberAsked asked = AnswerNumber([&] { Push(c.button)->click(); }, c.typed);
    EXPECT_EQ(asked.title, c.title);
    EXPECT_EQ(asked.start, start);
    EXPECT_EQ(Text(c.box), c.expected);
    EXPECT_TRUE(w.Changed);
  }
  // Each record field holds the last value its group of cases left: 50, 0 and 100.
  EXPECT_EQ(Info().BalanceExpPercent(), 50);
  EXPECT_EQ(Info().BalanceLostLimit(), 0);
  EXPECT_EQ(Info().WinLoseViewTime(), 100);

  // Values from the file outside the ranges: a cancel keeps them.
  Info().SetBalanceExpPercent(10);
  Info().SetWinLoseViewTime(300);
  Reload();
  // Out-of-range values loaded from the file are offered as the start, and a cancel stores them
  // unchanged rather than clamping them.
  EXPECT_EQ(AnswerNumber([&] { Push("cmdExpPercent")->click(); }, std::nullopt).start, "10");
  EXPECT_EQ(Info().BalanceExpPercent(), 10);
  EXPECT_EQ(AnswerNumber([&] { DoubleClick(Box("txtWLViewTime")); }, std::nullopt).start, "300");
  EXPECT_EQ(Info().WinLoseViewTime(), 300);
  // An in-range answer does replace an out-of-range value loaded from the file.
  AnswerNumber([&] { Push("cmdWLViewTime")->click(); }, "42");
  EXPECT_EQ(Info().WinLoseViewTime(), 42);
  // A double click on the box opens the same dialog as the button, with the same title.
  EXPECT_EQ(AnswerNumber([&] { DoubleClick(Box("txtLostLimit")); }, std::nullopt).title,
            "사망에서 로스트까지의 턴 수 ");
  // Neither refused entries nor cancels raise a message box.
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(SheetTest, CheckBoxesAndTheEnemyLevelRuleStoreWhatTheyShow) {
  struct Case {
    const char* box;
    std::uint8_t (clsProjectGORV::*get)() const;
  };
  const Case cases[] = {{"chkWLOverlay", &clsProjectGORV::WinLoseOverlay},
                        {"chkLeaderDeathIsGameover", &clsProjectGORV::BalanceLeaderDeathIsGameover},
                        {"chkViewEnemyInfo", &clsProjectGORV::BalanceViewEnemyInfo}};
  for (const Case& c : cases) {
    auto* box = Control<QCheckBox>(sheet, c.box);
    // Two clicks per box cover both directions. The stored byte must be 1 when the box ends
    // checked and 0 when it ends unchecked.
    for (int n = 0; n < 2; ++n) {
      w.ProjectOpened();
      box->click();
      EXPECT_EQ((Info().*c.get)(), box->isChecked() ? 1 : 0) << c.box;
      EXPECT_TRUE(w.Changed);
    }
  }
  // Type 1 then type 0, so each click changes the stored value whatever the sample holds.
  for (int type : {1, 0}) {
    w.ProjectOpened();
    Control<QRadioButton>(sheet, QString("optEnemyLevelType_%1").arg(type))->click();
    EXPECT_EQ(Info().BalanceEnemyLevelType(), type);
    EXPECT_TRUE(w.Changed);
  }
}

TEST_F(SheetTest, EditsReachTheProjectFileWhenTheProjectIsSaved) {
  dialogs.AnswerText("Saved Title");
  Push("cmdTitle")->click();
  AnswerNumber([&] { Push("cmdExpPercent")->click(); }, "77");
  AnswerNumber([&] { Push("cmdASMessageBackB")->click(); }, "201");
  Control<QCheckBox>(sheet, "chkViewEnemyInfo")->click();
  // Sub-page button 4 shows credit page 5, which is where the saved staff line is expected.
  Push("optSubPage_4")->click();
  dialogs.AnswerText("Staff Five");
  Push("cmdCreditStaff_2")->click();
  // The box's state is read after the click because the sample's starting value is not fixed by
  // the test.
  bool viewInfo = Control<QCheckBox>(sheet, "chkViewEnemyInfo")->isChecked();
  ASSERT_TRUE(Action(&w, "mnuFileSave")->isEnabled());
  // Saving through the menu clears the changed state.
  Action(&w, "mnuFileSave")->trigger();
  EXPECT_FALSE(w.Changed);
  clsProjectGORV saved = Saved();
  EXPECT_EQ(saved.ScenarioTitle(), "Saved Title");
  EXPECT_EQ(saved.BalanceExpPercent(), 77);
  EXPECT_EQ(saved.ColorASMessageBackB(), 201);
  EXPECT_EQ(saved.BalanceViewEnemyInfo(), viewInfo ? 1 : 0);
  EXPECT_EQ(saved.CreditStaff2(5), "Staff Five");
  // Every byte read back from the file equals the in-memory record, so no field is lost or altered
  // on save.
  EXPECT_EQ(saved.Record().Bytes(), Info().Record().Bytes());
}
