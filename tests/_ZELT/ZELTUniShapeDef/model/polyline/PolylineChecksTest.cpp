#include "support/SectionShapes.h"

#include <numbers>
#include <utility>

using namespace Outlines;
using Shapes::Outer;
using Shapes::OutlineOf;

namespace {

struct ContourProbe : ZELTBaseContour
{
    using ZELTBaseContour::isPolyValid;
    using ZELTBaseContour::kPolyNotClosed;
    using ZELTBaseContour::kPolySelfIntersecting;
    using ZELTBaseContour::kPolyValid;
};

constexpr int kPolyValid = ContourProbe::kPolyValid;
constexpr int kPolyNotClosed = ContourProbe::kPolyNotClosed;
constexpr int kPolySelfIntersecting = ContourProbe::kPolySelfIntersecting;

} // namespace

TEST(PolylineChecks, ValidityCodeAndTheLooserCheck)
{
    const Corners openSquare = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const struct
    {
        const char* name;
        Corners corners;
        bool closedFlag;
        int code;
        bool passesLooseCheck;
    } cases[] = {
        {"one vertex", {{1, 1}}, false, kPolyValid, true},
        {"closed by points", Box(0, 0, 4, 4), false, kPolyValid, false},
        {"closed both ways", Box(0, 0, 4, 4), true, kPolyValid, false},
        {"closed by flag", openSquare, true, kPolyValid, true},
        {"open", openSquare, false, kPolyNotClosed, true},
        {"open and crossing", {{0, 0}, {4, 0}, {4, 2}, {2, -1}}, false, kPolyNotClosed, false},
        {"figure eight", {{0, 0}, {2, 2}, {2, 0}, {0, 2}, {0, 0}}, false, kPolySelfIntersecting, false},
        {"closing segment crosses", {{0, 0}, {2, 0}, {0, 2}, {2, 2}}, true, kPolySelfIntersecting, true},
        {"spike", {{0, 0}, {4, 0}, {2, 0}, {0, 0}}, false, kPolyValid, true},
        {"repeated vertex", {{0, 0}, {4, 0}, {4, 0}, {4, 4}, {0, 0}}, false, kPolySelfIntersecting, false},
        {"D", {{0, 0}, {2, 0, 1.0}, {0, 0}}, false, kPolyValid, false},
        {"lens", {{0, 0, 0.5}, {2, 0, 0.5}, {0, 0}}, false, kPolyValid, false},
        {"circle", Circle(0, 0, 1), false, kPolyValid, true},
        {"arc cuts the opposite side",
         {{0, 0, -1.0}, {4, 0}, {4, 1}, {0, 1}, {0, 0}},
         false,
         kPolySelfIntersecting,
         false},
        {"arc touches the opposite side",
         {{0, 0, -0.5}, {4, 0}, {4, 1}, {0, 1}},
         true,
         kPolySelfIntersecting,
         false},
        {"arc cuts its neighbour",
         {{0, 0}, {8, 0, -1.5}, {8, 2}, {0, 9}},
         true,
         kPolySelfIntersecting,
         false},
    };
    for (const auto& c : cases) {
        const KvDbPolyline polyline = Polyline(c.corners, c.closedFlag);
        EXPECT_EQ(ContourProbe::isPolyValid(&polyline), c.code) << c.name;
        EXPECT_EQ(ZELTBaseContour::checkPolyline(polyline), c.passesLooseCheck) << c.name;
    }
    EXPECT_EQ(ContourProbe::isPolyValid(nullptr), kPolyValid);
}

