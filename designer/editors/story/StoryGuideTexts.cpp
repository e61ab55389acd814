/*
 * Holds the guide text for each story-page control, keyed by the control's object name, and looks
 * texts up. MakeTexts builds the whole map once, on the first call to Texts, from literals joined
 * into lines by Lines and Condition. StoryGuideText first tries the exact name and then the name
 * cut before its last underscore. One entry can therefore serve every member of a control array,
 * while a member can still have an entry of its own.
 */
#include "designer/editors/story/StoryGuideTexts.h"

#include <initializer_list>
#include <map>

namespace gv {
namespace {

constexpr const char* kBreak = "\r\n";

// Puts kBreak between the lines and none after the last one, so an empty list gives an empty
// string and an empty line gives a blank line in the guide.
std::string Lines(std::initializer_list<const char*> lines) {
  std::string out;
  bool first = true;
  for (const char* line : lines) {
    if (!first) out += kBreak;
    out += line;
    first = false;
  }
  return out;
}

// A condition line of the victory guide: the name in straight quotes, "=" and the setting.
std::string Condition(const std::string& name, const std::string& setting) {
  // Example: Condition("A", "B") gives an ideographic space, then "A" in straight quotes, then =B.
  return "\u3000\"" + name + "\"=" + setting;
}

// Keys must match the object names the page builds. A field's text is keyed to its "…" button,
// named cmd<Name> by StoryControls, not to its box txt<Name>.
std::map<std::string, std::string> MakeTexts() {
  std::map<std::string, std::string> t;
  // The scene's common settings, the start-up scene and the whole story.
  t["lblTypeTitle"] = Lines(
      {"●시나리오 중에 이 장면이 나왔을 때 실행될 내용을 정합니다.",
       "0.（Empty）：아무것도 실행시키지 않고, 다음（오른쪽）장면으로 진행합니다.",
       "1.전투스테이지：적팀과의 전투를 실행합니다.",
       "2.거리스테이지：파티의 조작이나 아이템의 매매, 데이터 저장을 실행합니다.",
       "3.대사스테이지：정지그림＋메시지에 의한 데모를 표시합니다.", "4.동화스테이지：무비에 의한 데모를 표시합니다.",
       "5.GAME OVER：시나리오를 종료합니다.", "6.엔딩：스탭롤을 표시하고 시나리오를 종료합니다.",
       "7.점프：현재 장면에 변경을 실행합니다. ", "8.파티 설정：레벨상승이나 키 아이템의 취득등을 실행합니다."});
  t["cmdTitle"] = "●장면의 내용을 타나내는 이름입니다. 스토리 표시영역에서도 표시됩니다.";
  t["cmdSymbol"] = Lines({"●\"장면 심벌\"파일을 선택합니다.",
                          "●스토리 표시영역에서도 표시되므로, 다른 장면과 구별하기 쉬운 것을 선택합시다."});
  t["chkSceneFixed"] =
      "●장면에 대한 작업이 완료되었는지를 나타냅니다.●미설정 작업이 남아있지 않은 경우는 체크박스를 온으로 해 둡니다.";
  t["cmdRemove"] = "●이 단추를 클릭하면, 장면을 초기화하고, 설정되어 있는 정보를 모두 삭제할 수 있습니다.";
  t["fraStartUp"] = Lines(
      {"●스토리가 시작되는 장소를 지정합니다.", "●초기상태에서는 좌표0,0（제일왼쪽위）에서 시작하게 되어 있습니다."});
  t["cmdStartX"] = "●스토리를 시작할 장면의X좌표를 설정합니다.";
  t["cmdStartY"] = "●스토리를 시작할 장면의Y좌표를 설정합니다.";
  t["cmdInit"] = Lines({"●스토리를 초기화하고, 모든 장면을 삭제합니다.",
                        "●다시 복구할 수 없으므로, 정말 지워도 좋은지 생각한 후 실행해주세요.", "",
                        "＊잘못 실행하여, 삭제해버린 경우는, 프로젝트를 저장하지 않도록 주의하세요."});
  t["cmdCheck"] = Lines({"●장면의 작업이 완료되었는지 아닌지를 확인합니다.",
                         "EMPTY이외의 장면에서 ［작업완료］체크박스를 켜지 않은 곳이 있다면,  그것을 발견해냅니다."});
  // One entry covers every grid picture. Their names are imgScene_<cell code>, which the lookup
  // cuts back to imgScene.
  t["imgScene"] = "●스토리의 흐름을 나타내고 있습니다.";

  // Battle scenes.
  t["cmdBattleStage"] = "●참조할 전투 스테이지를 선택합니다. ";
  t["cmdEnemyTeam"] = "●등장하는 적팀을 선택합니다. ";
  t["chkLevelFixed"] =
      Lines({"●전투스테이지에 등장하는 적팀의 유닛 레벨을 고정할것인지 아닌지를 설정합니다.", "",
             "＊적팀의 레벨을 고정하지 않은 경우, 적팀의 유닛은 주인공 파티의 레벨에 맞추어진 레벨로 등장합니다. "});
  t["cmdEnemyLevel"] = "●적팀의 레벨을 고정할 경우, 레벨의 수치를 설정합니다. ";
  t["cmdBonusExp"] = "●전투에서 이겼을 때 주인공 파티가 얻을 수 있는 경험치를 설정합니다.";
  t["cmdBonusMoney"] = "●전투에서 이겼을 때 주인공 파티가 얻을 수 있는 군자금을 설정합니다.";
  t["chkLeaderDead"] = Lines({"●적팀의 리더를 쓰러뜨리는 것을 스테이지 클리어의 조건으로 할것인지 아닌지를 설정합니다.",
                              "●체크를 온으로 하면 리더를 쓰러뜨리지 않으면 클리어할 수 없는 스테이지가 됩니다. ",
                              "●오프로 한 경우는, 적팀의 모든 유닛을 쓰러뜨리는 것이 승리의 조건이 됩니다. "});
  // Option arrays have one entry per member, so each option shows its own text.
  t["optTime_0"] = "●정해진 제한시간이 지날때까지, 주인공팀이 견뎌낼 것을 승리조건으로 설정합니다.";
  t["optTime_1"] = "●정해진 제한시간 이내에, 적팀을 전멸시킬 것을 승리조건으로 설정합니다. ";
  t["cmdLimitTime"] = Lines(
      {"●전투에서 제한시간 （1사이클=10페이즈）을 설정합니다. ",
       "●수치를 0으로 설정하면, 제한시간이 없는 스테이지가 됩니다.", "",
       "페이즈란？ \u3000전투중, 시간이 １페이즈 진행될 때마다 유닛의  CT에 반응속도만큼의 수치를 가산시키고,CT가100이 "
       "되면 "
       "그 유닛은 행동을 실행하도록 처리되어 있습니다.",
       "\u3000제한시간으로 설정되는 시간에서의 １페이즈는, 반응속도의 가산 1회분량이 됩니다. ",
       "\u3000예를 들면 초기CT10，반응속도가 5인 유닛에게 순서가 돌아가려면 18페이즈의 시간이 필요하게 됩니다. ", "",
       "사이클이란？\u300010페이즈 진행시간, 즉 유닛의 CT에 반응속도를 10횟수를 가산하기 위한 시간을 말합니다. ",
       "\u3000제한시간으로 설정되는 시간에서의 １페이즈는, 반응속도의 가산 １회분량이 됩니다. "});
  // Built once and reused, because the frame text below repeats them under several goals.
  const std::string limit = Condition("제한시간", "1이상");
  const std::string leader = Condition("중요 리더 타도", "온");
  // Lines takes raw pointers. Those from limit and leader stay valid because the locals live on.
  // Those from the Condition temporaries stay valid until the end of this full statement, after
  // Lines has copied them.
  t["fraBattleNeeds"] = Lines({"승리조건의 설정",
                               "",
                               "●제한시간등의 조건을 조합하여 전투에서 승리하기 위해 필요한 요소를 설정합니다.",
                               "",
                               "「적을 소탕하라 ！」",
                               "\u3000초기상태",
                               "",
                               "「페이즈 동안 견뎌내라 ！」",
                               limit.c_str(),
                               Condition("견뎌내면 된다 ", "온").c_str(),
                               "",
                               "「페이즈 이내에 적을 소탕하라! 」",
                               limit.c_str(),
                               Condition("시간내 적 타도", "온").c_str(),
                               "",
                               "「리더를 쳐라！」",
                               leader.c_str(),
                               "",
                               "「페이즈 이내에 리더를 토벌하라！」",
                               limit.c_str(),
                               leader.c_str()});

  // Pre-battle messages.
  const char* unitLine = "유닛：대사를 말하는 유닛을 지정합니다. 유닛 번호를 입력해주세요.";
  const char* voiceLine = "음성：메시지의 표시에 맞춰 흐르는 유닛의 음성을, 사운드에서 선택합니다.";
  const char* textLine = "대사：대사로서 보조창에 표시되는 문장을 입력합니다.";
  const char* enemyLine =
      "적팀：적팀의 유닛에게 대사를 하게할 경우, 체크를 합니다. 체크가 없는 대사는, 주인공팀의 대사가 됩니다.";
  const char* pageLine = "페이지：설정가능한 메시지는 ４페이지까지입니다.";
  // Each pre-battle line is used twice: alone after a bullet for its own control, and all together
  // in the frame's text.
  t["chkIsEnemy"] = std::string("●") + enemyLine;
  t["cmdUnitNumber"] = std::string("●") + unitLine;
  t["cmdMessage"] = std::string("●") + textLine;
  t["cmdVoice"] = std::string("●") + voiceLine;
  t["pfrPager"] = std::string("●") + pageLine;
  // These keys follow StageMessageFrame's names: its group box, its pager frame, its check box and
  // the cmd buttons of its fields.
  t["fraStageMessage"] = Lines({"●전투시작 직전에 나타나는 메시지（유닛의 대사）를 설정합니다.", "", pageLine, unitLine,
                                voiceLine, textLine, enemyLine});

  // Town scenes.
  t["cmdAdventureStage"] = "●참조할 거리 스테이지를 선택합니다. ";
  // The town rows are made as cmdBranch_1 to cmdBranch_4, so this one entry serves all four; the
  // same holds for the link direction entries below.
  t["cmdBranch"] =
      Lines({"●시나리오 실행시에 ［출발］명령을 선택하면 표시되는 선택지의 명칭을 설정합니다.", "",
             "＊선택지를 설정하지 않으면, 플레이어는 스토리를 앞으로 진행시킬 수 없으므로,  적어도 한 개의 "
             "선택지를 설정합시다."});
  t["cmdLinkDirectionX"] = "●시나리오 실행시에 ［출발］명령을 선택하면 나타나는 선택지의 이동장소 X좌표를 설정합니다.";
  t["cmdLinkDirectionY"] = "●시나리오 실행시에 ［출발］명령을 선택하면 나타나는 선택지의 이동장소 Y좌표를 설정합니다.";

  // Picture and movie scenes.
  t["cmdPicStage"] = "●참조할 대사스테이지를 선택합니다. ";
  t["cmdMovieStage"] = "●참조할 동화스테이지를 선택합니다. ";

  // Jump scenes.
  t["lblValue"] =
      "●장면이동을 실행하는데 필요한 조건을 설정합니다. \r\n\r\n" +
      Lines({"0.（참조없음）", "1.파티의 평균 레벨", "2.파티의 종합 레벨", "3.파티의 최대 레벨", "4.파티의 최소 레벨",
             "5.파티의 군자금", "6.파티의 샐존자수", "7.리더의 레벨", "8.랜덤（0∼99）"});
  t["cmdMin"] = "●장면이동을 실행하는데 필요한 수치의 범위를 정합니다. 여기서는 그 최소치를 입력해주세요.";
  t["cmdMax"] = "●장면 이동을 실행하는데 필요한 수치의 범위를 정합니다. 여기서는 그 최대치를 입력해주세요.";
  t["cmdKeyItem"] = Lines({"●장면 이동을 실행하기 위해 필요한 키 아이템을 설정합니다.",
                           "●주인공 파티가 키 아이템을 입수하지 못했으면, 장면 이동은 실행할 수 없습니다.  "});
  t["cmdPosX"] =
      Lines({"●이동장소가 되는 장면의X좌표를 설정합니다.", "●수치에는, 스토리 표시영역상의 X좌표를 설정합시다. "});
  t["cmdPosY"] =
      Lines({"●이동장소가 되는 장면의Y좌표를 설정합니다.", "●수치에는, 스토리 표시영역상의 Y좌표를 설정합시다."});

  // Party-setting scenes.
  t["lblMember"] =
      Lines({"●변경하고싶은 파티 멤버의 유닛 번호를 선택합니다.", "",
             "＊처음에는 모두에 대해 아무런 변경을 행하지 않도록 되어 있습니다.",
             "＊여러명의 멤버를 변경시킬  수 있습니다.(드롭다운 리스트에서 선택된  멤버에 한해서만 설정이  "
             "반영되는 것은 아니므로 주의하세"});
  t["optRole_0"] = "●역할을 변경하지 않습니다.";
  t["optRole_1"] =
      "●역할을\"통상 참가\"로 변경하고, 플레이어가 참가 불참의 결정이나 전투중의 조작이 가능하도록 합니다.";
  t["optRole_2"] = "●역할을\"절대 참가\"로 변경하고, 꼭 전투에 참가하도록 합니다. 조작은 플레이어가 실행합니다. ";
  t["optRole_3"] = "●역할을 \"게스트 참가\"로 변경하고, 전투중에는 자동적으로 판단을 실행하는 유닛으로 만듭니다.";
  t["chkBeJoin"] = "●파티에 참가하지 않은 유닛을 파티에 참가시킬 경우, 체크를  온으로 합니다.";
  t["chkBeNotJoin"] = "●파티에 참가한 유닛을 파티에서 뺄 경우, 체크를 온으로 합니다.";
  t["cmdLevelUp"] = Lines({"●멤버의 레벨을 상승시킵니다.",
                           "●설정된 수치만큼, 레벨과, 상승하는 분량의 레벨 ×100의 경험치가 가산됩니다. ", "",
                           "＊멤버가 선택한 클래스에서도, 반분량의 경험치가 가산됩니다."});
  t["cmdTakeKeyItem"] = Lines({"●주인공 파티가 취득하게할 키 아이템을 선택합니다.",
                               "＊키 아이템은，\"점프\"에 의한 장면이동을 실행할 때의 조건으로 활용가능합니다."});
  return t;
}

// As a function-local static, the map is built once on first use, and C++ makes that first build
// thread-safe; later calls return the same map.
const std::map<std::string, std::string>& Texts() {
  static const std::map<std::string, std::string> texts = MakeTexts();
  return texts;
}

}  // namespace

// Example: "cmdBranch_3" has no entry, so it is cut at the last underscore to "cmdBranch", which
// has one; "optTime_1" is found as it stands.
std::optional<std::string> StoryGuideText(const std::string& objectName) {
  auto found = Texts().find(objectName);
  if (found != Texts().end()) return found->second;
  // An element of a control array: "name_index".
  std::size_t bar = objectName.rfind('_');
  if (bar == std::string::npos) return std::nullopt;
  // A base name without an entry, as when txtBranch_2 becomes txtBranch, also yields nothing.
  found = Texts().find(objectName.substr(0, bar));
  if (found != Texts().end()) return found->second;
  return std::nullopt;
}

}  // namespace gv
