// The field editors on a small window of their own, editing a unit record:
// numbers, texts, links, clear buttons, check boxes and lists.
#include <QVBoxLayout>

#include "designer/wizards/CheckField.h"
#include "designer/wizards/ComboField.h"
#include "designer/wizards/FieldTextBox.h"
#include "designer/wizards/LinkField.h"
#include "designer/wizards/NumberField.h"
#include "designer/wizards/TextField.h"
#include "designer/wizards/WizardFixture.h"
#include "resources/clsResUnit.h"

using namespace gv;
using namespace gvtest;

namespace {

// A window holding fields: counts Changing and reports what a handler throws.
class FieldWindow : public QWidget, public FieldHost {
 public:
  // Gives the window its size before the Fields fixture shows it.
  FieldWindow() { resize(400, 300); }
  // Each call counts one edit; the tests read `changes` before and after an action to see whether
  // a field reported it.
  void Changing() override { ++changes; }
  // Only exceptions derived from std::exception are caught, and each message goes to `errors`;
  // anything else still propagates out of the handler.
  void Handle(const std::function<void()>& handler) override {
    try {
      handler();
    } catch (const std::exception& e) {
      errors.push_back(e.what());
    }
  }
  // The window itself is given as owner of the dialogs its fields open.
  QWidget* DialogOwner() override { return this; }
  // Builds a field of type F with this window as both its host (`*this`) and its parent widget
  // (`this`), then the remaining arguments. The vector owns the field; the returned pointer stays
  // valid until that entry is popped. The static_cast is sound because the entry was just made as
  // an F.
  template <typename F, typename... A>
  F* Add(A&&... args) {
    fields.push_back(std::make_unique<F>(*this, this, std::forward<A>(args)...));
    return static_cast<F*>(fields.back().get());
  }
  int changes = 0;
  std::vector<std::string> errors;
  // Declared after `changes` and `errors`, so the fields are destroyed first. All members are
  // destroyed before the QWidget base deletes its children, so each field removes its own controls
  // before the window does.
  std::vector<std::unique_ptr<WizardField>> fields;
};

// Fixture giving each test a fresh unit record and a shown field window.
class Fields : public WizardTest {
 protected:
  // Showing the window lets visibility checks and modal dialogs behave as on screen.
  Fields() { window.show(); }
  // `unit` is declared before `window`, so the window and the fields bound to the unit are
  // destroyed first.
  clsResUnit unit;
  FieldWindow window;
};

}  // namespace

// Each case types its text into a fresh field's box, then cancels the number dialog. The start the
// dialog offers must equal the case's `start`, and so must the box and the bound property
// afterwards. The cancel still counts exactly one edit.
TEST_F(Fields, ANumberStartsAtTheBoxOrTheFallbackAndACancelWritesTheStart) {
  struct Case {
    const char* box;
    NumberCheck check;
    const char* start;
  };
  // Worked cases: an empty or non-numeric box falls back to the spec's 100. Under Integer, " 7 "
  // is read as 7 while "40000" falls back to 100. Under Long, "2.5" is taken as 2.
  const Case cases[] = {{"", NumberCheck::Long, "100"},         {"abc", NumberCheck::Long, "100"},
                        {"42", NumberCheck::Long, "42"},        {" 7 ", NumberCheck::Integer, "7"},
                        {"40000", NumberCheck::Integer, "100"}, {"2.5", NumberCheck::Long, "2"}};
  // Made before the loop and left in place, since the loop pops only its own case field.
  auto* hp =
      window.Add<NumberField>(FieldName{"HP", "최대 HP :"}, NumberSpec{NumberCheck::Long, 1, 255, 100, "최대 HP"},
                              BindNumber(unit, &clsResUnit::UnitBaseHP, &clsResUnit::SetUnitBaseHP));
  for (const Case& c : cases) {
    // Every case field is named Case, so its button is cmdCase. Popping it at the end of the pass
    // leaves only one cmdCase for the next lookup.
    auto* f = window.Add<NumberField>(FieldName{"Case", "수 :"}, NumberSpec{c.check, 1, 255, 100, "수"},
                                      BindNumber(unit, &clsResUnit::UnitBaseMP, &clsResUnit::SetUnitBaseMP));
    f->SetText(c.box);
    int before = window.changes;
    // No answer means the dialog is closed with Cancel.
    NumberAsked asked = AnswerNumber(&window, "cmdCase", std::nullopt);
    EXPECT_EQ(asked.start.toStdString(), c.start) << c.box;
    EXPECT_EQ(f->Text(), c.start) << c.box;
    EXPECT_EQ(std::to_string(unit.UnitBaseMP()), c.start) << c.box;
    EXPECT_EQ(window.changes, before + 1) << c.box;
    window.fields.pop_back();
  }
  // With the box emptied, the dialog starts from the fallback 100; the answer 200 is then written
  // to the property and shown in the box.
  hp->SetText("");
  NumberAsked asked = AnswerNumber(&window, "cmdHP", 200);
  EXPECT_EQ(asked.title, "최대 HP");
  EXPECT_EQ(asked.start, "100");
  EXPECT_EQ(unit.UnitBaseHP(), 200);
  EXPECT_EQ(Text(&window, "txtHP"), "200");
}