namespace {

struct ContactCase
{
    const char* name;
    Corners corners;
    int code;
};

/// Outlines where the boxes of two segments only just meet, and whether they touch.
std::vector<ContactCase> ContactsWhereBoxesOnlyJustMeet()
{
    const double tolerance = KvGeContext::gTol.equalPoint();
    // A tooth from the bottom side, whose tip comes to the side at `tip` from below.
    const auto toothUnder = [](double tip, double topBulge) {
        return Corners{{0, 0}, {1, 0}, {2, tip}, {3, 0}, {4, 0}, {4, 4, topBulge}, {0, 4}, {0, 0}};
    };
    // A closed outline whose fifth vertex comes down to the bottom side at `gap` above it.
    const auto postOnBottom = [](double gap) {
        return Corners{{0, 0}, {4, 0}, {4, 4}, {2, 4}, {2, gap}, {1, 3}, {0, 4}, {0, 0}};
    };
    return {
        {"post on the bottom", postOnBottom(0), kPolySelfIntersecting},
        {"post within the tolerance", postOnBottom(0.5 * tolerance), kPolySelfIntersecting},
        {"post beyond the tolerance", postOnBottom(3 * tolerance), kPolyValid},
        {"tooth up to a straight top", toothUnder(4, 0), kPolySelfIntersecting},
        {"tooth short of a straight top", toothUnder(4 - 3 * tolerance, 0), kPolyValid},
        {"tooth up to the middle of a top that sags", toothUnder(3, -0.5), kPolySelfIntersecting},
        {"tooth short of the middle of a top that sags", toothUnder(2.9, -0.5), kPolyValid},
    };
}

/// Each straight side cut into `pieces` pieces along it.
Corners CutIntoPieces(const Corners& corners, int pieces)
{
    Corners cut;
    for (std::size_t index = 0; index + 1 < corners.size(); ++index) {
        const Corner& start = corners[index];
        const Corner& end = corners[index + 1];
        const int count = start.bulge == 0.0 ? pieces : 1;
        for (int piece = 0; piece < count; ++piece) {
            const double along = static_cast<double>(piece) / count;
            cut.push_back(
                {start.x + along * (end.x - start.x), start.y + along * (end.y - start.y), start.bulge});
        }
    }
    cut.push_back(corners.back());
    return cut;
}

} // namespace

TEST(PolylineChecks, ContactsWhereTheBoxesOfTwoSegmentsOnlyJustMeet)
{
    for (const auto& c : ContactsWhereBoxesOnlyJustMeet()) {
        for (const double turn : {0.0, 0.3}) {
            KvDbPolyline polyline = Polyline(c.corners);
            for (int vertex = 0; vertex < static_cast<int>(polyline.numVerts()); ++vertex) {
                KvGePoint2d point;
                polyline.getPointAt(vertex, point);
                polyline.setPointAt(vertex, point.rotateBy(turn));
            }
            EXPECT_EQ(ContourProbe::isPolyValid(&polyline), c.code) << c.name << " turned by " << turn;
        }
    }
}

TEST(PolylineChecks, ContactsAmongManyPiecesSideBySide)
{
    // Each side in 200 pieces, so that the pieces of the upright sides lie side by side along the axes.
    for (const auto& c : ContactsWhereBoxesOnlyJustMeet()) {
        const KvDbPolyline polyline = Polyline(CutIntoPieces(c.corners, 200));
        EXPECT_EQ(ContourProbe::isPolyValid(&polyline), c.code) << c.name;
    }
}

namespace {

/// `corners` with their right side, from (4, 0) up to (4, 4), replaced by 100 spikes 1,000 long that
/// fan out from (4, 2): the boxes of most segments then meet, though the spikes touch only at their joints.
Corners WithSpikesOnTheRight(const Corners& corners)
{
    constexpr int kSpikes = 100;
    constexpr double kWidest = 80.0 * std::numbers::pi / 180.0;
    const auto at = [](double radius, double angle) {
        return Corner{4.0 + radius * std::cos(angle), 2.0 + radius * std::sin(angle)};
    };
    Corners spiked;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        spiked.push_back(corners[index]);
        const bool rightSideStarts = corners[index].x == 4 && corners[index].y == 0 &&
                                     index + 1 < corners.size() && corners[index + 1].x == 4;
        for (int corner = 0; rightSideStarts && corner < 2 * kSpikes - 1; ++corner) {
            const double angle = -kWidest + 2.0 * kWidest * corner / (2 * kSpikes - 2);
            spiked.push_back(at(corner % 2 == 0 ? 1000.0 : 0.5, angle));
        }
    }
    return spiked;
}

