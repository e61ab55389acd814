// The designer's shipped pictures against the drawing they were made from.
#include <gtest/gtest.h>

#include "designer/shell/DesignerArt.h"
#include "support/ShippedArt.h"

using namespace gv;

namespace {

// A shipped step picture as the image readers read it.
QImage Shipped(int step) { return QImage(QStringLiteral(":/designer/art/step%1.ppm").arg(step)); }

}  // namespace

TEST(DesignerArt, TheShippedStepPicturesAreTheirDrawing) {
  for (int step = 1; step <= 8; ++step) {
    SCOPED_TRACE(step);
    gvtest::ExpectShippedArt(Shipped(step), DrawStepPicture(step).toImage(), "step" + std::to_string(step) + ".ppm");
  }
}

// The window asks for steps by number; 0 and 9 wrap round as they always did.
// Its own reading of the shipped file gives the readers' pixels.
TEST(DesignerArt, AStepPictureIsTheShippedOneOfItsStep) {
  const std::pair<int, int> steps[] = {{1, 1}, {4, 4}, {8, 8}, {0, 8}, {9, 1}};
  for (auto [asked, shown] : steps) {
    SCOPED_TRACE(asked);
    const QImage shipped = Shipped(shown);
    ASSERT_FALSE(shipped.isNull());
    EXPECT_EQ(StepPicture(asked).toImage().convertToFormat(QImage::Format_RGB32),
              shipped.convertToFormat(QImage::Format_RGB32));
  }
}
