/*
 * Checks the open project for required settings that are still unset and for referenced files
 * missing from the work folder, and writes the findings as report blocks in a read-only log. Each
 * check starts a ReportBlock headed by ReportHeading and adds one line per finding. It then
 * appends the closed block through AppendLog and returns the block's one-line result, which
 * cmdCheck_Click shows in a message. The file check tests names from the basic settings, the party
 * and the story through Lookup, then opens every resource file of each kind in the folder through
 * ScanFiles and tests the names those files link.
 */
#include "designer/publish/frmProjectCheck.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <functional>
#include <optional>
#include <vector>

#include "common/Functions.h"
#include "common/ui/FormLayout.h"
#include "designer/publish/modPublishCommon.h"
#include "designer/shell/DesignerArt.h"
#include "designer/shell/Hourglass.h"
#include "designer/shell/frmShell.h"
#include "designer/shell/modDesignerCommon.h"
#include "designer/shell/modEditor.h"
#include "platform/FileLookup.h"
#include "resources/clsResAdventureStage.h"
#include "resources/clsResBattleField.h"
#include "resources/clsResJob.h"
#include "resources/clsResPictureStage.h"
#include "resources/clsResTeam.h"
#include "resources/clsResUnit.h"
#include "resources/clsResUsableItem.h"

namespace gv {
namespace {

constexpr const char* kCaption = "프로젝트의 검사";
constexpr const char* kCrLf = "\r\n";

// Integer division truncates, so Px(6765) is 451 and Px(195) is 13; the layout below adds 4 to
// some heights after the conversion.
constexpr int Px(int twips) { return twips / 15; }

std::string N(int n) { return std::to_string(n); }

// One check's report block, built apart and appended to the log at its end.
class ReportBlock {
 public:
  // The heading opens the text, so even a block with no findings carries the date and the title.
  explicit ReportBlock(const std::string& title) : text_(frmProjectCheck::ReportHeading(title)) {}
  void Line(const std::string& line) {
    text_ += line + kCrLf;
    // Each finding line adds one to the count, and Close and Result both key on that count.
    ++count_;
  }
  // The closing line when nothing was found.
  std::string Close() {
    // An empty block still ends with a closing line instead of stopping at the heading.
    if (count_ == 0) text_ += std::string("문제가 발견되지 않았습니다. ") + kCrLf;
    return text_;
  }
  // Counted in 32 bits: a huge work folder must not end the check in an overflow.
  std::string Result() const { return count_ == 0 ? "문제없음" : N(count_) + "개의 문제가 발견되었습니다."; }

 private:
  std::string text_;
  int count_ = 0;
};

// Looks up titles of one kind in the work folder; a title that is not a
// plain name is missing, never looked for outside.
class Lookup {
 public:
  explicit Lookup(const std::string& folder) : folder_(folder) {}
  // The title with its kind's extension when that file is missing; nothing
  // when it is there or the title is unset.
  std::optional<std::string> Missing(const std::string& title, const char* extension) const {
    // An unset title is not a finding here; the properties check reports unset values on its own.
    if (title.empty()) return std::nullopt;
    std::string name = AddFileExtension(title, extension);
    // When SafeJoin gives no path, the title is treated as missing, so a name that tries to reach
    // outside the folder is reported rather than looked up.
    std::optional<std::string> path = SafeJoin(folder_, name);
    if (path && FileExists(*path)) return std::nullopt;
    // The name is returned with its extension added, and callers pick either this or the raw title
    // for the finding line.
    return name;
  }