/// A star of 200 straight segments whose corners lie by turns at radius 1,000 and 1, closed by points.
Corners Sunburst()
{
    constexpr int kSegments = 200;
    Corners corners;
    for (int index = 0; index < kSegments; ++index) {
        const double angle = 2.0 * std::numbers::pi * index / kSegments;
        const double radius = index % 2 == 0 ? 1000.0 : 1.0;
        corners.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    corners.push_back(corners.front());
    return corners;
}

Corners WithoutClosingCorner(Corners corners)
{
    corners.pop_back();
    return corners;
}

/// The turns at which to try an outline: as it is, and turned so that no two of its corners share an x,
/// where a sweep across the segments of a crowded outline takes over from trying pairs of meeting boxes.
constexpr double kTurns[] = {0.0, 0.3};

Corners Turned(Corners corners, double angle)
{
    for (Corner& corner : corners) {
        const KvGePoint2d point = KvGePoint2d(corner.x, corner.y).rotateBy(angle);
        corner.x = point.x;
        corner.y = point.y;
    }
    return corners;
}

} // namespace

TEST(PolylineChecks, ContactsBesideLongSpikesWhoseBoxesAllMeet)
{
    for (const auto& c : ContactsWhereBoxesOnlyJustMeet()) {
        for (const double turn : kTurns) {
            const KvDbPolyline polyline = Polyline(Turned(WithSpikesOnTheRight(c.corners), turn));
            EXPECT_EQ(ContourProbe::isPolyValid(&polyline), c.code) << c.name << " turned by " << turn;
        }
    }
}

TEST(PolylineChecks, SpikesThatMeetOnlyTheirNeighboursOrCross)
{
    const auto withCorners = [](std::initializer_list<std::pair<int, Corner>> changes) {
        Corners corners = Sunburst();
        for (const auto& [index, corner] : changes)
            corners[index] = corner;
        return corners;
    };
    const Corners sunburst = Sunburst();
    // Two outer corners that change places make the spikes between them cross; two pairs cross twice,
    // once near each end of the outline.
    const auto exchanged = [&](std::initializer_list<int> firsts) {
        Corners corners = sunburst;
        for (const int first : firsts)
            std::swap(corners[first], corners[first + 2]);
        return corners;
    };
    const struct
    {
        const char* name;
        Corners corners;
        int code;
    } cases[] = {
        {"apart", sunburst, kPolyValid},
        {"two inner corners in one place", withCorners({{51, sunburst[53]}}), kPolySelfIntersecting},
        {"two outer corners exchanged", exchanged({100}), kPolySelfIntersecting},
        {"two pairs exchanged", exchanged({10, 180}), kPolySelfIntersecting},
        {"a spike bowed across its neighbours", withCorners({{50, {sunburst[50].x, sunburst[50].y, 0.5}}}),
         kPolySelfIntersecting},
        {"a spike bowed a little", withCorners({{50, {sunburst[50].x, sunburst[50].y, 1e-6}}}), kPolyValid},
    };
    // Closed within the tolerance, its last corner half the tolerance off the first, an outline still
    // counts as closed by points.
    const auto nearlyClosed = [](Corners corners) {
        corners.back().y += 0.5 * KvGeContext::gTol.equalPoint();
        return corners;
    };
    for (const auto& c : cases) {
        for (const double turn : kTurns) {
            const Corners corners = Turned(c.corners, turn);
            for (const bool isNearlyClosed : {false, true}) {
                const KvDbPolyline polyline = Polyline(isNearlyClosed ? nearlyClosed(corners) : corners);
                EXPECT_EQ(ContourProbe::isPolyValid(&polyline), c.code)
                    << c.name << " turned by " << turn
                    << (isNearlyClosed ? ", closed within the tolerance" : "");
                EXPECT_FALSE(ZELTBaseContour::checkPolyline(polyline)) << c.name << ": its ends meet";
            }
            EXPECT_EQ(ZELTBaseContour::checkPolyline(Polyline(WithoutClosingCorner(corners))),
                      c.code == kPolyValid)
                << c.name << " turned by " << turn;
        }
    }
}

namespace {

/// The corner `index` of an outline closed by repeating its first corner, counted round it either way.
KvGePoint2d CornerOfClosed(const Corners& closed, int index)
{
    const int count = static_cast<int>(closed.size()) - 1;
    const Corner& corner = closed[((index % count) + count) % count];
    return {corner.x, corner.y};
}

/// An outline closed by points and the validity code that it has.
struct ClosedCase
{
    const char* name;
    Corners corners;
    int code;
};

/// Expects each outline, at each of the turns, to have its code, and open to pass the check where it is
/// valid.
template <std::size_t kCount>
void ExpectEachTurned(const ClosedCase (&cases)[kCount])
{
    for (const ClosedCase& c : cases) {
        for (const double turn : kTurns) {
            const Corners corners = Turned(c.corners, turn);
            const KvDbPolyline polyline = Polyline(corners);
            EXPECT_EQ(ContourProbe::isPolyValid(&polyline), c.code) << c.name << " turned by " << turn;
            EXPECT_EQ(ZELTBaseContour::checkPolyline(Polyline(WithoutClosingCorner(corners))),
                      c.code == kPolyValid)
                << c.name << " turned by " << turn;
        }
    }
}

} // namespace

