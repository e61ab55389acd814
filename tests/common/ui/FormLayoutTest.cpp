/*
 * Tests the form layout helpers on real Qt widgets. CheckNumberText checks a line edit against a
 * NumberRange. PlaceControl and PlaceSeparatorLines set a control's geometry and visibility.
 * ResizeFormClient, GrowFormClient and KeepInsideScreen size windows and keep them in the screen's
 * available room, while CenterForm and CenterOverOwner place them. A GeometryCounter lets a test
 * tell whether a call moved or resized a control at all. Expected positions are worked out from
 * the running screen and from the frame the window system adds, not from fixed numbers.
 */
#include <gtest/gtest.h>

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>
#include <string>

#include "common/ui/FormLayout.h"

using namespace gv;

namespace {

// Counts the moves and resizes a widget receives.
class GeometryCounter : public QObject {
 public:
  // Counts from the moment it is built; events the widget got before are not seen.
  explicit GeometryCounter(QWidget* w) { w->installEventFilter(this); }
  int changes = 0;

 protected:
  // Returns false, so every event still goes on to the widget and counting changes nothing.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Move || e->type() == QEvent::Resize) ++changes;
    return false;
  }
};

}  // namespace

TEST(CheckNumberText, TakesOnlyANewNumberWithinTheRange) {
  // With the range at Max 99, Min 1 and Value 5, only a number in 1..99 other than the current 5
  // is taken. Spaces, a plus sign and leading zeros are allowed, and "2.5" is taken as 2. "05" is
  // refused because it equals the current value; "4x", text outside the range and a number too
  // long for 32 bits are refused too.
  struct Case {
    const char* text;
    bool taken;
    std::int32_t value;
  } cases[] = {
      {"007", true, 7},   {" 42 ", true, 42}, {"+3", true, 3},    {"99", true, 99},   {"1", true, 1},
      {"2.5", true, 2},   {"0", false, 5},    {"100", false, 5},  {"-1", false, 5},   {"5", false, 5},
      {"05", false, 5},   {"abc", false, 5},  {"", false, 5},     {"4x", false, 5},   {"99999999999", false, 5},
  };
  QLineEdit box;
  for (const auto& c : cases) {
    // Fresh for each case, since a taken number changes Value.
    NumberRange range{99, 1, 5};
    box.setText(QString::fromUtf8(c.text));
    EXPECT_EQ(CheckNumberText(&box, range), c.taken) << c.text;
    EXPECT_EQ(range.Value, c.value) << c.text;
    // Taken or not, the box ends up showing Value in plain decimal: "007" becomes "7", and a
    // refused "4x" becomes "5".
    EXPECT_EQ(box.text().toStdString(), std::to_string(c.value)) << c.text;  // always plain decimal
    EXPECT_EQ(range.Max, 99);
    EXPECT_EQ(range.Min, 1);
  }
}

TEST(SelectAllText, SelectsTheWholeText) {
  QLineEdit box("수치 123");
  // The cursor is put in the middle, to show that the selection starts at 0 and not at the cursor.
  box.setCursorPosition(2);
  EXPECT_TRUE(SelectAllText(&box));
  EXPECT_EQ(box.selectedText(), QString("수치 123"));
  EXPECT_EQ(box.selectionStart(), 0);
}

TEST(PlaceControl, SetsVisibilityAndOnlyTheGeometryThatDiffers) {
  QWidget form;
  QWidget* control = new QWidget(&form);
  form.show();  // a shown control gets its move and resize events at once
  // Made after show, so the events from the form being shown are not counted.
  GeometryCounter counter(control);
  EXPECT_TRUE(PlaceControl(&form, control, 80, 24, 10, 20, true));
  EXPECT_EQ(control->geometry(), QRect(10, 20, 80, 24));
  EXPECT_FALSE(control->isHidden());
  int afterFirst = counter.changes;
  EXPECT_GT(afterFirst, 0);

  // Same geometry with visible set to false: the control is only hidden, and no move or resize is
  // sent.
  EXPECT_TRUE(PlaceControl(&form, control, 80, 24, 10, 20, false));
  EXPECT_TRUE(control->isHidden());
  EXPECT_EQ(counter.changes, afterFirst);  // nothing but the visibility changed

  // Only the height differs from before, and the new one is applied.
  EXPECT_TRUE(PlaceControl(&form, control, 80, 30, 10, 20, true));
  EXPECT_EQ(control->geometry(), QRect(10, 20, 80, 30));
  // A null control or a null form gives false.
  EXPECT_FALSE(PlaceControl(&form, nullptr, 1, 1, 0, 0, true));
  EXPECT_FALSE(PlaceControl(nullptr, control, 1, 1, 0, 0, true));
}