 private:
  std::string folder_;
};

// The attack effects' words by weapon and facing.
constexpr const char* kWeapons[5] = {"베기", "치기", "찌르기", "때리기", "쏘기"};
// Facings in the record's order LD, LU, RD, RU.
constexpr const char* kFacings[4] = {"남쪽", "서쪽", "동쪽", "북쪽"};

// Splits the effect index into a weapon row and a facing column, so `entry` must lie in 0..19. For
// example, entry 6 gives kWeapons[1] and kFacings[2].
std::string EffectWords(int entry) { return std::string(kWeapons[entry / 4]) + "·" + kFacings[entry % 4]; }

// Reads every resource file of the kind in the folder, named by anything or
// not, and hands it to `links` with the start of its finding lines. A file
// its class cannot read is reported by the class and has no links.
template <typename Resource, typename Links>
void ScanFiles(const std::string& folder, const char* extension, const char* word, Links links) {
  // Files only, hidden ones left out, the extension in any letter case, in name order.
  const QStringList files = QDir(Q(folder)).entryList({Q(std::string("*.") + extension)},
                                                        QDir::Files, QDir::Name);
  for (const QString& name : files) {
    const std::string file = name.toStdString();
    // A fresh object is made for each file, so values read from one file cannot carry over into
    // the next.
    Resource r;
    r.InputFile(FolderWithSeparator(folder) + file);
    // The prefix takes the form "●word/name", and `links` appends "：" and the field's wording
    // after it.
    links(r, std::string("●") + word + "/" + AddFileExtension(file, extension));
  }
}

}  // namespace

frmProjectCheck::frmProjectCheck(frmShell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
  setObjectName("frmProjectCheck");
  setFont(DesignerFont());
  // Both helpers give the widget a parent, so Qt owns and deletes it along with the form.
  auto label = [](const char* name, const char* text, QWidget* parent) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
  };
  auto check = [](const char* name, const char* text, QWidget* parent) {
    auto* c = new QCheckBox(QString::fromUtf8(text), parent);
    c->setObjectName(name);
    // Every check box starts ticked, so a first click on the button runs both checks.
    c->setChecked(true);
    return c;
  };
  fraCheck = new QGroupBox(QString::fromUtf8("검사항목"), this);
  fraCheck->setObjectName("fraCheck");
  chkProperties = check("chkProperties", "미설정요소(&P)", fraCheck);
  Label2 = label("Label2", "프로젝트 안에서 설정해야하는 요소 중에 미설정된 것이 없는지 확인합니다.", fraCheck);
  chkFiles = check("chkFiles", "참조파일의 존재(&F)", fraCheck);
  Label3 =
      label("Label3", "프로젝트 안의 각 설정항목에서 참조하고 있는 파일이 현재도 존재하는지 확인합니다.", fraCheck);
  cmdCheck = new QPushButton(QString::fromUtf8("검사실행(&C)"), this);
  cmdCheck->setObjectName("cmdCheck");
  chkStory = check("chkStory", "스토리의 완료(&S)", this);
  Label1 = label("Label1", "체크상자를 켜면, 스토리 편집 윈도우상에서 작업중인 장면이 없는지 확인합니다. ", this);
  lblLog = label("lblLog", "결과 :", this);
  txtLog = new QPlainTextEdit(this);
  txtLog->setObjectName("txtLog");
  txtLog->setReadOnly(true);
  txtLog->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The text area's background takes the button face colour, so the read-only log looks like part
  // of the form.
  QPalette face = txtLog->palette();
  face.setColor(QPalette::Base, face.color(QPalette::Button));
  txtLog->setPalette(face);
  pgbCheck = new QProgressBar(this);
  pgbCheck->setObjectName("pgbCheck");
  pgbCheck->setRange(0, 100);
  pgbCheck->setValue(0);
  pgbCheck->setTextVisible(false);

  ResizeFormClient(this, Px(6765), Px(6030), false);
  PlaceControl(this, fraCheck, Px(3255), Px(2175), Px(90), Px(180), true);
  PlaceControl(fraCheck, chkProperties, Px(2445), Px(195) + 4, Px(90), Px(270), true);
  // The explanations take the room down to the next control: three lines
  // of the system's Korean font.
  PlaceControl(fraCheck, Label2, Px(2715), Px(555) + 4, Px(360), Px(540), true);
  PlaceControl(fraCheck, chkFiles, Px(2445), Px(195) + 4, Px(90), Px(1170), true);
  PlaceControl(fraCheck, Label3, Px(2715), Px(555) + 4, Px(360), Px(1440), true);
  PlaceControl(this, cmdCheck, Px(3255), Px(375), Px(3420), Px(270), true);
  PlaceControl(this, chkStory, Px(1905), Px(195) + 4, Px(3600), Px(900), true);
  PlaceControl(this, Label1, Px(2715), Px(555) + 4, Px(3870), Px(1170), true);
  PlaceControl(this, lblLog, Px(3885), Px(195), Px(90), Px(2430), true);
  PlaceControl(this, txtLog, Px(6585), Px(3075), Px(90), Px(2610), true);
  PlaceControl(this, pgbCheck, Px(6585), Px(180), Px(90), Px(5760), true);