// A field's buttons call back into it, so they go with it; a page that goes
// first takes the controls, and the field then has nothing left to remove.
TEST_F(Fields, AFieldTakesItsControlsWithItAndMayOutliveItsPage) {
  // The `true` flag gives this field a clear button, delName; the Name field made with `false` in
  // a later test has none.
  window.Add<TextField>(FieldName{"Name", "호칭 :"}, true, TextSpec{TextLimit::Chars, 8, "유닛의 호칭"},
                        BindText(unit, &clsResUnit::UnitName, &clsResUnit::SetUnitName));
  // Each field makes a title label, a text box, an edit button and a clear button, all named after
  // the field.
  for (const char* name : {"lblNameTitle", "txtName", "cmdName", "delName"})
    EXPECT_NE(window.findChild<QWidget*>(name), nullptr) << name;
  // Destroying the field removes all four controls from the window.
  window.fields.pop_back();
  for (const char* name : {"lblNameTitle", "txtName", "cmdName", "delName"})
    EXPECT_EQ(window.findChild<QWidget*>(name), nullptr) << name;

  auto* page = new QWidget(&window);
  // This field is parented to a page of its own and owned outside `window.fields`.
  auto field = std::make_unique<TextField>(window, page, FieldName{"About", "설명 :"}, true,
                                           TextSpec{TextLimit::Bytes, 64, "유닛의 설명"},
                                           BindText(unit, &clsResUnit::UnitAbout, &clsResUnit::SetUnitAbout));
  // Deleting the page deletes the field's controls while the field still lives.
  delete page;
  EXPECT_EQ(window.findChild<QWidget*>("txtAbout"), nullptr);
  // Destroying the field after its page must report nothing through Handle.
  field.reset();
  EXPECT_TRUE(window.errors.empty());
}

TEST_F(Fields, AStoredNumberOutsideTheRangeIsOfferedAndKeptUntilANewOneIsTyped) {
  // The range is 0 to 80 with fallback 10, so the stored 200 below lies outside it.
  auto* ct = window.Add<NumberField>(FieldName{"CT", "기본 CT :"}, NumberSpec{NumberCheck::Long, 0, 80, 10, "기본 CT"},
                                     BindNumber(unit, &clsResUnit::UnitBaseCT, &clsResUnit::SetUnitBaseCT));
  unit.SetUnitBaseCT(200);
  // Show refreshes the box from the property, so the dialog starts from 200 rather than the
  // fallback.
  ct->Show();
  EXPECT_EQ(AnswerNumber(&window, "cmdCT", std::nullopt).start, "200");
  EXPECT_EQ(unit.UnitBaseCT(), 200);
  int before = window.changes;
  // Typing back the stored 200 keeps it despite the range.
  AnswerNumber(&window, "cmdCT", 200);
  EXPECT_EQ(unit.UnitBaseCT(), 200);
  EXPECT_EQ(window.changes, before + 1) << "the same number confirmed still counts as an edit";
  AnswerNumber(&window, "cmdCT", 300);
  EXPECT_EQ(unit.UnitBaseCT(), 200) << "a typed number outside the range is not taken";
  AnswerNumber(&window, "cmdCT", 30);
  EXPECT_EQ(unit.UnitBaseCT(), 30);
}