// A control never sized yet, hidden or shown, in a form not shown yet or
// shown, takes exactly the size asked for, its own default size included,
// whatever its text would measure.
TEST(PlaceControl, ANeverSizedControlTakesTheSizeAskedFor) {
  // Twelve cases: the form hidden or shown, the control hidden or shown, and three sizes. One of
  // the sizes is smaller than the label's text.
  for (bool formShown : {false, true})
    for (bool visible : {false, true})
      for (QSize asked : {QSize(100, 30), QSize(40, 12), QSize(300, 50)}) {
        SCOPED_TRACE(std::to_string(formShown) + std::to_string(visible) + " " + std::to_string(asked.width()));
        QWidget form;
        if (formShown) form.show();
        auto* label = new QLabel(QString::fromUtf8("길고 긴 글자의 표시 칸, 제 크기와 다른 것"), &form);
        // Proves the label has never been sized before the call.
        ASSERT_FALSE(label->testAttribute(Qt::WA_Resized));
        EXPECT_TRUE(PlaceControl(&form, label, asked.width(), asked.height(), 7, 9, visible));
        // Shown only after placing, to check that a first show does not size the label to fit its
        // text.
        form.show();
        EXPECT_EQ(label->geometry(), QRect(QPoint(7, 9), asked));
        EXPECT_EQ(label->isHidden(), !visible);
      }
}

TEST(FormLayout, ClientSizeSeparatorAndBorders) {
  QWidget form;
  // With false the size is set but the form stays hidden.
  EXPECT_TRUE(ResizeFormClient(&form, 300, 120, false));
  EXPECT_EQ(form.size(), QSize(300, 120));
  EXPECT_TRUE(form.isHidden());

  QFrame* first = new QFrame(&form);
  QFrame* second = new QFrame(&form);
  // Two one-pixel lines at y 62 and 63, 6 pixels in from each side: 300 − 2 × 6 = 288 wide. The
  // upper one takes the palette's dark colour and the lower one the light.
  EXPECT_TRUE(PlaceSeparatorLines(&form, first, second, 62, 6, true));
  EXPECT_EQ(first->geometry(), QRect(6, 62, 288, 1));
  EXPECT_EQ(second->geometry(), QRect(6, 63, 288, 1));
  EXPECT_EQ(first->palette().color(QPalette::Window), form.palette().color(QPalette::Dark));
  EXPECT_EQ(second->palette().color(QPalette::Window), form.palette().color(QPalette::Light));
  EXPECT_FALSE(first->isHidden());
  EXPECT_TRUE(PlaceSeparatorLines(&form, first, second, 10, 6, false));
  EXPECT_TRUE(first->isHidden());
  EXPECT_TRUE(second->isHidden());

  EXPECT_TRUE(ResizeFormClient(&form, 200, 80, true));
  EXPECT_EQ(form.size(), QSize(200, 80));
  EXPECT_TRUE(form.isVisible());
  // A border in twips is its width in pixels times 15.
  EXPECT_EQ(TwipsPerPixel(), 15);
  EXPECT_EQ(FormBorderWidth(&form, scale::Twips), FormBorderWidth(&form, scale::Pixels) * 15);
  EXPECT_EQ(FormBorderHeight(&form, scale::Twips), FormBorderHeight(&form, scale::Pixels) * 15);
  EXPECT_EQ(FormBorderWidth(&form, scale::Pixels), form.frameGeometry().width() - form.width());
  // Scale arguments 2 and 0 give a border of 0.
  EXPECT_EQ(FormBorderWidth(&form, 2), 0);
  EXPECT_EQ(FormBorderHeight(&form, 0), 0);
  EXPECT_FALSE(ResizeFormClient(nullptr, 1, 1, true));
}

TEST(FormLayout, CenterFormCentresTheOuterFrame) {
  QWidget form;
  // Odd sizes, so half the space left over is not whole; the checks below round down, as integer
  // division does.
  form.resize(301, 151);
  form.show();
  ASSERT_TRUE(CenterForm(&form));
  QRect screen = form.screen()->geometry();
  QRect frame = form.frameGeometry();
  // The frame's offset from the screen's left edge equals half the width the frame leaves free.
  EXPECT_EQ(frame.x() - screen.x(), (screen.width() - frame.width()) / 2);
  EXPECT_EQ(frame.y() - screen.y(), (screen.height() - frame.height()) / 2);
  EXPECT_FALSE(CenterForm(nullptr));
}

