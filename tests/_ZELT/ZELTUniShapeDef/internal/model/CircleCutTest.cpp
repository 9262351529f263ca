#include "model/detail/CircleCut.h"

#include <gtest/gtest.h>

namespace {

using ZeltShape::CircleCut;
using ZeltShape::CutAtCircle;

TEST(CircleCut, ThePiecesOutsideTheCircleAreKept)
{
    // Round (1, 1) at radius 5: chords along y = 4, which meets the circle at x = -3 and x = 5.
    const KvGePoint2d middle(1.0, 1.0);
    const struct
    {
        double startX;
        double endX;
        int pieceCount;
        double firstStartX;
        double firstEndX;
    } cases[] = {
        {-10.0, 10.0, 2, -10.0, -3.0}, // through the circle
        {10.0, -10.0, 2, 10.0, 5.0},   // the other way
        {0.0, 10.0, 1, 5.0, 10.0},     // from within
        {-10.0, 0.0, 1, -10.0, -3.0},  // to within
        {-2.0, 4.0, 0, 0.0, 0.0},      // all within
        {6.0, 10.0, 1, 6.0, 10.0},     // all outside
    };
    for (const auto& c : cases) {
        const CircleCut cut = CutAtCircle(middle, KvGePoint2d(c.startX, 4.0), KvGePoint2d(c.endX, 4.0), 5.0);
        ASSERT_EQ(cut.pieceCount, c.pieceCount) << c.startX << " " << c.endX;
        EXPECT_GE(cut.within, 5.0);
        EXPECT_LT(cut.within, 5.0 + 1e-9);
        if (c.pieceCount == 0)
            continue;
        EXPECT_NEAR(cut.pieces[0].start.x, c.firstStartX, 1e-12) << c.startX << " " << c.endX;
        EXPECT_NEAR(cut.pieces[0].end.x, c.firstEndX, 1e-12) << c.startX << " " << c.endX;
        EXPECT_EQ(cut.pieces[0].start.y, 4.0);
        if (c.pieceCount == 2) {
            EXPECT_NEAR(cut.pieces[1].start.x, c.startX < c.endX ? 5.0 : -3.0, 1e-12);
            EXPECT_EQ(cut.pieces[1].end.x, c.endX);
        }
    }
}

} // namespace