TEST(PolylineChecks, RoundTippedSpikesThatMeetOnlyTheirNeighboursOrCross)
{
    // The sunburst with each outer corner cut back a hundredth along both its sides and rounded there by a
    // half circle, its bulge `tipBulge`; one flank, the segment after corner `bowedFlank`, bowed by
    // `flankBulge`.
    const auto roundTipped = [](double tipBulge, int bowedFlank = 0, double flankBulge = 0.0) {
        const Corners sunburst = Sunburst();
        const int count = static_cast<int>(sunburst.size()) - 1;
        const auto at = [&](int index) { return CornerOfClosed(sunburst, index); };
        Corners corners;
        for (int index = 0; index < count; ++index) {
            if (index % 2 == 1) {
                corners.push_back({at(index).x, at(index).y});
                continue;
            }
            const KvGePoint2d tipStart = at(index) + (at(index - 1) - at(index)) * 0.01;
            const KvGePoint2d tipEnd = at(index) + (at(index + 1) - at(index)) * 0.01;
            corners.push_back({tipStart.x, tipStart.y, tipBulge});
            corners.push_back({tipEnd.x, tipEnd.y});
        }
        corners[bowedFlank].bulge = flankBulge;
        corners.push_back(corners.front());
        return corners;
    };
    const ClosedCase cases[] = {
        {"apart", roundTipped(1.0), kPolyValid},
        // A tip turned inwards so round that it makes most of a circle of radius about 160, across the
        // spikes beside it, 63 apart at the tips.
        {"a tip round across its neighbours", roundTipped(1.0, 3, -1e6), kPolySelfIntersecting},
        {"a flank bowed a little", roundTipped(1.0, 4, 1e-6), kPolyValid},
        {"a flank bowed across its neighbours", roundTipped(1.0, 4, 0.5), kPolySelfIntersecting},
    };
    ExpectEachTurned(cases);
}

TEST(PolylineChecks, FlatFlankedRoundTipsWhoseFlanksEndNearerThanTheReach)
{
    // The sunburst with each outer corner rounded by an arc of radius `tipRadius` that touches both its
    // sides, and each side bowed by a bulge of 1e-7, so flat that its centre lies some 2.5e9 away: the
    // rounding of such a centre is wider than the 2e-4 between the two flanks where a tip of radius 1e-4
    // starts and ends. The start of the tip after `pushedTip` tips is then moved by `push` times the way
    // from it to the end of that tip, carrying the flank before it along.
    const auto flatFlanked = [](double tipRadius, int pushedTip = 0, double push = 0.0) {
        const Corners sunburst = Sunburst();
        const int count = static_cast<int>(sunburst.size()) - 1;
        const auto at = [&](int index) { return CornerOfClosed(sunburst, index); };
        Corners corners;
        for (int index = 0; index < count; ++index) {
            if (index % 2 == 1) {
                corners.push_back({at(index).x, at(index).y, 1e-7});
                continue;
            }
            const KvGeVector2d back = (at(index - 1) - at(index)).normal();
            const KvGeVector2d ahead = (at(index + 1) - at(index)).normal();
            const double halfAngle = back.angleTo(ahead) / 2.0;
            const KvGePoint2d tipStart = at(index) + back * (tipRadius / std::tan(halfAngle));
            const KvGePoint2d tipEnd = at(index) + ahead * (tipRadius / std::tan(halfAngle));
            const KvGePoint2d start = tipStart + (tipEnd - tipStart) * (index / 2 == pushedTip ? push : 0.0);
            corners.push_back({start.x, start.y, std::tan((std::numbers::pi - 2.0 * halfAngle) / 4.0)});
            corners.push_back({tipEnd.x, tipEnd.y, 1e-7});
        }
        corners.push_back(corners.front());
        return corners;
    };
    const ClosedCase cases[] = {
        {"flanks 2e-4 apart at the tips", flatFlanked(1e-4), kPolyValid},
        {"flanks 2e-6 apart at the tips", flatFlanked(1e-6), kPolyValid},
        // The flank comes to an end twice the gap beyond the other, crossing it some 6 from the tip.
        {"a flank pushed across the other", flatFlanked(1e-4, 30, 3.0), kPolySelfIntersecting},
        {"a flank pushed onto the end of the other", flatFlanked(1e-4, 30, 1.0 - 1e-7),
         kPolySelfIntersecting},
    };
    ExpectEachTurned(cases);
}