TEST(FormLayout, AWindowOpensOverItsOwnerOnceAndStaysOnTheScreen) {
  QWidget owner;
  owner.setGeometry(300, 200, 500, 400);
  owner.show();
  QRect room = owner.screen()->availableGeometry();
  struct Case {
    const char* what;
    QSize size;
  };
  const Case cases[] = {{"smaller than its owner", {200, 100}}, {"larger than the screen", {room.width() + 50, 80}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A separate top-level window whose parent is the owner it is placed over.
    QWidget child(&owner, Qt::Window);
    child.resize(c.size);
    ASSERT_TRUE(CenterOverOwner(&child));
    child.show();
    QRect frame = child.frameGeometry();
    // A window that fits is centred over its owner. A wider one is held at the room's left edge
    // instead.
    if (frame.width() <= room.width()) {
      // Within the few pixels of a frame the window system adds on showing.
      EXPECT_LE((frame.center() - owner.frameGeometry().center()).manhattanLength(), 6);
    } else {
      EXPECT_EQ(frame.x(), room.x()) << "its left edge stays on the screen";
    }
    // Placed once: moved by the user, it keeps its place when shown again.
    child.hide();
    child.move(10, 20);
    // Once the window has been moved it is no longer placed, so the call gives false and leaves it
    // at (10, 20).
    EXPECT_FALSE(CenterOverOwner(&child));
    child.show();
    EXPECT_EQ(child.pos(), QPoint(10, 20));
  }
  QWidget alone;
  // A window with no parent has nothing to centre over.
  EXPECT_FALSE(CenterOverOwner(&alone)) << "no owner";
  EXPECT_FALSE(CenterOverOwner(nullptr));
}

TEST(FormLayout, AWindowThatGrowsStaysInsideTheScreensRoom) {
  struct Case {
    const char* what;
    QPoint at;         // the frame's top left corner before growing, from the room's
    QSize grown;       // the inner size it grows to, less the room's size
    QPoint expected;   // where the frame ends, from the room's top left; -1: where it was
  };
  const Case cases[] = {
      {"still inside", {10, 20}, {-300, -300}, {-1, -1}},
      {"past the right edge", {200, 20}, {-100, -300}, {100, -1}},
      {"past the bottom edge", {10, 250}, {-300, -200}, {-1, 200}},
      {"past both", {300, 300}, {-50, -60}, {50, 60}},
      {"wider than the room", {200, 30}, {40, -300}, {0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget form;
    // Shown at 100 by 80 before growing, so GrowFormClient has to change a size that is set as
    // fixed.
    form.setFixedSize(100, 80);
    form.show();
    const QRect room = form.screen()->availableGeometry();
    // The frame's extra width and height, taken off so that each case's frame size comes out
    // exactly as `grown` says.
    const QSize border = form.frameGeometry().size() - form.size();
    form.move(room.topLeft() + c.at);
    // For example, "past the right edge" makes the frame 100 less than the room's width. From x
    // 200 it would stick out by 100, so it ends at x 100 with its right edge on the room's.
    const QSize grown = room.size() + c.grown - border;
    ASSERT_TRUE(GrowFormClient(&form, grown.width(), grown.height()));
    EXPECT_EQ(form.size(), grown);
    const QPoint corner = form.frameGeometry().topLeft() - room.topLeft();
    EXPECT_EQ(corner.x(), c.expected.x() < 0 ? c.at.x() : c.expected.x());
    EXPECT_EQ(corner.y(), c.expected.y() < 0 ? c.at.y() : c.expected.y());
  }

  // A main window sized by its layout around the widget that grows.
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  // The window takes its size from the layout, so growing the client must resize the window that
  // holds it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* client = new QWidget(&window);
  layout->addWidget(client);
  client->setFixedSize(100, 80);
  window.show();
  const QRect room = window.screen()->availableGeometry();
  // With only about 150 pixels left to the right edge, a window 200 wide would pass it; the checks
  // expect it moved back inside.
  window.move(room.right() - 150, room.top() + 10);
  ASSERT_TRUE(GrowFormClient(client, 200, 80));
  EXPECT_EQ(window.width(), 200);
  EXPECT_LE(window.frameGeometry().right(), room.right());

  QWidget hidden;
  hidden.move(room.right() - 10, room.top());
  // Never shown, so it is left where it was put, even past the edge.
  EXPECT_FALSE(KeepInsideScreen(&hidden)) << "only a shown window is moved";
  EXPECT_EQ(hidden.pos(), QPoint(room.right() - 10, room.top()));
  EXPECT_FALSE(GrowFormClient(nullptr, 1, 1));
}
