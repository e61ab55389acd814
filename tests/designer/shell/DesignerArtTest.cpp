// The designer's shipped pictures against the drawing they were made from.
#include <gtest/gtest.h>

#include "designer/shell/DesignerArt.h"
#include "support/ShippedArt.h"

using namespace gv;

TEST(DesignerArt, TheShippedStepPicturesAreTheirDrawing) {
  for (int step = 1; step <= 8; ++step) {
    SCOPED_TRACE(step);
    const QImage shipped(QStringLiteral(":/designer/art/step%1.png").arg(step));
    gvtest::ExpectShippedArt(shipped, DrawStepPicture(step).toImage(), "step" + std::to_string(step));
  }
}

// The window asks for steps by number; 0 and 9 wrap round as they always did.
TEST(DesignerArt, AStepPictureIsTheShippedOneOfItsStep) {
  const std::pair<int, int> steps[] = {{1, 1}, {4, 4}, {8, 8}, {0, 8}, {9, 1}};
  for (auto [asked, shown] : steps) {
    SCOPED_TRACE(asked);
    const QImage shipped(QStringLiteral(":/designer/art/step%1.png").arg(shown));
    ASSERT_FALSE(shipped.isNull());
    EXPECT_EQ(StepPicture(asked).toImage().convertToFormat(QImage::Format_RGB32),
              shipped.convertToFormat(QImage::Format_RGB32));
  }
}