  // The click goes through HandleEvent instead of calling cmdCheck_Click directly.
  connect(cmdCheck, &QPushButton::clicked, this, [this] { HandleEvent([this] { cmdCheck_Click(); }); });
  setWindowTitle(QString::fromUtf8("진행 체크 "));
}

std::string frmProjectCheck::ReportHeading(const std::string& title) {
  // A rule of 70 dashes goes above and below the date and title lines.
  const std::string rule(70, '-');
  // The Korean system's general form: the short date, a blank, the long time
  // ("2026-12-14 오후 3:04:05"), whatever the host's own settings.
  QDateTime now = QDateTime::currentDateTime();
  // A fixed Korean locale makes "AP" print the Korean AM/PM word whatever the host language is.
  QLocale korean(QLocale::Korean, QLocale::SouthKorea);
  std::string when = S(korean.toString(now.date(), "yyyy-MM-dd") + " " + korean.toString(now.time(), "AP h:mm:ss"));
  // The leading CR LF leaves a blank line between this block and the one before it in the log.
  return std::string(kCrLf) + rule + kCrLf + when + kCrLf + title + kCrLf + rule + kCrLf;
}

void frmProjectCheck::AppendLog(const std::string& block) {
  // log_ keeps the CR LF line ends for LogText, and only the displayed copy is converted to plain
  // LF.
  log_ += block;
  QString shown = Q(log_);
  shown.replace("\r\n", "\n");
  // The whole log is shown again on every append, so blocks appended from elsewhere appear at
  // once.
  txtLog->setPlainText(shown);
}

void frmProjectCheck::ClearLog() {
  log_.clear();
  txtLog->clear();
}

void frmProjectCheck::cmdCheck_Click() {
  // The hourglass lasts until the function returns, which covers both checks and their messages.
  Hourglass hourglass(this);
  ClearLog();
  pgbCheck->setValue(0);
  if (chkProperties->isChecked()) {
    // The two checks split the bar, 26 to 50 for this one and 51 to 99 for the file check, so it
    // moves forward across both.
    std::string r = ProjectPropertiesCheck(pgbCheck, 26, 50);
    Say("미설정요소의 검사 ：" + r, mb::OkOnly, kCaption);
  }
  if (chkFiles->isChecked()) {
    // The work folder is trimmed before use, and that trimmed path is the folder every file lookup
    // is joined to.
    std::string r = ProjectFilesCheck(pgbCheck, 51, 99, TrimFixedString(WorkFolder));
    Say("참조파일의 존재검사 ：" + r, mb::OkOnly, kCaption);
  }
  pgbCheck->setValue(100);
  // The bar shows 100 only for a moment and is left empty once the run ends.
  pgbCheck->setValue(0);
}

