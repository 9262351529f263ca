/*
 * Checks moving, turning and aligning a solid by a reference taken from its box, a stored segment
 * or a coordinate system. The transformer changes the body it points to, so results are read from
 * the extents of that body. Its reference travels with the body, which makes successive calls on
 * one transformer depend on each other.
 */
#include "ZelxGeBodyTransformer.h"
#include "support/GeometryMatchers.h"
#include "support/Members.h"

using namespace ZelxPosition;

namespace {

class BodyTransformer : public testing::Test
{
protected:
    // The block spans (0, 0, 0) to (2, 4, 6). Its three different sizes show in the extents which
    // way it was turned.
    ZeltGe::MultiBody m_body = Block({2, 4, 6});
    ZelxGe::BodyTransformer m_transformer{&m_body};
};

// The default reference is the middle of the bottom, (1, 2, 0). The upper end with the top left
// foothold is the corner of lowest x, highest y and highest z, hence the spans from (0, -4, -6) to
// (2, 0, 0).
TEST_F(BodyTransformer, MovesTheReferencePointToTheTarget)
{
    ASSERT_TRUE(m_transformer.MoveTo({10, 10, 10}));
    EXPECT_THAT(ExtentsOf(m_body), Spans({9, 8, 10}, {11, 12, 16}));

    m_transformer.SetRefEdge(eUpperEnd);
    m_transformer.SetRefFoothold(eTopLeft);
    ASSERT_TRUE(m_transformer.MoveTo({0, 0, 0}));
    EXPECT_THAT(ExtentsOf(m_body), Spans({0, -4, -6}, {2, 0, 0}));
}

// The turn is about the corner (2, 0), which stays in place. The later move still uses that corner
// and not the bottom right one of the new box, (2, -2); otherwise y would end up from 0 to 2.
TEST_F(BodyTransformer, ReferencePointFollowsATurn)
{
    m_transformer.SetRefFoothold(eBottomRight);
    ASSERT_TRUE(m_transformer.Rotate(KvGe::kHalfPi));
    EXPECT_THAT(ExtentsOf(m_body), Spans({-2, -2, 0}, {2, 0, 6}));

    ASSERT_TRUE(m_transformer.MoveTo({0, 0, 0}));
    EXPECT_THAT(ExtentsOf(m_body), Spans({-4, -2, 0}, {0, 0, 6}));
}

// A zero direction moves the body without turning it, and the length of the direction does not
// matter. Along x the height of 6 runs from 10 to 16; pointing down, the body hangs below the
// target.
TEST_F(BodyTransformer, AlignsAnUprightBody)
{
    const struct
    {
        KvGeVector3d direction;
        KvGePoint3d lowest, highest;
    } cases[] = {
        {{0, 0, 0}, {9, -2, 0}, {11, 2, 6}},
        {{0, 0, 3}, {9, -2, 0}, {11, 2, 6}},
        {{5, 0, 0}, {10, -2, -1}, {16, 2, 1}},
        {{0, 0, -1}, {9, -2, -6}, {11, 2, 0}},
    };
    for (const auto& c : cases) {
        ZeltGe::MultiBody body = m_body;
        ASSERT_TRUE(ZelxGe::BodyTransformer(&body).AlignTo({10, 0, 0}, c.direction));
        EXPECT_THAT(ExtentsOf(body), Spans(c.lowest, c.highest));
        EXPECT_TRUE(body.IsValid());
    }
}

TEST_F(BodyTransformer, LyingBodyTurnsInThePlanAndThenTilts)
{
    m_transformer.SetRefCoordSystem(KvGeVector3d::kYAxis, KvGeVector3d::kZAxis, KvGeVector3d::kXAxis);
    ASSERT_TRUE(m_transformer.AlignTo({0, 0, 0}, {-1, 0, 0}));
    EXPECT_THAT(ExtentsOf(m_body), Spans({-2, -2, -3}, {0, 2, 3}));

    // The unit direction is (0, 0.8, 0.6). The width of 4 stays level along x, while the height of
    // 6 tilts: y goes from -3 * 0.6 = -1.8 to 1.8 + 2 * 0.8 = 3.4, and z from -2.4 to 2.4 + 1.2 =
    // 3.6.
    ASSERT_TRUE(m_transformer.AlignTo({0, 0, 0}, {0, 4, 3}));
    EXPECT_THAT(ExtentsOf(m_body), Spans({-2, -1.8, -2.4}, {2, 3.4, 3.6}));
}

// The move brings the start of the segment to (0, 10, 0). The turn then runs about the segment at
// its new place, along x, so the height of 6 falls towards lower y, from 10 to 4.
TEST_F(BodyTransformer, StoredSegmentReplacesTheBoxAndFollowsTheBody)
{
    struct AlongFirstEdge : ZelxGe::BodyTransformer
    {
        explicit AlongFirstEdge(ZeltGe::MultiBody* body) : BodyTransformer(body)
        {
            m_refSegment.SetLineSegment({0, 0, 0}, {2, 0, 0});
        }
    } transformer(&m_body);

    ASSERT_TRUE(transformer.MoveTo({0, 10, 0}));
    ASSERT_TRUE(transformer.Rotate(KvGe::kHalfPi));
    EXPECT_THAT(ExtentsOf(m_body), Spans({0, 4, 0}, {2, 10, 4}));
}

TEST_F(BodyTransformer, ReferenceSystemFollowsTheBody)
{
    struct Derived : ZelxGe::BodyTransformer
    {
        using BodyTransformer::BodyTransformer;
        using BodyTransformer::GetRefCoordSystem;
    } transformer(&m_body);
    transformer.SetRefCoordSystem(KvGeMatrix3d::translation({2, 2, 5}));

    // About the upright axis through the middle of the body, (1, 2).
    ASSERT_TRUE(transformer.Rotate(KvGe::kHalfPi));
    KvGePoint3d origin;
    KvGeVector3d xAxis, yAxis, zAxis;
    transformer.GetRefCoordSystem(origin, xAxis, yAxis, zAxis);
    EXPECT_THAT(origin, IsAt(1, 3, 5));
    EXPECT_THAT(xAxis, IsAt(0, 1, 0));
    EXPECT_THAT(yAxis, IsAt(-1, 0, 0));
    EXPECT_THAT(zAxis, IsAt(0, 0, 1));
}

// A refused change must leave the reference alone as well. The move that follows still starts from
// (1, 2, 0).
TEST_F(BodyTransformer, ChangeThatTheModellerRefusesIsLeftUndone)
{
    EXPECT_FALSE(m_transformer.Rotate(NAN));
    EXPECT_FALSE(m_transformer.AlignTo({1, 2, 0}, {NAN, 0, 0}));
    ASSERT_TRUE(m_transformer.MoveTo({1, 2, 10}));
    EXPECT_THAT(ExtentsOf(m_body), Spans({0, 0, 10}, {2, 4, 16}));
}

// Values outside the enumerations name no reference, and an empty body has no box to take one
// from. Each call then fails before the body moves.
TEST_F(BodyTransformer, RefusesWithoutAReference)
{
    m_transformer.SetRefEdge(ZelxRefEdge(2));
    EXPECT_FALSE(m_transformer.MoveTo({1, 1, 1}));
    m_transformer.SetRefEdge(eLowerEnd);
    m_transformer.SetRefFoothold(ZelxFoothold(9));
    EXPECT_FALSE(m_transformer.Rotate(1));
    EXPECT_FALSE(m_transformer.AlignTo({1, 1, 1}, {1, 0, 0}));
    EXPECT_THAT(ExtentsOf(m_body), Spans({0, 0, 0}, {2, 4, 6}));

    ZeltGe::MultiBody empty;
    EXPECT_FALSE(ZelxGe::BodyTransformer(&empty).MoveTo({1, 1, 1}));
}

} // namespace
