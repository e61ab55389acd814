// The picture button's looks, selection and caption placement.
#include <QLabel>
#include <gtest/gtest.h>

#include "player/shell/ProgramPictures.h"
#include "player/shell/ctlPicButton.h"

namespace gvtest {
namespace {

struct Button {
  Button() {
    b.oPicNormal = gv::ProgramPicture(1003);
    b.oPicCurrent = gv::ProgramPicture(1004);
    b.oPicSelected = gv::ProgramPicture(1005);
    b.resize(320, 20);
    b.show();  // a hidden widget gets its resize only when shown
    // Each look has its own colour number (active 1, selected 2, fore 3, disabled 4), so a
    // `CaptionColor()` value names the look that set it.
    b.SetActiveColor(1);
    b.SetSelectedColor(2);
    b.SetForeColor(3);
    b.SetDisableColor(4);
    b.SetCaption("행");
  }
  gv::ctlPicButton b;
};

// Checks a default-constructed button, without the `Button` helper's pictures or colours.
TEST(PicButton, ANewButtonIsBlackWithoutCaptionOrFace) {
  gv::ctlPicButton b;
  EXPECT_EQ(b.Caption(), "");
  EXPECT_EQ(b.Face(), nullptr);
  EXPECT_TRUE(b.Enabled());
  EXPECT_FALSE(b.Selectable());
  EXPECT_EQ(b.CaptionColor(), 0xFFFFFFu);
  EXPECT_EQ(b.lblShadow()->palette().color(QPalette::WindowText), QColor(128, 128, 128));
}

// Steps through looks in order; each expectation depends on the operations before it.
TEST(PicButton, LooksFollowTheLastOperationAndTheGuards) {
  Button t;
  gv::ctlPicButton& b = t.b;
  b.BeCurrent();
  EXPECT_EQ(b.Face(), b.oPicCurrent.get());
  EXPECT_EQ(b.CaptionColor(), 1u);
  b.UserControl_LostFocus();
  EXPECT_EQ(b.Face(), b.oPicNormal.get());
  EXPECT_EQ(b.CaptionColor(), 3u);

  // Not selectable: the selected look shows but does not hold.
  b.BeSelected();
  // While not selectable, `BeSelected` draws the selected face but leaves `IsSelected()` false, so
  // the next focus change replaces the face.
  EXPECT_EQ(b.Face(), b.oPicSelected.get());
  EXPECT_FALSE(b.IsSelected());
  b.UserControl_GotFocus();
  EXPECT_EQ(b.Face(), b.oPicCurrent.get());

  // Selectable and selected: pointer and focus leave it selected.
  b.SetSelectable(true);
  b.BeSelected();
  EXPECT_TRUE(b.IsSelected());
  b.BeCurrent();
  // Once selected, `BeCurrent` and `BeNormal` leave the selected face and colour 2; only
  // `BeUnselected` returns to the normal face.
  b.BeNormal();
  EXPECT_EQ(b.Face(), b.oPicSelected.get());
  EXPECT_EQ(b.CaptionColor(), 2u);
  b.BeUnselected();
  EXPECT_FALSE(b.IsSelected());
  EXPECT_EQ(b.Face(), b.oPicNormal.get());

  // Disabled: every look is ignored, the caption keeps the disable colour.
  b.SetEnabled(false);
  EXPECT_EQ(b.CaptionColor(), 4u);
  // Calls each look operation through a member-function pointer while disabled; none of them may
  // change the face or the selection.
  for (auto op : {&gv::ctlPicButton::BeCurrent, &gv::ctlPicButton::BeNormal, &gv::ctlPicButton::BeSelected,
                  &gv::ctlPicButton::BeUnselected})
    (b.*op)();
  EXPECT_FALSE(b.IsSelected());
  EXPECT_EQ(b.Face(), b.oPicNormal.get());
  b.SetEnabled(true);
  // Enabling again keeps colour 4 until a later look operation such as `BeCurrent` repaints.
  EXPECT_EQ(b.CaptionColor(), 4u) << "enabling again changes nothing on screen";
  b.BeCurrent();
  EXPECT_EQ(b.CaptionColor(), 1u);
}

TEST(PicButton, CaptionIsCentredWithItsShadowOneBelowRight) {
  Button t;
  gv::ctlPicButton& b = t.b;
  b.BeCurrent();
  b.SetCaption("가운데");
  QLabel* caption = b.lblCaption();
  // Integer centring: a caption 60 pixels wide on the 320-wide button sits at x = (320 - 60) / 2 =
  // 130.
  EXPECT_EQ(caption->x(), (320 - caption->width()) / 2);
  EXPECT_EQ(caption->y(), (20 - caption->height()) / 2);
  EXPECT_EQ(b.lblShadow()->pos(), caption->pos() + QPoint(1, 1));
  EXPECT_EQ(b.Face(), b.oPicNormal.get()) << "a new caption shows the normal face";
  EXPECT_EQ(b.CaptionColor(), 1u) << "and keeps the caption's colour";
  // At width 10 the caption is wider than the button, so the centring arithmetic gives a negative
  // x.
  b.resize(10, 20);
  EXPECT_LT(caption->x(), 0) << "a wide caption overflows on both sides";
  EXPECT_EQ(b.imgForm()->geometry(), QRect(0, 0, 10, 20));
}

TEST(PicButton, TheHitAreaReportsClicksAndShowsTheTrimmedToolTip) {
  Button t;
  int clicks = 0;
  QObject::connect(&t.b, &gv::ctlPicButton::Click, [&] { ++clicks; });
  t.b.imgForm_Click();
  EXPECT_EQ(clicks, 1);
  // The 14 bytes are two spaces, three Hangul letters in 9 UTF-8 bytes, a space, a NUL and 'r'.
  // The tooltip must drop the outer spaces and everything from the NUL on.
  t.b.SetToolTipText(std::string("  도움말 \0rest", 14));
  EXPECT_EQ(t.b.imgForm()->toolTip().toStdString(), "도움말");
}

TEST(ProgramPictures, BarsHaveTheirSizesAndBevels) {
  struct Case {
    int number, width, height;
    QRgb face, topEdge;
  } const cases[] = {
      {1001, 160, 24, qRgb(114, 162, 201), qRgb(186, 213, 230)},
      {1002, 160, 24, qRgb(165, 213, 251), qRgb(230, 244, 255)},
      {1003, 320, 20, qRgb(114, 162, 201), qRgb(186, 213, 230)},
      {1004, 320, 20, qRgb(165, 213, 251), qRgb(230, 244, 255)},
      {1005, 320, 20, qRgb(114, 162, 201), qRgb(46, 66, 82)},
  };
  for (const Case& c : cases) {
    auto img = gv::ProgramPicture(c.number);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->size(), QSize(c.width, c.height)) << c.number;
    // The centre pixel gives the face colour and the top row gives the bevel edge.
    EXPECT_EQ(img->pixel(c.width / 2, c.height / 2), c.face) << c.number;
    EXPECT_EQ(img->pixel(c.width / 2, 0), c.topEdge) << c.number;
    // A second call for the same number must return the same shared image.
    EXPECT_EQ(gv::ProgramPicture(c.number), img) << "made once and shared";
  }
  // A number outside the table still returns an image, but an empty one.
  EXPECT_TRUE(gv::ProgramPicture(1)->isNull());
}

}  // namespace
}  // namespace gvtest