TEST(PolylineChecks, TheEndsOfAnOpenOutlineAreNotJoined)
{
    // The sunburst without its closing corner, its last corner moved to `gap` below a point of its first
    // segment: the last segment comes up to the first from below.
    const auto lastNearFirst = [](double gap) {
        Corners corners = WithoutClosingCorner(Sunburst());
        const KvGePoint2d start(corners[0].x, corners[0].y);
        const KvGePoint2d end(corners[1].x, corners[1].y);
        const KvGeVector2d along = end - start;
        const KvGePoint2d onFirst = start + along * 0.9 + along.perpVector().normal() * gap;
        corners.back() = {onFirst.x, onFirst.y};
        return corners;
    };
    const double tolerance = KvGeContext::gTol.equalPoint();
    for (const double turn : kTurns) {
        EXPECT_FALSE(ZELTBaseContour::checkPolyline(Polyline(Turned(lastNearFirst(0.5 * tolerance), turn))))
            << turn;
        EXPECT_TRUE(ZELTBaseContour::checkPolyline(Polyline(Turned(lastNearFirst(3 * tolerance), turn))))
            << turn;
    }
}

TEST(PolylineChecks, ContactsWithinTheRoundingOfAFarCentre)
{
    // The flattest arc the host keeps: its centre lies so far off that points the host finds on it may
    // lie farther from it than the tolerance. It sags 5e-6 below its chord; a slot comes down to 1e-5
    // above its lowest point.
    constexpr double kFlattest = 1e-8;
    constexpr double kSlotBottom = 5e-6;
    const Corners slotOverFlatArc = {{0, 0, kFlattest},  {1000, 0},          {1000, 10}, {600, 10},
                                     {600, kSlotBottom}, {400, kSlotBottom}, {400, 10},  {0, 10}};
    const KvDbPolyline polyline = Polyline(slotOverFlatArc, true);

    KvGeCircArc2d arc;
    KvGeLineSeg2d slotBottom;
    ASSERT_EQ(polyline.getArcSegAt(0, arc), Kvad::eOk);
    ASSERT_EQ(polyline.getLineSegAt(4, slotBottom), Kvad::eOk);
    int count = 0;
    KvGePoint2d first;
    KvGePoint2d second;
    arc.intersectWith(slotBottom, count, first, second);
    ASSERT_EQ(count, 1) << "the host finds the slot to touch the arc";

    EXPECT_EQ(ContourProbe::isPolyValid(&polyline), kPolySelfIntersecting);
    EXPECT_FALSE(ZELTBaseContour::checkPolyline(polyline));
}

TEST(PolylineChecks, NearlyTangentJointsAreSingleContacts)
{
    for (const double error : {0.0, 1e-12, -1e-10, 1e-8, -1e-8, 1e-7, 1e-6, -1e-6, 1e-5, -1e-4}) {
        const double bulge = kQuarter + error;
        const Corners ogee = {{0, 0, bulge}, {5, 5, -bulge}, {8, 8, -bulge}, {18, -2}, {0, -2}, {0, 0}};
        for (const Corners& corners : {RolledSection(bulge), RolledSection(bulge, 1e-3), ogee}) {
            ZELTContour contour = Outer(corners);
            for (int turn = 0; turn < 8; ++turn) {
                EXPECT_TRUE(contour.isValid()) << error << " after " << turn << " turns";
                contour.transformBy(KvGeMatrix2d::rotation(0.37, {700, -300}));
            }
        }
    }
}