// One property per index: index 0 edits Fire, 1 Earth and 2 Water.
TEST_F(Fields, AnArrayFieldEditsThePropertyOfItsIndex) {
  const NumberAccess access[] = {BindNumber(unit, &clsResUnit::UnitElementalFire, &clsResUnit::SetUnitElementalFire),
                                 BindNumber(unit, &clsResUnit::UnitElementalEarth, &clsResUnit::SetUnitElementalEarth),
                                 BindNumber(unit, &clsResUnit::UnitElementalWater, &clsResUnit::SetUnitElementalWater)};
  for (int i = 0; i < 3; ++i)
    window.Add<NumberField>(FieldName{"Elemental", "속성 :", i}, NumberSpec{NumberCheck::Integer, -9, 9, 0, "속성"},
                            access[i]);
  EXPECT_NE(window.findChild<QLabel*>("lblElementalTitle_2"), nullptr);
  // Double-clicking the box opens the same number dialog the button opens; -7 lies within -9..9.
  WithModal([&] { DoubleClick(&window, "txtElemental_2"); },
            [](QWidget* dialog) {
              Control<QLineEdit>(dialog, "txtNumber")->setText("-7");
              Control<QPushButton>(dialog, "cmdOK")->click();
            });
  // Only index 2's property changes; Earth keeps its 0.
  EXPECT_EQ(unit.UnitElementalWater(), -7);
  EXPECT_EQ(unit.UnitElementalEarth(), 0);
  EXPECT_EQ(Text(&window, "txtElemental_2"), "-7");
}

TEST_F(Fields, ATextPromptCutsItsAnswerAndABlankOrCancelledAnswerChangesNothing) {
  // About limits by bytes, 64, and has a clear button. Name limits by characters, 8, and has none.
  auto* about = window.Add<TextField>(FieldName{"About", "설명 :"}, true, TextSpec{TextLimit::Bytes, 64, "유닛의 설명"},
                                      BindText(unit, &clsResUnit::UnitAbout, &clsResUnit::SetUnitAbout));
  auto* name = window.Add<TextField>(FieldName{"Name", "호칭 :"}, false, TextSpec{TextLimit::Chars, 8, "유닛의 호칭"},
                                     BindText(unit, &clsResUnit::UnitName, &clsResUnit::SetUnitName));
  // The text set here is what the prompt offers as its default text.
  about->Set("처음");
  std::string forty;
  // Forty copies of one Hangul syllable, three bytes each in UTF-8.
  for (int i = 0; i < 40; ++i) forty += "가";
  dialogs.AnswerText(forty);
  Click(&window, "cmdAbout");
  // The 64-byte limit counts each of these characters as two bytes, so 32 are kept: 96 bytes of
  // UTF-8.
  EXPECT_EQ(about->Text(), forty.substr(0, 32 * 3)) << "32 characters of two bytes each";
  EXPECT_EQ(unit.UnitAbout(), about->Text());
  EXPECT_EQ(dialogs.shown().back().defaultText, "처음");

  dialogs.AnswerText("Abcdefghijk");
  Click(&window, "cmdName");
  // Eleven characters cut to the 8-character limit.
  EXPECT_EQ(name->Text(), "Abcdefgh");
  EXPECT_EQ(dialogs.shown().back().text, "8문자까지의 문자열을 입력해주세요．");
  EXPECT_EQ(dialogs.shown().back().title, "유닛의 호칭");

  // A blank answer and a cancelled one each leave text and property as they were, yet each still
  // counts one edit.
  for (std::optional<std::string> answer : {std::optional<std::string>("   "), std::optional<std::string>()}) {
    int before = window.changes;
    dialogs.AnswerText(answer);
    Click(&window, "cmdName");
    EXPECT_EQ(name->Text(), "Abcdefgh");
    EXPECT_EQ(unit.UnitName(), "Abcdefgh");
    EXPECT_EQ(window.changes, before + 1);
  }
  EXPECT_EQ(window.findChild<QPushButton*>("delName"), nullptr);
  Click(&window, "delAbout");
  EXPECT_EQ(about->Text(), "");
  EXPECT_EQ(unit.UnitAbout(), "");
}