std::string frmProjectCheck::ProjectPropertiesCheck(QProgressBar* bar, std::uint8_t first, std::uint8_t last) {
  auto progress = [bar](int value) {
    if (bar) bar->setValue(value);
  };
  ReportBlock block(" 프로젝트 미설정 요소의 검사 ：");
  progress(first);
  const clsProjectGORV& info = shell_.ProjectInfo();
  // The facing table's order must match the record's index order, because EffectWords names each
  // effect by its index.
  if (info.BalanceDefaultStrategy().empty()) block.Line("●기본사양：표준 전략이 미설정");
  for (int k = 0; k < clsProjectGORV::EffectCount; ++k)
    if (info.Effect(k).empty()) block.Line("●기본사양：" + EffectWords(k) + " 이펙트가 미설정");

  progress(first + 5);
  // Member 1 is the party leader, and only that member must be set.
  if (shell_.ProjectPlayer1().MemberUnit(1).empty()) block.Line("●주인공 파티：리더 유닛이 미설정");

  progress(first + 10);
  const clsProjectGorvSTORY& story = shell_.ProjectStory();
  for (std::int16_t y = 0; y < clsProjectGorvSTORY::Rows; ++y) {
    for (std::int16_t x = 0; x < clsProjectGorvSTORY::Columns; ++x) {
      // The closing parenthesis is left off here because each finding's ending supplies it, for
      // example "●스토리(3,0" followed by ")：적팀이 미설정".
      const std::string cell = "●스토리(" + N(x) + "," + N(y);
      auto unset = [&](const std::string& value, const char* ending) {
        if (value.empty()) block.Line(cell + ending);
      };
      // Only scene types 1 to 4 have required fields, and all other types pass without findings.
      switch (story.SceneType(x, y)) {
        case 1:
          unset(story.BattleStageFile(x, y), ")：전투 스테이지가 미설정");
          unset(story.BattleStageEnemyTeam(x, y), ")：적팀이 미설정");
          break;
        case 2:
          unset(story.AdventureStageFile(x, y), ")：거리 스테이지가 미설정");
          unset(story.AdventureStageBranch1(x, y), ")：선택지１번이 미설정.");
          break;
        case 3:
          unset(story.PictureStageFile(x, y), ")：대사 스테이지가 미설정");
          break;
        case 4:
          unset(story.MovieStageFile(x, y), ")：동화 스테이지가 미설정");
          break;
        default:
          break;
      }
    }
    // The bar moves forward once per story row, starting at first+10.
    progress(first + 10 + y);
  }
  progress(last);
  AppendLog(block.Close());
  return block.Result();
}