TEST(PolylineChecks, ClosingAppendsTheFirstVertexOnce)
{
    for (const bool straight : {false, true}) {
        ZELTContour contour = Outer({{0, 0}, {2, 0}, {2, 2, 0.5}});
        EXPECT_FALSE(contour.isReallyClosed());
        EXPECT_TRUE(contour.closeContour(straight));
        EXPECT_FALSE(contour.closeContour(straight));
        EXPECT_TRUE(contour.isReallyClosed());
        EXPECT_EQ(contour.hasArcs(), !straight);
        EXPECT_EQ(OutlineOf(contour), (Corners{{0, 0}, {2, 0}, {2, 2, straight ? 0.0 : 0.5}, {0, 0}}));
    }
    for (ZELTContour contour : {ZELTContour(), Outer({{1, 1}})}) {
        EXPECT_FALSE(contour.closeContour(true));
        EXPECT_FALSE(contour.isReallyClosed());
        EXPECT_FALSE(contour.hasArcs());
    }
}

TEST(PolylineChecks, AFullCircleIsAClosedChainOfArcsOfOneCircle)
{
    KvGeTol loose;
    loose.setEqualPoint(0.01);
    const struct
    {
        Corners corners;
        bool strictly;
        bool loosely;
    } cases[] = {
        {Circle(3, 4, 5), true, true},
        {{{1, 0, kQuarter}, {0, 1, kQuarter}, {-1, 0, 1.0}, {1, 0}}, true, true},
        {{{1, 0, 1.0}, {-1, 0, 1.001}, {1, 0}}, false, true},
        {{{1, 0, 0.5}, {-1, 0, 0.5}, {1, 0}}, false, false},
        {{{1, 0, 1.0}, {-1, 0}, {1, 0}}, false, false},
        {{{1, 0, 1.0}, {-1, 0, kQuarter}, {0, -1}}, false, false},
        {{}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.corners));
        EXPECT_EQ(Outer(c.corners).isFullCircle(KvGeContext::gTol), c.strictly);
        EXPECT_EQ(Outer(c.corners).isFullCircle(loose), c.loosely);
    }
}

TEST(PolylineChecks, AFullCircleTellsItsCentreAndRadius)
{
    ZELTContour contour = Outer(Circle(3, 4, 5));
    contour.transformBy(KvGeMatrix3d::translation({0, 0, 7}));
    KvGePoint2d inPlane;
    KvGePoint3d inSpace;
    double radius = 0.0;
    EXPECT_TRUE(contour.isFullCircle(inPlane, radius, KvGeContext::gTol));
    EXPECT_TRUE(contour.isFullCircle(inSpace, radius, KvGeContext::gTol));
    EXPECT_EQ(inPlane, KvGePoint2d(3, 4));
    EXPECT_EQ(inSpace, KvGePoint3d(3, 4, 7));
    EXPECT_NEAR(radius, 5, 1e-12);
}

namespace {

/// An open polyline that winds inwards through `count` wedges nested on their tips along the x axis, each
/// upper side from its tip (10 + c, 0) to (100, 50 - c) and each lower side its mirror image, joined
/// around on the right. `lead` comes before it and ends at the upper end of the outermost wedge.
Corners NestedWedges(Corners lead, int count)
{
    for (int wedge = 0; wedge < count; ++wedge) {
        const double top = 50.0 - wedge;
        const double right = 140.0 - wedge;
        const Corners sides = {{100, top}, {10.0 + wedge, 0}, {100, -top}, {right, -top}, {right, top - 1}};
        lead.insert(lead.end(), sides.begin(), sides.end());
    }
    return lead;
}

} // namespace

TEST(PolylineChecks, ACrossingAmongNestedWedges)
{
    // The lead comes down from the upper left above the outermost wedge's upper side, crosses that side
    // alone at x = 30, and runs inside that wedge to its upper end.
    const Corners crossing = {{-10, 30}, {30, 11.4}, {32, 11.9}};
    const Corners apart = {{-10, 30}, {30, 11.4}, {32, 12.5}};
    for (const double turn : kTurns) {
        EXPECT_TRUE(ZELTBaseContour::checkPolyline(Polyline(Turned(NestedWedges(apart, 30), turn)))) << turn;
        EXPECT_FALSE(ZELTBaseContour::checkPolyline(Polyline(Turned(NestedWedges(crossing, 30), turn))))
            << turn;
    }
}
