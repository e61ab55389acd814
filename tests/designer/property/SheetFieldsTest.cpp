// The property sheet's colour components and samples, its ending credits and
// its resource file fields.
#include <QApplication>

#include "SheetFixture.h"
#include "common/Functions.h"
#include "platform/ScriptedDialogs.h"

using namespace gv;
using namespace gvtest;

namespace {

// Remembers the colour each colour dialog opened with.
class ColorDialogs : public ScriptedDialogs {
 public:
  std::optional<std::uint32_t> PickColor(std::uint32_t initial) override {
    opened.push_back(initial);
    return ScriptedDialogs::PickColor(initial);
  }
  std::vector<std::uint32_t> opened;
};

// The three components of every colour, as a picture of the whole record's colours.
std::vector<int> AllComponents(const clsProjectGORV& info) {
  std::vector<int> out;
  for (int g = 0; g < clsProjectGORV::ColorGroupCount; ++g)
    for (int c : {info.ColorRed(g), info.ColorGreen(g), info.ColorBlue(g)}) out.push_back(c);
  return out;
}

}  // namespace

TEST_F(SheetTest, AComponentButtonAsksStoresAndRepaintsItsSample) {
  Info().SetColorASMessageBackR(255);
  Info().SetColorASMessageBackG(128);
  Info().SetColorASMessageBackB(7);
  Reload();
  std::vector<int> others = AllComponents(Info());
  w.ProjectOpened();
  NumberAsked asked = AnswerNumber([&] { Push("cmdASMessageBackB")->click(); }, "0");
  EXPECT_EQ(asked.title, "대사 배경색의 파란성분");
  EXPECT_EQ(asked.start, "7");
  EXPECT_EQ(Text("txtASMessageBackB"), "0");
  EXPECT_EQ(Info().ColorASMessageBackB(), 0);
  EXPECT_EQ(Info().ColorASMessageBackRGB(), 33023u);
  EXPECT_EQ(SampleColor("ASMessageBack"), 33023u);
  EXPECT_TRUE(w.Changed);
  // Only that component changed.
  others[1 * 3 + 2] = 0;
  EXPECT_EQ(AllComponents(Info()), others);

  // The bounds are inclusive; an entry outside them keeps the value; a cancel writes it back.
  const std::pair<std::optional<std::string>, int> answers[] = {{"255", 255}, {"256", 255}, {"-1", 255},
                                                                {"x", 255},   {"0", 0},     {std::nullopt, 0}};
  for (const auto& [typed, expected] : answers) {
    w.ProjectOpened();
    AnswerNumber([&] { DoubleClick(Box("txtASMessageBackB")); }, typed);
    EXPECT_EQ(Info().ColorASMessageBackB(), expected) << typed.value_or("(cancelled)");
    EXPECT_EQ(Text("txtASMessageBackB"), std::to_string(expected));
    EXPECT_TRUE(w.Changed);
  }
}

