/*
 * Walks the edges of solids face by face and body by body, and checks where each walk pauses, what
 * it leaves out and how it copes with edges split under it. A walk stops at the end of its scope,
 * and NextFace or NextBody takes it on from there. Expected counts come from the box, with 6 faces
 * of 4 edges, and the drum, with 2 caps of 8 edges and 8 sides of 4.
 */
#include "support/KernelBodies.h"

using namespace ZeltGe;

namespace {

// Advances the caller's own iterator and leaves it at the end of the scope, ready for NextFace or
// NextBody.
int StepsToScopeEnd(BodyStructureIterator& walk)
{
    int steps = 0;
    for (; !walk.IsScopeEnd(); ++walk)
        ++steps;
    return steps;
}

} // namespace

TEST(EdgeIterator, WaitsAtEachFacesEndIfAskedTo)
{
    const Polykern::Body box = Box({0, 0, 0}, {1, 1, 1});
    EdgeIterator walk(&box, true, false);
    for (int face = 0; face < 6; ++face, walk.NextFace()) {
        for (int edge = 0; edge < 4; ++edge, ++walk) {
            EXPECT_EQ(walk.IsFirstEdgeOfFace(), edge == 0);
            EXPECT_EQ(walk.IsLastEdgeOfFace(), edge == 3);
        }
        // A further step at the end of a face does not move on; only NextFace in the loop header
        // does.
        EXPECT_TRUE((++walk).IsEndOfFace());
        EXPECT_FALSE(walk.IsEnd());
    }
    EXPECT_TRUE(walk.IsEnd());
    EXPECT_TRUE(EdgeIterator(nullptr, true, false).IsEnd());
}

TEST(EdgeIterator, CanLeaveOutTheSeams)
{
    MultiBody drum = Drum();
    // Each of the 8 sides has two upright seams, so leaving them out lowers 48 by 16.
    for (const auto& [skipsSeams, expected] : {std::pair(false, 48), std::pair(true, 32)}) {
        int edges = 0;
        for (EdgeIterator walk(drum.SingleBody().PolykernBodyPtr(), false, skipsSeams); !walk.IsEnd(); ++walk)
            ++edges;
        EXPECT_EQ(edges, expected);
    }
}

TEST(BodyStructureIterator, StopsAtTheEndOfItsScopeAndPassesEmptyBodies)
{
    MultiBody bodies = Block();
    // The empty body sits between the two solids. It adds no edges, and NextBody steps over it
    // from body 0 to body 2.
    bodies.AddBody(Body());
    bodies.AddBody(Drum().SingleBody());

    BodyStructureIterator all(&bodies);
    EXPECT_EQ(StepsToScopeEnd(all), 24 + 48);
    EXPECT_TRUE(all.IsEnd());

    BodyStructureIterator byBody(&bodies, BodyStructureIterator::eBodyScope);
    EXPECT_EQ(StepsToScopeEnd(byBody), 24);
    byBody.NextBody();
    EXPECT_EQ(byBody.GetBody(), bodies.GetBody(2));

    int faces = 0;
    for (BodyStructureIterator byFace(&bodies, BodyStructureIterator::eFaceScope); !byFace.IsEnd();
         byFace.NextFace(), ++faces)
        EXPECT_EQ(StepsToScopeEnd(byFace), std::ssize(byFace.GetFace()->edges()));
    EXPECT_EQ(faces, 6 + 10);
}

TEST(BodyStructureIterator, BridgesAndSeamsAreNotRealEdges)
{
    MultiBody slab(Box({-20, -20, 0}, {20, 20, 5}));
    // The drum is as high as the slab and cuts right through it, so top and bottom each get a
    // hole, joined to the outline by bridges.
    ASSERT_TRUE(BodyGeomProcessor(&slab).BoolOper(Drum(), eSubtract));

    int real = 0;
    for (BodyStructureIterator walk(&slab); !walk.IsEnd(); ++walk) {
        if (!walk.IsRealEdge(false, false))
            continue;
        ++real;
        EXPECT_FALSE(BodyStructureIterator::NextEdge(walk.GetEdge(), false, true)->isBridge());
    }
    // The slab's 24 edges remain, and the drum's wall adds its 48 less 16 seams. Bridges count in
    // neither number.
    EXPECT_EQ(real, 24 + 32);
}

TEST(BodyStructureIteratorModif, SplitsTwiceAndGoesOnBehindTheWholeEdge)
{
    MultiBody block = Block();
    BodyStructureIteratorModif walk(&block, BodyStructureIterator::eFaceScope);
    for (int side = 0; side < 4; ++side, ++walk) {
        ASSERT_FALSE(walk.IsScopeEnd());
        const KvGePoint3d start = walk.GetPoint();
        const KvGeVector3d third = walk.GetVector() / 3;
        // A split at the edge's own start would make a piece of no length and is refused.
        EXPECT_FALSE(walk.SplitEdge(start, true, true));
        // The point lies beside the edge, and the split lands at its foot on the edge, one third
        // along.
        ASSERT_TRUE(walk.SplitEdge(start + third + third.perpVector(), true, true));
        ASSERT_TRUE(walk.SplitEdge(start + third * 2, false, true));

        EXPECT_THAT(walk.GetPoint(), IsAt(start + third));
        EXPECT_THAT(walk.GetNextPoint(), IsAt(start + third * 2));
        // The walk now stands on the middle third. With these flags NextEdge leads to the last
        // third and then gives null, although the face has more sides.
        const Polykern::Edge* lastPiece = BodyStructureIterator::NextEdge(walk.GetEdge(), true, true);
        ASSERT_NE(lastPiece, nullptr);
        EXPECT_EQ(BodyStructureIterator::NextEdge(lastPiece, true, true), nullptr);
    }
    // Four steps end the face even though it now has twelve edges, so each step passed all three
    // pieces. Two new vertices on each of four sides make 8 + 8 = 16.
    EXPECT_TRUE(walk.IsScopeEnd());
    EXPECT_TRUE(block.IsValid());
    EXPECT_EQ(block.SingleBody().PolykernBody().vertexCount(), 16);
}
