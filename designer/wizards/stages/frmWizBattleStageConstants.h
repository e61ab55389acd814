#pragma once
// What the battle stage wizard's sources share: the window's layout, the
// base markers of the unit layer, the tools and the display layers.
#include <cstdint>

namespace gv::battle_stage_wizard {

inline constexpr int kPageWidth = 352;
inline constexpr int kPageHeight = 400;
inline constexpr int kViewWidth = 480;
inline constexpr int kViewHeight = 256;
inline constexpr int kProgressHeight = 13;
inline constexpr int kPlayerBase = 100;
inline constexpr int kEnemyBase = 101;
inline constexpr const char* kWord = "전투 스테이지";

// Tools: the page index of the selected tab.
inline constexpr std::int16_t kToolTerrain = 1, kToolObject = 2, kToolUnit = 3;

// What the six display layers show when the window opens.
inline constexpr bool kLayerAtLoad[] = {true, true, true, true, false, false};

}  // namespace gv::battle_stage_wizard