TEST_F(SheetTest, ComponentDialogsAreTitledByAreaSideAndComponent) {
  const std::pair<const char*, const char*> titles[] = {
      {"cmdASMessageForeR", "대사 전경색의 빨간성분"},
      {"cmdBSMessageBackG", "전투 스테이지 대사 배경색의 초록성분"},
      {"cmdASUnitDisableForeB", "무효 명령 전경색의 파란성분"},
      {"cmdEndTitleBackR", "엔딩·스탭 배경색의 빨간성분"},
      {"cmdEndStaffForeG", "엔딩·스탭 전경색의 초록성분"},
      {"cmdBSDamage1BackB", "데미지 배경색의 파란성분"},
      {"cmdASStatusActiveBackR", "강도상태 배경색의 빨간성분"},
      {"cmdASStatusActiveBackG", "강조상태 배경색의 초록성분"},
      {"cmdASStatusActiveBackB", "강조상태 배경색의 파란성분"},
  };
  for (const auto& [button, title] : titles)
    EXPECT_EQ(AnswerNumber([&, button = button] { Push(button)->click(); }, std::nullopt).title, title) << button;
  // The recovery colours are kept as the file holds them: their buttons ask nothing.
  dialogs.Clear();
  const int before = Info().ColorBSDamage2ForeR();
  Push("cmdBSDamage2ForeR")->click();
  EXPECT_EQ(Info().ColorBSDamage2ForeR(), before);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(SheetTest, ASampleTakesAWholeColourFromTheColourDialog) {
  ColorDialogs colors;
  const std::uint32_t oldBack = Info().ColorASMessageBackRGB();
  std::vector<int> before = AllComponents(Info());
  w.ProjectOpened();
  // Cancelled: nothing changes, not even the changed state.
  DoubleClick(Control<QLabel>(sheet, "lblASMessageForeSample"));
  EXPECT_EQ(AllComponents(Info()), before);
  EXPECT_FALSE(w.Changed);
  ASSERT_EQ(colors.opened.size(), 1u);
  EXPECT_EQ(colors.opened[0], Info().ColorASMessageForeRGB());

  colors.AnswerColor(0x0080FFu);
  DoubleClick(Control<QLabel>(sheet, "lblASMessageForeSample"));
  EXPECT_EQ(Text("txtASMessageForeR"), "255");
  EXPECT_EQ(Text("txtASMessageForeG"), "128");
  EXPECT_EQ(Text("txtASMessageForeB"), "0");
  EXPECT_EQ(Info().ColorASMessageForeR(), 255);
  EXPECT_EQ(Info().ColorASMessageForeG(), 128);
  EXPECT_EQ(Info().ColorASMessageForeB(), 0);
  EXPECT_EQ(SampleColor("ASMessageFore"), 33023u);
  EXPECT_TRUE(w.Changed);
  // The other side of the area keeps its colour.
  EXPECT_EQ(Info().ColorASMessageBackRGB(), oldBack);

  // The next dialog opens with the colour chosen last; the same colour again still marks the change.
  w.ProjectOpened();
  colors.AnswerColor(0x0000FFu);
  DoubleClick(Control<QLabel>(sheet, "lblEndStaffBackSample"));
  EXPECT_EQ(colors.opened.back(), 0x0080FFu);
  EXPECT_EQ(Info().ColorEndStaffBackRGB(), 0x0000FFu);
  w.ProjectOpened();
  colors.AnswerColor(0x0000FFu);
  DoubleClick(Control<QLabel>(sheet, "lblEndStaffBackSample"));
  EXPECT_TRUE(w.Changed);
  // The component fields start from the picked values.
  EXPECT_EQ(AnswerNumber([&] { Push("cmdEndStaffBackR")->click(); }, std::nullopt).start, "255");
}

TEST_F(SheetTest, CreditSubPagesEditClearAndShowTheirOwnPage) {
  for (std::int16_t p = 1; p <= 16; ++p) {
    Info().SetCreditTitle(p, "Title " + std::to_string(p));
    Info().SetCreditStaff2(p, "Staff " + std::to_string(p));
  }
  Reload();
  EXPECT_EQ(Text("txtCreditTitle"), "Title 1");
  Push("optSubPage_15")->click();
  EXPECT_EQ(sheet->SubPage(), 15);
  EXPECT_EQ(Text("txtCreditStaff_2"), "Staff 16");

  w.ProjectOpened();
  dialogs.AnswerText("  Last Page");
  Push("cmdCreditTitle")->click();
  EXPECT_EQ(dialogs.shown().back().title, "타이틀");
  EXPECT_EQ(dialogs.shown().back().text, " 32문자까지의 문자열을 입력해주세요.");
  EXPECT_EQ(Text("txtCreditTitle"), "  Last Page");
  EXPECT_EQ(Info().CreditTitle(16), "Last Page");
  EXPECT_TRUE(w.Changed);
  // Seventeen syllables take 34 bytes: sixteen are kept.
  dialogs.AnswerText("가나다라마바사아자차카타파하가나다");
  DoubleClick(Box("txtCreditStaff_3"));
  EXPECT_EQ(dialogs.shown().back().title, "스탭3");
  EXPECT_EQ(Info().CreditStaff3(16), "가나다라마바사아자차카타파하가나");
  // A cancelled prompt changes nothing but still counts as an edit.
  w.ProjectOpened();
  Push("cmdCreditStaff_1")->click();
  EXPECT_TRUE(w.Changed);

  // A cleared line is stored, shown empty, and marks the project changed.
  w.ProjectOpened();
  Push("delCreditStaff_2")->click();
  EXPECT_EQ(Text("txtCreditStaff_2"), "");
  EXPECT_EQ(Info().CreditStaff2(16), "");
  EXPECT_TRUE(w.Changed);
  Push("delCreditTitle")->click();
  EXPECT_EQ(Info().CreditTitle(16), "");
  for (std::int16_t p = 1; p <= 15; ++p) {
    EXPECT_EQ(Info().CreditTitle(p), "Title " + std::to_string(p));
    EXPECT_EQ(Info().CreditStaff2(p), "Staff " + std::to_string(p));
  }
  Push("optSubPage_2")->click();
  EXPECT_EQ(Text("txtCreditStaff_2"), "Staff 3");
  Push("optSubPage_15")->click();
  EXPECT_EQ(Text("txtCreditStaff_2"), "");
  EXPECT_EQ(Text("txtCreditStaff_3"), "가나다라마바사아자차카타파하가나");

  w.ProjectOpened();
  Control<QRadioButton>(sheet, "optCreditScroll_1")->click();
  EXPECT_EQ(Info().CreditScroll(), 1);
  EXPECT_TRUE(w.Changed);
}

TEST_F(SheetTest, FileFieldsArePickedDroppedAndCleared) {
  struct Case {
    const char* button;
    const char* box;
    const char* caption;
    const char* file;
    std::string (clsProjectGORV::*get)() const;
  };
  const Case picks[] = {
      {"cmdTeamBGM", "txtTeamBGM", "뮤직 (*.mus)의 선택", "battle.mus", &clsProjectGORV::TeamBGM},
      {"cmdWinSound", "txtWinSound", "사운드 (*.sde)의 선택", "bell.sde", &clsProjectGORV::WinSound},
      {"cmdLoseSound", "txtLoseSound", "사운드 (*.sde)의 선택", "horn.sde", &clsProjectGORV::LoseSound},
      {"cmdEffectSwordLU", "txtEffectSwordLU", "이펙트 (*.efc)의 선택", "arrow.efc", &clsProjectGORV::EffectSwordLU},
      {"cmdEffectBowRD", "txtEffectBowRD", "이펙트 (*.efc)의 선택", "heal.efc", &clsProjectGORV::EffectBowRD},
      {"cmdDefStrategy", "txtDefStrategy", "전략 (*.stg)의 선택", "guard.stg", &clsProjectGORV::BalanceDefaultStrategy},
      {"cmdCreditBGM", "txtCreditBGM", "뮤직 (*.mus)의 선택", "ending.mus", &clsProjectGORV::CreditBGM},
  };
  for (const Case& c : picks) {
    SCOPED_TRACE(c.button);
    std::string base = GetBaseName(c.file);
    // Cancelled: nothing changes, not even the changed state.
    w.ProjectOpened();
    std::string before = (Info().*c.get)();
    EXPECT_EQ(AnswerPicker([&] { Push(c.button)->click(); }, std::nullopt), c.caption);
    EXPECT_EQ((Info().*c.get)(), before);
    EXPECT_FALSE(w.Changed);
    AnswerPicker([&] { DoubleClick(Box(c.box)); }, c.file);
    EXPECT_EQ(Text(c.box), base);
    EXPECT_EQ((Info().*c.get)(), base);
    EXPECT_TRUE(w.Changed);
  }

  // Drops are judged by the name the resource list dragged last.
  struct Drop {
    std::string dragged;
    std::string stored;  // "" : refused
  };
  const Drop drops[] = {{"SLASH.EFC", "SLASH"}, {"a.b.efc", "a"}, {"slash.mus", ""}, {"noextension", ""}, {"", ""}};
  for (const Drop& d : drops) {
    SCOPED_TRACE(d.dragged);
    Info().SetEffectSpearRU("keep");
    Box("txtEffectSpearRU")->setText("keep");
    w.ProjectOpened();
    DropListEntry(Box("txtEffectSpearRU"), d.dragged);
    std::string expected = d.stored.empty() ? "keep" : d.stored;
    EXPECT_EQ(Info().EffectSpearRU(), expected);
    EXPECT_EQ(Text("txtEffectSpearRU"), expected);
    EXPECT_TRUE(w.Changed);
  }
  // A dropped title longer than the field shows what the project keeps.
  DropListEntry(Box("txtCreditBGM"), std::string(40, 'm') + ".mus");
  EXPECT_EQ(Info().CreditBGM(), std::string(32, 'm'));
  EXPECT_EQ(Text("txtCreditBGM"), std::string(32, 'm'));

  // Only the staff-roll music can be cleared, and clearing it is an edit.
  w.ProjectOpened();
  Push("delCreditBGM")->click();
  EXPECT_EQ(Text("txtCreditBGM"), "");
  EXPECT_EQ(Info().CreditBGM(), "");
  EXPECT_TRUE(w.Changed);
  EXPECT_EQ(sheet->findChild<QPushButton*>("delTeamBGM"), nullptr);
  EXPECT_EQ(Control<QLabel>(sheet, "lblEffectPunch_2")->text(), QString::fromUtf8("때리기·남쪽 이펙트  :"));
  EXPECT_EQ(Control<QLabel>(sheet, "lblEffectSword_1")->text(), QString::fromUtf8("베기·북쪽 이펙트 :"));
  EXPECT_EQ(Control<QLabel>(sheet, "lbl_28")->text(), QString::fromUtf8("표준 전략  :"));
}
