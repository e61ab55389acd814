#pragma once
// The view of a battle field: whatever draws its frames. The field hands
// every redraw it asks for to the renderer it was given, so the searches,
// walks and actions never depend on how a frame is drawn.
#include <cstdint>

namespace gv {

class clsGorvBattleField;

// What one redraw shows beyond the field's own state.
struct FieldFrame {
  bool aIsDesign = false;              // the map editor's view: every mark drawn as a unit
  bool aSpotInvisible = false;         // no cursor, centre spot or pointers
  std::int16_t aLittleStep = 0;        // 1 to 3: the acting unit part of the way into its cell
  std::int16_t aLR = 0;                // 1 that step runs along x, else along y
  std::int16_t aPoseIndex = 0;         // 1 to 5: a unit drawn in that pose ...
  std::int16_t aPoseUnitNumber16 = 0;  // ... this one
  bool operator==(const FieldFrame&) const = default;
};

class FieldRenderer {
 public:
  virtual ~FieldRenderer() = default;
  // Draws one whole frame of `field` and shows it; the time it took in
  // whole seconds.
  virtual std::int32_t Draw(clsGorvBattleField& field, const FieldFrame& frame) = 0;
};

}  // namespace gv