TEST_F(Fields, ALinkStoresThePickedFilesTitle) {
  // Files written under Projects/Work land in the work folder the picker lists.
  settings.dir().Write("Projects/Work/long.name.ius", "x");
  std::string longTitle = "가나다라마바사아자차카타파하거너더러";  // 36 bytes
  settings.dir().Write("Projects/Work/" + longTitle + ".ius", "x");
  auto* item = window.Add<LinkField>(FieldName{"Item1", "소모품1 :"}, ResourceKind::UsableItem, true, true,
                                     BindText(unit, &clsResUnit::EquipUseItem1, &clsResUnit::SetEquipUseItem1));
  // Pick returns the picker's caption, which names the kind and its filter.
  EXPECT_EQ(Pick(&window, "cmdItem1", "long.name.ius"), "소모품 (*.ius)의 선택");
  // The stored title is the part of the file name before its first dot.
  EXPECT_EQ(item->Text(), "long");
  EXPECT_EQ(unit.EquipUseItem1(), "long");
  Pick(&window, "cmdItem1", longTitle + ".ius");
  // The 18-character title is cut to 16 characters, the 32 bytes the link allows when each counts
  // as two.
  EXPECT_EQ(item->Text(), "가나다라마바사아자차카타파하거너");
  EXPECT_EQ(unit.EquipUseItem1(), item->Text());

  int before = window.changes;
  Pick(&window, "cmdItem1", std::nullopt);
  EXPECT_EQ(window.changes, before) << "a cancelled pick is no edit";
  EXPECT_EQ(unit.EquipUseItem1(), item->Text());
}

TEST_F(Fields, ALinkTakesAFileOfItsKindDraggedFromTheResourceList) {
  // Item1 accepts usable-item files and takes drops from the resource list.
  window.Add<LinkField>(FieldName{"Item1", "소모품1 :"}, ResourceKind::UsableItem, true, true,
                        BindText(unit, &clsResUnit::EquipUseItem1, &clsResUnit::SetEquipUseItem1));
  // WeaponR differs from Item1 in its kind and in its last flag.
  window.Add<LinkField>(FieldName{"WeaponR", "무기-E :"}, ResourceKind::Weapon, true, false,
                        BindText(unit, &clsResUnit::EquipWeaponR, &clsResUnit::SetEquipWeaponR));
  // DropListFile sets DraggedFileName and sends an enter and a drop. The upper-case .IUS extension
  // is accepted, and the title is cut before the dot.
  DropListFile(&window, "txtItem1", "HERB.IUS");
  EXPECT_EQ(unit.EquipUseItem1(), "HERB");
  EXPECT_EQ(Text(&window, "txtItem1"), "HERB");
  int before = window.changes;
  // A weapon file is the wrong kind for Item1: one beep, and the stored title stays.
  DropListFile(&window, "txtItem1", "sword.wpn");
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(unit.EquipUseItem1(), "HERB");
  EXPECT_EQ(window.changes, before + 1) << "a refused drop still counts as an edit";
  // A field that is no drop target takes nothing.
  DropListFile(&window, "txtWeaponR", "sword.wpn");
  EXPECT_EQ(unit.EquipWeaponR(), "");
  // The clear button empties the link's property.
  Click(&window, "delItem1");
  EXPECT_EQ(unit.EquipUseItem1(), "");
}

