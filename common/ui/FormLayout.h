#pragma once
// Form and control layout in pixels, and the text-box procedures of numeric
// input. Twips, the unit of a form's outer size, are a fixed 15 per pixel.
// The layout procedures trap every error and answer false.
#include <cstdint>
#include <optional>

class QFrame;
class QLineEdit;
class QWidget;

namespace gv {

// Unit modes of FormBorderWidth and FormBorderHeight.
namespace scale {
constexpr std::int32_t Twips = 1, Pixels = 3;
}  // namespace scale

// The range a number box accepts and the value it holds, in this order.
struct NumberRange {
  std::int32_t Max = 0;
  std::int32_t Min = 0;
  std::int32_t Value = 0;
};

// Centres the form's outer frame on its screen.
bool CenterForm(QWidget* form);
// Places a window that has not been placed yet over the middle of its owner
// window, kept on the screen, so that it does not open in a corner of the
// screen; a window placed before keeps the place it has (the user may have
// moved it). False when it has no owner or was placed already.
bool CenterOverOwner(QWidget* form);
// Moves a shown window no further than it must to lie inside the available
// area of its screen (the screen less its panels): past the right or bottom
// edge it moves left or up; larger than the area, it keeps its title bar at
// the area's top left corner. False for no window or one not shown.
bool KeepInsideScreen(QWidget* form);
// Gives a fixed-size window a new inner size: `client` is the window itself
// or the widget that sizes it (a main window's central widget). A shown
// window that grows this way stays inside its screen (KeepInsideScreen).
bool GrowFormClient(QWidget* client, std::int32_t width, std::int32_t height);
// Sets the control's visibility, then each of its size and position that
// differs from the one given (pixels of the form).
bool PlaceControl(QWidget* form, QWidget* control, std::int32_t width, std::int32_t height, std::int32_t left,
                  std::int32_t top, bool visible);
// An etched separator across the form: the first line in the button-shadow
// colour at y, the second in the 3-D highlight colour at y + 1, each from
// `margin` to the form's inner width less `margin`.
bool PlaceSeparatorLines(QWidget* form, QFrame* first, QFrame* second, std::int16_t y, std::int16_t margin,
                         bool visible);
// Sets the form's visibility, then sizes its inner (client) area.
bool ResizeFormClient(QWidget* form, std::int32_t width, std::int32_t height, bool visible);
// The outer size less the inner size, in twips or pixels; 0 for another mode.
std::int32_t FormBorderWidth(QWidget* form, std::int32_t unitMode);
std::int32_t FormBorderHeight(QWidget* form, std::int32_t unitMode);
std::int32_t TwipsPerPixel();

// The signed 32-bit number the box's text converts to, if any.
std::optional<std::int32_t> NumberInText(const QLineEdit* box);
// A number in the box that differs from the range's value and lies within the
// range becomes its value (true); the box then always shows the value in
// plain decimal form.
bool CheckNumberText(QLineEdit* box, NumberRange& range);
// Selects the box's whole text. Always true.
bool SelectAllText(QLineEdit* box);

}  // namespace gv
