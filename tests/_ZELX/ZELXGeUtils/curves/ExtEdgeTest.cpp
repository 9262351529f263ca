/*
 * Checks how ZelxExtEdge gathers collinear edges into ordered, separate pieces, and how
 * ZelxExtEdges keeps such edges by key and finds their crossings. Edges are put in one at a time
 * along the x axis, and the result is read through GetPoints, which gives two points per reported
 * piece. Expected lists hold the x values of those points, start and end in turn. The later tests
 * use a thousand pieces, so that the order is also kept when the storage no longer fits one block.
 */
#include "ZelxExtEdges.h"
#include "support/GeometryMatchers.h"

#include <algorithm>
#include <numeric>
#include <random>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr GeoAttr kAttr = 7;
// Equals kAttr with one further bit set. The tests expect it at an end that was set by an
// unflagged edge.
constexpr GeoAttr kMoved = 0x100007;
constexpr KvGeVector2d kAlongX(1, 0);

struct Span
{
    double from;
    double to;
    bool flag = true;
};

// Puts the spans in exactly the given order, which matters because merging depends on what is
// already there.
ZelxExtEdge EdgeOnXAxis(const std::vector<Span>& spans)
{
    ZelxExtEdge edge(kAlongX);
    for (const Span& span : spans)
        EXPECT_TRUE(edge.ExtendEdge({span.from, 0}, {span.to, 0}, span.flag, kAlongX));
    return edge;
}

// Collects one value from every reported point, in the order GetPoints gives them. The element
// type follows from what the field function returns.
template <class Edges, class Field>
auto FromPoints(const Edges& edges, Field field)
{
    std::vector<ZelxDirPoint> points;
    edges.GetPoints(points, kAttr);
    std::vector<std::invoke_result_t<Field, ZelxDirPoint>> values;
    for (const ZelxDirPoint& point : points)
        values.push_back(field(point));
    return values;
}

template <class Edges>
std::vector<double> EndsOf(const Edges& edges)
{
    return FromPoints(edges, [](const ZelxDirPoint& point) { return point.m_pt.x; });
}