std::string frmProjectCheck::ProjectFilesCheck(QProgressBar* bar, std::uint8_t first, std::uint8_t last,
                                               const std::string& folder) {
  auto progress = [bar](int value) {
    if (bar) bar->setValue(value);
  };
  ReportBlock block(" 프로젝트 참조파일의 검사：");
  // Every lookup is joined to the `folder` argument, not to the global work folder.
  const Lookup lookup(folder);
  // A finding shows the title as the record holds it (properties, party)
  // or with its extension (story, resource files).
  auto check = [&](const std::string& title, const char* extension, const std::string& before, const char* after,
                   bool withExtension) {
    // With withExtension set to false, the finding shows the title exactly as the record stores
    // it.
    if (std::optional<std::string> name = lookup.Missing(title, extension))
      block.Line(before + (withExtension ? *name : title) + after);
  };

  progress(first);
  const clsProjectGORV& info = shell_.ProjectInfo();
  check(info.BalanceDefaultStrategy(), "stg", "●기본사양：표준 전략 (", ")이 없습니다.", false);
  check(info.TeamBGM(), "mus", "●기본사양：출진장면의BGM(", ")가 없습니다.", false);
  check(info.WinSound(), "sde", "●기본사양：승리 사운드 (", ")가 없습니다.", false);
  check(info.LoseSound(), "sde", "●기본사양：패배 사운드(", ")가 없습니다.", false);
  check(info.CreditBGM(), "mus", "●기본사양：엔딩BGM(", ")이 없습니다.", false);
  // Per weapon the facings west, north, south, east.
  for (int weapon = 0; weapon < 5; ++weapon)
    for (int facing : {1, 3, 0, 2}) {
      // With weapon 2 and facing 1, k is 9, which is the same index that EffectWords(9) names.
      int k = weapon * 4 + facing;
      check(info.Effect(k), "efc", "●기본사양：" + EffectWords(k) + " 이펙트(", ")가 없습니다.", false);
    }

  progress(first + 5);
  const clsProjectGorvPlayer& party = shell_.ProjectPlayer1();
  // Party members are numbered from 1, and each member has four linked files checked.
  for (std::int16_t n = 1; n <= clsProjectGorvPlayer::Members; ++n) {
    const std::string member = "●주인공 파티：플레이어No." + N(n);
    check(party.MemberUnit(n), "unt", member + "의 유닛(", ")가 없습니다.", false);
    check(party.MemberStrategyDefault(n), "stg", member + "의 표준 전략(", ")가 없습니다.", false);
    check(party.MemberStrategySelfDanger(n), "stg", member + "자신의 위기 전략(", ")이 없습니다.", false);
    check(party.MemberStrategyFriendDanger(n), "stg", member + "의 우군이 위기시의 전략(", ")이 없습니다.", false);
  }

  progress(first + 10);
  const clsProjectGorvSTORY& story = shell_.ProjectStory();
  for (std::int16_t y = 0; y < clsProjectGorvSTORY::Rows; ++y)
    for (std::int16_t x = 0; x < clsProjectGorvSTORY::Columns; ++x) {
      const std::string cell = "●스토리(" + N(x) + "," + N(y);
      switch (story.SceneType(x, y)) {
        case 1:
          check(story.BattleStageFile(x, y), "stb", cell + ")：전투 스테이지(", ")가 없습니다.", true);
          check(story.BattleStageEnemyTeam(x, y), "atm", cell + ")：적팀(", ")이 없습니다.", true);
          // The four message voices of a battle scene are numbered 1 to 4.
          for (std::int16_t p = 1; p <= 4; ++p)
            check(story.BSMessageVoice(x, y, p), "sde", cell + ")：메시지 음성No." + N(p) + "(", ")이 없습니다.", true);
          break;
        case 2:
          check(story.AdventureStageFile(x, y), "sta", cell + ")：거리 스테이지(", ")가 없습니다.", true);
          break;
        case 3:
          check(story.PictureStageFile(x, y), "stp", cell + ")：대사 스테이지(", ")가 없습니다.", true);
          break;
        case 4:
          check(story.MovieStageFile(x, y), "stm", cell + ")：동화 스테이지(", ")가 없습니다.", true);
          break;
        // Types 7 and 8 have a key item linked but nothing required, so the properties check skips
        // them.
        case 7:
          check(story.GotoKeyItem(x, y), "iky", cell + ")：점프의 참조 키 아이템(", ")이 없습니다.", true);
          break;
        case 8:
          check(story.TakeKeyItem(x, y), "iky", cell + ")：팀 설정의 취득 키 아이템(", ")이 없습니다.", true);
          break;
        default:
          break;
      }
    }

  // Names linked from resource files are always shown with their extension.
  auto links = [&](const std::string& title, const char* extension, const std::string& before, const char* after) {
    check(title, extension, before, after, true);
  };
  // Each resource kind then moves the bar forward by 4. With first at 51, the bar goes from 71 to
  // 99, so first+48 reaches last.
  progress(first + 20);
  ScanFiles<clsResUsableItem>(folder, "ius", "소모품", [&](const clsResUsableItem& r, const std::string& at) {
    links(r.ItemEffectUser(), "efc", at + "：사용 이펙트(", ")가 없습니다.");
    links(r.ItemEffectDisplay(), "efc", at + "：화면 이펙트(", ")가 없습니다.");
    links(r.ItemEffectTarget(), "efc", at + "：대상 이펙트(", ")가 없습니다.");
  });
  progress(first + 24);
  ScanFiles<clsResJob>(folder, "job", "클래스", [&](const clsResJob& r, const std::string& at) {
    // The eight class commands are numbered from 1, and each has three effect slots.
    for (std::int16_t a = 1; a <= 8; ++a) {
      links(r.AbilityEffectUser(a), "efc", at + "：클래스 명령 No." + N(a) + "의 사용 이펙트(", ")가 없습니다. ");
      links(r.AbilityEffectDisplay(a), "efc", at + "：클래스 명령 No." + N(a) + "의 화면 이펙트(", ")가 없습니다.");
      links(r.AbilityEffectTarget(a), "efc", at + "：클래스 명령No." + N(a) + "의 대상 이펙트(", ")가 없습니다.");
    }
  });
  progress(first + 28);
  ScanFiles<clsResUnit>(folder, "unt", "유닛", [&](const clsResUnit& r, const std::string& at) {
    links(r.EquipWeaponR(), "wpn", at + "：장비무기E(", ")가 없습니다.");
    links(r.EquipWeaponL(), "wpn", at + "：장비무기 왼쪽(", ")이 없습니다.");
    links(r.EquipClothBody(), "clt", at + "：장비방어기구 동체(", ")가 없습니다.");
    links(r.EquipClothETC(), "clt", at + "：장비방어기구 그 외(", ")가 없습니다.");
    links(r.EquipUseItem1(), "ius", at + "：장비소모품P(", ")이 없습니다.");
    links(r.EquipUseItem2(), "ius", at + "：장비소모품Q(", ")이 없습니다.");
    links(r.EquipUseItem3(), "ius", at + "：장비소모품R(", ")이 없습니다.");
    links(r.EquipUseItem4(), "ius", at + "：장비소모품S(", ")이 없습니다. ");
    // Each of a unit's eight class entries names a job file.
    for (std::int16_t c = 1; c <= 8; ++c)
      links(r.JobCarryJOB(c), "job", at + "：클래스No." + N(c) + "의 지정 클래스(", ")가 없습니다.");
  });
  progress(first + 32);
  ScanFiles<clsResTeam>(folder, "atm", "적 팀", [&](const clsResTeam& r, const std::string& at) {
    // An enemy team has eight members numbered from 1, each with a unit and three strategies.
    for (std::int16_t m = 1; m <= 8; ++m) {
      const std::string member = at + "：멤버No." + N(m);
      links(r.MemberUnit(m), "unt", member + "의 유닛(", ")이 없습니다. ");
      links(r.MemberStrategyDefault(m), "stg", member + "의 통상 전략(", ")이 없습니다.");
      links(r.MemberStrategySelfDanger(m), "stg", member + "자신의 위기 전략(", ")이 없습니다.");
      links(r.MemberStrategyFriendDanger(m), "stg", member + "의 우군이 위기시의 전략(", ")이 없습니다.");
    }
  });
  progress(first + 36);
  ScanFiles<clsResAdventureStage>(
      folder, "sta", "거리 스테이지", [&](const clsResAdventureStage& r, const std::string& at) {
        links(r.StageBGM(), "mus", at + "：BGM(", ")이 없습니다.");
        // The weapon, armour and item sale lists share one length, ListEntries, and each is walked
        // from 1.
        for (std::int16_t k = 1; k <= clsResAdventureStage::ListEntries; ++k)
          links(r.ListWeapon(k), "wpn", at + "：판매무기No." + N(k) + "(", ")가 없습니다.");
        for (std::int16_t k = 1; k <= clsResAdventureStage::ListEntries; ++k)
          links(r.ListCloth(k), "clt", at + "：판매 방어기구No." + N(k) + "(", ")가 없습니다.");
        for (std::int16_t k = 1; k <= clsResAdventureStage::ListEntries; ++k)
          links(r.ListUsableItem(k), "ius", at + "：판매소모품No." + N(k) + "(", ")이 없습니다.");
      });
  progress(first + 40);
  ScanFiles<clsResBattleField>(folder, "stb", "전투 스테이지", [&](const clsResBattleField& r, const std::string& at) {
    links(r.StageBGM(), "mus", at + "：BGM(", ")이 없습니다.");
  });
  progress(first + 44);
  ScanFiles<clsResPictureStage>(
      folder, "stp", "대사 스테이지", [&](const clsResPictureStage& r, const std::string& at) {
        links(r.StageBGM(), "mus", at + "：BGM(", ")이 없습니다.");
        // Each page of a dialogue stage can name a unit and a voice, and both are checked.
        for (std::int16_t p = 1; p <= clsResPictureStage::Pages; ++p) {
          links(r.PageUnit(p), "unt", at + "：페이지No." + N(p) + "의 유닛(", ")이 없습니다.");
          links(r.PageVoice(p), "sde", at + "：페이지No." + N(p) + "의 음성(", ")이 없습니다.");
        }
      });
  progress(first + 48);
  progress(last);
  // The block goes into the log before the summary is returned, so the log is already complete
  // when the caller shows its message.
  AppendLog(block.Close());
  return block.Result();
}

}  // namespace gv
