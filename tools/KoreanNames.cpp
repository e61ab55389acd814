#include "tools/KoreanNames.h"

#include <set>

#include "model/clsProjectUnitNames.h"

namespace gv::tools {
namespace {

const std::vector<std::string> kSurnames = {"김", "이", "박", "최", "정", "강", "조", "윤", "장", "임",
                                            "한", "오", "서", "신", "권", "황", "안", "송", "류", "홍"};

// Surname and two given syllables, picked by striding through the tables
// with steps that share no factor with their lengths, so the names spread
// over all the tables before they repeat.
std::vector<std::string> PersonalNames(const std::vector<std::string>& first, const std::vector<std::string>& second) {
  std::vector<std::string> names;
  std::set<std::string> seen;
  for (std::size_t k = 0; names.size() < static_cast<std::size_t>(clsProjectUnitNames::NameCount); ++k) {
    std::string name = kSurnames[(k * 7) % kSurnames.size()] + first[(k * 4 + k / 13) % first.size()] +
                       second[(k * 5 + k / 11) % second.size()];
    if (seen.insert(name).second) names.push_back(name);
  }
  return names;
}

}  // namespace

std::vector<std::string> GeneratedNames(NameSet set) {
  switch (set) {
    case NameSet::Male:
      return PersonalNames({"민", "준", "도", "하", "지", "현", "우", "성", "태", "재", "승", "영", "동"},
                           {"준", "호", "민", "우", "혁", "훈", "석", "수", "빈", "원", "진"});
    case NameSet::Female:
      return PersonalNames({"서", "지", "하", "수", "예", "유", "민", "채", "다", "은", "소", "아", "혜"},
                           {"연", "아", "은", "윤", "진", "희", "린", "영", "주", "경", "빈"});
    case NameSet::Other: {
      // Ten words of colour or manner before ten of body or thing.
      const std::vector<std::string> look = {"검은", "붉은",   "푸른",   "늙은", "작은",
                                             "거친", "사나운", "떠도는", "잿빛", "흰"};
      const std::vector<std::string> thing = {"송곳니", "발톱", "뼈다귀", "그림자", "외눈",
                                              "바위",   "가시", "해골",   "망치",   "늑대"};
      std::vector<std::string> names;
      for (std::size_t i = 0; i < look.size() * thing.size(); ++i)
        names.push_back(look[i % look.size()] + thing[(i / look.size() + i) % thing.size()]);
      return names;
    }
  }
  return {};
}

}  // namespace gv::tools