TEST(ExtEdge, KeepsItsPiecesInOrderAndMergesThoseThatMeet)
{
    // For example, 12 to 22 bridges the pieces 0 to 15 and 20 to 25 into one, and 1.5 to 6
    // swallows two pieces but leaves 8 to 9 alone. A start only 1e-6 lower does not move the end,
    // a reversed edge is put in rising order, and an edge without length gives no points.
    const struct
    {
        std::vector<Span> spans;
        std::vector<double> ends;
    } cases[] = {
        {{{10, 0}}, {0, 10}},
        {{{0, 10}, {15, 5}}, {0, 15}},
        {{{0, 10}, {2, 3}}, {0, 10}},
        {{{0, 10}, {-5, 0}, {10, 12}}, {-5, 12}},
        {{{0, 10}, {20, 25}, {-9, -8}, {12, 13}}, {-9, -8, 0, 10, 12, 13, 20, 25}},
        {{{0, 15}, {20, 25}, {12, 22}}, {0, 25}},
        {{{0, 1}, {2, 3}, {4, 5}, {8, 9}, {1.5, 6}}, {0, 1, 1.5, 6, 8, 9}},
        {{{0, 10}, {-1e-6, 5}}, {0, 10}},
        {{{3, 3}, {0, 10}, {20, 20}}, {0, 10}},
        // Ends that meet ends exactly, among many pieces, and pieces that come in falling order.
        {{{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}, {3, 4}}, {0, 1, 2, 5, 6, 7, 8, 9, 10, 11}},
        {{{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}, {1, 10}}, {0, 11}},
        {{{0, 1}, {2, 3}, {3, 3.5}}, {0, 1, 2, 3.5}},
        {{{10, 11}, {8, 9}, {6, 7}, {4, 5}, {2, 3}, {0, 1}, {11, 12}},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EndsOf(EdgeOnXAxis(c.spans)), c.ends) << &c - cases;
}

TEST(ExtEdge, PointsTellWhichKindOfEdgeSetEachEnd)
{
    // An unflagged edge alone gives no points, but it can push out an end of a flagged one, and
    // that end then carries kMoved. A flagged edge that covers an unflagged one sets both ends
    // afresh. When the same end is pushed out by two unflagged edges, the piece reports no points.
    const struct
    {
        std::vector<Span> spans;
        std::vector<GeoAttr> attrs;
    } cases[] = {
        {{{0, 10}}, {kAttr, kAttr}},
        {{{0, 10, false}}, {}},
        {{{0, 10}, {5, 15, false}}, {kAttr, kMoved}},
        {{{0, 10}, {-5, 5, false}}, {kMoved, kAttr}},
        {{{0, 10}, {5, 15, false}, {5, 20, false}}, {}},
        {{{0, 10, false}, {-5, 15}}, {kAttr, kAttr}},
        {{{0, 10}, {20, 30, false}, {5, 25}}, {}},
    };
    for (const auto& c : cases) {
        const auto attrs =
            FromPoints(EdgeOnXAxis(c.spans), [](const ZelxDirPoint& point) { return point.m_nAttr; });
        EXPECT_EQ(attrs, c.attrs) << &c - cases;
    }
}

TEST(ExtEdge, EdgeAcrossTheDirectionIsComparedAlongItselfAndUnflagged)
{
    // Both edges have x = 0 throughout, so positions along the given direction cannot tell them
    // apart and y has to be used. The second edge comes reversed and raises the end from 10 to 15.
    ZelxExtEdge edge;
    edge.ExtendEdge({0, 0}, {0, 10}, true, kAlongX);
    edge.ExtendEdge({0, 15}, {0, 5}, true, kAlongX);

    std::vector<ZelxDirPoint> points;
    edge.GetPoints(points, kAttr);
    ASSERT_EQ(points.size(), 2U);
    EXPECT_THAT(points[1].m_pt, IsAt(0, 15, 0));
    EXPECT_THAT(points[1].m_vDir, IsAt(0, 1));
    EXPECT_EQ(points[1].m_nAttr, kMoved);
}

TEST(ExtEdge, AnEdgeAcrossTheDirectionMayJoinAllPiecesAndLaterEdgesAreStillPlaced)
{
    // Along the edge's own direction every piece ends at 0, so it reaches from the first start beyond all.
    ZelxExtEdge edge = EdgeOnXAxis({{0, 1}, {2, 3}, {4, 5}, {6, 7}});
    edge.ExtendEdge({8, 0}, {8, 2}, true, kAlongX);
    edge.ExtendEdge({10, 0}, {12, 0}, true, kAlongX);
    edge.ExtendEdge({-2, 0}, {-1, 0}, true, kAlongX);

    std::vector<ZelxDirPoint> points;
    edge.GetPoints(points, kAttr);
    // Three pieces remain: -2 to -1, the joined one at indices 2 and 3, and 10 to 12. The last two
    // edges are placed by x again, on either side of the joined piece.
    ASSERT_EQ(points.size(), 6U);
    EXPECT_THAT(points[2].m_pt, IsAt(0, 0, 0));
    EXPECT_THAT(points[3].m_pt, IsAt(8, 2, 0));
    EXPECT_EQ(points[3].m_nAttr, kMoved);
    EXPECT_THAT(EndsOf(edge), ElementsAre(-2, -1, 0, 8, 10, 12));
}

TEST(ExtEdge, RemovesNeighbouringNullPieces)
{
    // Two null pieces stand side by side. A removal that steps past the element following an
    // erased one would leave the second behind.
    ZelxExtEdge edge = EdgeOnXAxis({{0, 1e-6}, {1, 1 + 1e-6}, {2, 3}});
    EXPECT_EQ(edge.EdgesCount(), 3);
    edge.RemoveNullEdges();
    EXPECT_THAT(EndsOf(edge), ElementsAre(2, 3));
}

/// Apart pieces from 10 k to 10 k + `length` for k from 0 up to `count`, put in a shuffled order.
ZelxExtEdge ShuffledApartPieces(int count, double length = 5)
{
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    // The fixed seed gives the same order in each run, so a failure can be repeated.
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    ZelxExtEdge edge(kAlongX);
    for (const int piece : order)
        edge.ExtendEdge({10.0 * piece, 0}, {10.0 * piece + length, 0}, true, kAlongX);
    return edge;
}

/// The ends of the apart pieces from `first` up to `beyond`, appended to `ends`.
std::vector<double> WithApartEnds(std::vector<double> ends, int first, int beyond)
{
    for (int piece = first; piece < beyond; ++piece) {
        ends.push_back(10.0 * piece);
        ends.push_back(10.0 * piece + 5);
    }
    return ends;
}

// Takes the first list by value, so callers can go on using theirs.
std::vector<double> Joined(std::vector<double> ends, const std::vector<double>& more)
{
    ends.insert(ends.end(), more.begin(), more.end());
    return ends;
}

// The literal positions in the tests below rely on this number: the last piece runs from 9990 to
// 9995, and 9996 and 10000 must lie beyond it. It must also be even, since half of the pieces are
// made null.
constexpr int kManyPieces = 1000;

TEST(ExtEdge, ManyPiecesInAnyOrderAreKeptInOrderAndMergeAsFew)
{
    const ZelxExtEdge shuffled = ShuffledApartPieces(kManyPieces);
    EXPECT_EQ(EndsOf(shuffled), WithApartEnds({}, 0, kManyPieces));

    // Piece k covers 10 k to 10 k + 5. So 2555 to 2560 touches pieces 255 and 256 and gives 2550
    // to 2565, while 1007 to 4002 starts in the gap after piece 100, swallows pieces 101 to 400
    // and ends with the last of them at 4005.
    const struct
    {
        double from;
        double to;
        std::vector<double> ends;
    } cases[] = {
        // An end exactly on an end joins the two pieces, and takes neither end's place.
        {5, 10, WithApartEnds({0, 15}, 2, kManyPieces)},
        {2555, 2560, WithApartEnds(Joined(WithApartEnds({}, 0, 255), {2550, 2565}), 257, kManyPieces)},
        // More pieces than a block holds become one, whichever way the edge runs.
        {1007, 4002, WithApartEnds(Joined(WithApartEnds({}, 0, 101), {1007, 4005}), 401, kManyPieces)},
        {4002, 1007, WithApartEnds(Joined(WithApartEnds({}, 0, 101), {1007, 4005}), 401, kManyPieces)},
        {-3, 10000, {-3, 10000}},
        {6, 8, WithApartEnds({0, 5, 6, 8}, 1, kManyPieces)},
        {9991, 9994, WithApartEnds({}, 0, kManyPieces)},
        {9996, 9999, Joined(WithApartEnds({}, 0, kManyPieces), {9996, 9999})},
    };
    for (const auto& c : cases) {
        // Each case works on its own copy, so the cases do not build on one another.
        ZelxExtEdge edge = shuffled;
        edge.ExtendEdge({c.from, 0}, {c.to, 0}, true, kAlongX);
        EXPECT_EQ(EndsOf(edge), c.ends) << c.from << ' ' << c.to;
    }
}

TEST(ExtEdge, ManyPiecesAreStillPlacedAfterAnEdgeAcrossTheDirectionOrNullPiecesGo)
{
    // Along the edge's own direction every piece lies at 0, so it reaches from the first start beyond all.
    ZelxExtEdge across = ShuffledApartPieces(kManyPieces);
    across.ExtendEdge({8, 0}, {8, 2}, true, kAlongX);
    across.ExtendEdge({10005, 0}, {10000, 0}, true, kAlongX);
    // The thousand pieces have become one that ends at (8, 2), and the edge put in afterwards is
    // found to lie beyond it by x.
    EXPECT_THAT(EndsOf(across), ElementsAre(0, 8, 10000, 10005));

    // Pieces 2 k + 1 are null; of the others, 100 to 499 are joined after the null ones have gone.
    ZelxExtEdge nulls = ShuffledApartPieces(kManyPieces, 1e-6);
    // Lengthens the even pieces from 1e-6 to 5, so just the odd ones are still null when
    // RemoveNullEdges runs.
    for (int piece = 0; piece < kManyPieces; piece += 2)
        nulls.ExtendEdge({10.0 * piece, 0}, {10.0 * piece + 5, 0}, true, kAlongX);
    nulls.RemoveNullEdges();
    EXPECT_EQ(nulls.EdgesCount(), kManyPieces / 2);
    nulls.ExtendEdge({1000, 0}, {4985, 0}, true, kAlongX);
    std::vector<double> ends;
    // Piece 498 ends at exactly 4985, so the long edge takes in the even pieces 100 to 498. They
    // are listed once, at piece 100, and the others of that range add nothing.
    for (int piece = 0; piece < kManyPieces; piece += 2) {
        if (piece < 100 || piece > 498)
            ends = Joined(ends, {10.0 * piece, 10.0 * piece + 5});
        else if (piece == 100)
            ends = Joined(ends, {1000, 4985});
    }
    EXPECT_EQ(EndsOf(nulls), ends);
}

TEST(ExtEdges, OnlyAFlaggedEdgeWithLengthKeepsAKeyAlive)
{
    ZelxExtEdges edges(kAlongX);
    EXPECT_TRUE(edges.ExtendEdge(1, {5, 0}, {5, 0}, true));
    EXPECT_TRUE(edges.ExtendEdge(2, {0, 0}, {1e-6, 0}, true));
    edges.RemoveNullEdges();
    // Keys 1 and 2 lost their null edges and key 3 never had one. An unflagged edge can extend a
    // key that exists but cannot start one, so all three calls are refused.
    for (const long key : {1, 2, 3})
        EXPECT_FALSE(edges.ExtendEdge(key, {0, 0}, {9, 0}, false)) << key;
    EXPECT_THAT(EndsOf(edges), IsEmpty());

    edges.ExtendEdge(9, {0, 0}, {1, 0}, true);
    edges.ExtendEdge(4, {5, 1}, {6, 1}, true);
    EXPECT_TRUE(edges.ExtendEdge(9, {0, 0}, {2, 0}, false));
    // Key 4 was put in after key 9 but its ends come first.
    EXPECT_THAT(EndsOf(edges), ElementsAre(5, 6, 0, 2));
}

TEST(ExtEdges, CrossingComesOnceWithEachDirection)
{
    ZelxExtEdges edges(kAlongX);
    edges.ExtendEdge(1, {0, 0}, {10, 0}, true);
    edges.ExtendEdge(2, {4, -1}, {4, 1}, true);
    // Runs at y = 5, out of reach of the upright edge, which ends at y = 1, so it adds no
    // crossing.
    edges.ExtendEdge(3, {0, 5}, {10, 5}, true);

    std::vector<ZelxDirPoint> points;
    edges.GetIntersectionPoints(points, kAttr);
    ASSERT_EQ(points.size(), 2U);
    EXPECT_THAT(points[0].m_pt, IsAt(4, 0, 0));
    EXPECT_THAT(points[0].m_vDir, IsAt(0, 1));
    EXPECT_THAT(points[1].m_vDir, IsAt(1, 0));
}

} // namespace