TEST_F(Fields, ChecksAndListsWriteWhatTheWindowSetsAndKeepWhatTheyCannotShow) {
  // Made directly with the window as host and parent, not through Add; destroyed at the end of the
  // test before the fixture's window.
  CheckField check(window, &window, "GraphicFixed", "동화 고정",
                   BindNumber(unit, &clsResUnit::UnitGraphicFixed, &clsResUnit::SetUnitGraphicFixed));
  // With no value list, the combo writes the picked index itself; -1 is passed before the item
  // texts.
  ComboField combo(window, &window, "Sex", -1, {"남자", "여자", "그 외 "}, {},
                   BindNumber(unit, &clsResUnit::UnitSex, &clsResUnit::SetUnitSex));
  // Each click toggles the check box and writes 1 or 0.
  check.chk->click();
  EXPECT_EQ(unit.UnitGraphicFixed(), 1);
  check.chk->click();
  EXPECT_EQ(unit.UnitGraphicFixed(), 0);
  combo.cmb->setCurrentIndex(2);
  EXPECT_EQ(unit.UnitSex(), 2);
  int before = window.changes;
  // Select sets the index the way the window does, and counts one edit as a click would.
  combo.Select(1);
  EXPECT_EQ(unit.UnitSex(), 1);
  EXPECT_EQ(window.changes, before + 1) << "set by the window, as by a click";

  // Values the controls cannot show: 5 is shown as checked and 9 matches no item. Show displays
  // them without writing anything back.
  unit.SetUnitGraphicFixed(5);
  unit.SetUnitSex(9);
  check.Show();
  combo.Show();
  EXPECT_TRUE(check.chk->isChecked());
  EXPECT_EQ(combo.cmb->currentIndex(), -1);
  EXPECT_EQ(unit.UnitGraphicFixed(), 5);
  EXPECT_EQ(unit.UnitSex(), 9);

  // The value list maps items to 0, 11 and 11, so two items share one value.
  ComboField forces(window, &window, "Force", -1, {"a", "b", "c"}, {0, 11, 11},
                    BindNumber(unit, &clsResUnit::UnitBaseSpeed, &clsResUnit::SetUnitBaseSpeed));
  unit.SetUnitBaseSpeed(11);
  forces.Show();
  EXPECT_EQ(forces.cmb->currentIndex(), 2) << "the last item with the value";
  // Picking the first item writes its mapped value 0.
  forces.cmb->setCurrentIndex(0);
  EXPECT_EQ(unit.UnitBaseSpeed(), 0);
}

TEST_F(Fields, AValueThePropertyCannotHoldIsReportedNotThrown) {
  // The range 0 to 1000 admits 999, so the dialog takes the answer and the failure comes from the
  // property's setter.
  window.Add<NumberField>(FieldName{"HP", "최대 HP :"}, NumberSpec{NumberCheck::Long, 0, 1000, 100, "최대 HP"},
                          BindNumber(unit, &clsResUnit::UnitBaseHP, &clsResUnit::SetUnitBaseHP));
  unit.SetUnitBaseHP(7);
  AnswerNumber(&window, "cmdHP", 999);
  // FieldWindow::Handle caught the throw and recorded one message; the stored 7 is untouched.
  EXPECT_EQ(window.errors.size(), 1u);
  EXPECT_EQ(unit.UnitBaseHP(), 7);
  EXPECT_EQ(Text(&window, "txtHP"), "") << "the box shows what the property holds";
}
