#include "model/detail/OutlineEdges.h"

#include <gtest/gtest.h>

namespace {

using ZeltShape::OutlineEdges;
using ZeltShape::Vertices;

/// A square of side 10 with a notch 2 wide cut 6 deep into its top, closed by repetition.
const Vertices kNotchedSquare = {{{0, 0}}, {{10, 0}}, {{10, 10}}, {{6, 10}}, {{6, 4}},
                                 {{4, 4}}, {{4, 10}}, {{0, 10}},  {{0, 0}}};

/// Enough rounds of questions that the later ones are answered from the tree of the edges' boxes.
constexpr int kRounds = 12;

/// Points about the notched square, whether it encloses each, and whether an edge lies nearer than a
/// distance.
struct PointCase
{
    KvGePoint2d point;
    bool enclosed;
    double distance;
    bool anyNearer;
};

const PointCase kPointCases[] = {
    {{2, 5}, true, 2.0, false},    // as far from the left side as from the notch: not nearer
    {{2, 5}, true, 2.001, true},   //
    {{5, 7}, false, 1.0, false},   // in the notch, as far from both its sides
    {{5, 7}, false, 1.001, true},  //
    {{5, 2}, true, 2.0, false},    // below the notch, as far from its bottom as from the square's
    {{5, 2}, true, 2.001, true},   //
    {{-1, 5}, false, 1.0, false},  // outside, at a distance from the left side
    {{12, 12}, false, 2.8, false}, // outside, past the corner by the square root of 8
    {{12, 12}, false, 2.9, true},  //
    {{-1, 4}, false, 1.0, false},  // outside, level with the notch's bottom corners, which the ray meets
    {{-1, 4}, false, 1.001, true}, //
    {{5, 4.5}, false, 0.5, false}, // in the notch, just above its bottom
    {{5, 4.5}, false, 0.501, true},
    {{-3, 7}, false, 2.999, false}, // farther left of every edge than the distance, level with the notch
    {{-3, 7}, false, 3.001, true},  //
    {{-3, 12}, false, 1.0, false},  // left of every edge and above them
    {{13, 7}, false, 2.999, false}, // farther right of every edge than the distance, level with the notch
    {{13, 7}, false, 3.001, true},  //
    {{2, 13}, false, 2.999, false}, // farther above every edge than the distance
    {{2, 13}, false, 3.001, true},  //
    {{8, -3}, false, 2.999, false}, // farther below every edge than the distance
    {{8, -3}, false, 3.001, true},  //
};
/// Expects the answers of `edges` about the point of `c`, in the given round of questions.
void ExpectAnswersAbout(OutlineEdges& edges, const PointCase& c, int round)
{
    EXPECT_EQ(edges.encloses(c.point), c.enclosed) << c.point.x << ", " << c.point.y << " " << round;
    EXPECT_EQ(edges.anyNearerThan(c.point, c.distance), c.anyNearer)
        << c.point.x << ", " << c.point.y << " " << c.distance << " " << round;
    EXPECT_EQ(edges.liesClearWithin(c.point, c.distance), c.enclosed && !c.anyNearer)
        << c.point.x << ", " << c.point.y << " " << c.distance << " " << round;
}

TEST(OutlineEdges, AnswersStayTheSameOnceTheEdgesAreFiledInATree)
{
    OutlineEdges edges(kNotchedSquare);
    for (int round = 0; round < kRounds; ++round) {
        for (const PointCase& c : kPointCases)
            ExpectAnswersAbout(edges, c, round);
    }
}

TEST(OutlineEdges, OnePassTestOfLyingClearOutsideAnswersAsEnclosingAndKeepingClearDo)
{
    OutlineEdges edges(kNotchedSquare);
    for (int round = 0; round < kRounds; ++round) {
        for (const PointCase& c : kPointCases)
            EXPECT_EQ(edges.liesClearOutside(c.point, c.distance), !c.enclosed && !c.anyNearer)
                << c.point.x << ", " << c.point.y << " " << c.distance << " " << round;
    }
}

TEST(OutlineEdges, SegmentMeetsAnEdgeByCrossingItOrPassingNearItsStart)
{
    const struct
    {
        KvGePoint2d start;
        KvGePoint2d end;
        double distance;
        bool meets;
    } cases[] = {
        {{2, 2}, {8, 2}, 2.0, false},    // below the bottom corners of the notch, exactly 2 away
        {{2, 2}, {8, 2}, 2.001, true},   //
        {{2, 5}, {8, 5}, 0.1, true},     // crosses both sides of the notch
        {{5, 8}, {5, 11}, 1.0, false},   // out through the open top of the notch, 1 from its corners
        {{5, 8}, {5, 11}, 1.001, true},  //
        {{5, 5}, {5, 8}, 0.5, false},    // within the notch, clear of its corners
        {{12, 0}, {12, 10}, 2.0, false}, // beside the right side: its ends are exactly 2 away
        {{12, 0}, {12, 10}, 2.001, true},
    };
    OutlineEdges edges(kNotchedSquare);
    for (int round = 0; round < kRounds; ++round) {
        for (const auto& c : cases)
            EXPECT_EQ(edges.anyCrossingOrStartingNearerThan(c.start, c.end, c.distance), c.meets)
                << c.start.x << ", " << c.start.y << " " << c.distance << " " << round;
    }
}

} // namespace
