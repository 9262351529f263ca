/*
 * Sweeps cross sections along paths with the three builders of the 3D presenter and checks the
 * solids by validity, volume, extents, and the number and colour of their faces. A test sets up
 * the fixture's cross section, and `Build` runs one builder and hands back its body, so the
 * parameterised suites can put the same expectations to all the builders or to the two that a
 * feature concerns. Further tests check the polyline that the host builder leaves in the drawing,
 * and the last one makes the modeller fail at one point after another.
 */
#include "Host.h"
#include "KvDb3dSolid.h"
#include "KvDbBlockTable.h"
#include "KvDbHostApplicationServices.h"
#include "KvDbLine.h"
#include "OpenedObject.h"
#include "ZELT3DPresenter.h"
#include "ZELTPDLAnalyser.h"
#include "ZeLTBody.h"
#include "ZeLTPath.h"
#include "support/BodyExtents.h"
#include "support/GeometryMatchers.h"
#include "support/ModellerFailures.h"
#include "support/PdlScripts.h"
#include "support/SectionShapes.h"
#include "support/Solids.h"

#include <algorithm>
#include <map>
#include <set>

using namespace Shapes;
using Polykern::Body;
using testing::ElementsAre;
using testing::Pair;

namespace {

using Points = KvArray<KvGePoint3d>;

constexpr KvGeVector3d kUp(0, 0, 1);
// Two flanges of 150 by 10.7, a web 7.1 thick between them at a total height of 300, and four
// fillets of radius 15 that each add (1 - pi/4) * 15 * 15: 3210 + 1978.06 + 193.14, about 5381.
constexpr double kRolledArea = 2 * 150 * 10.7 + (300 - 2 * 10.7) * 7.1 + (4 - kPi) * 15 * 15;
constexpr unsigned int kOuterMark = 0x10;
constexpr unsigned int kInnerMark = 0x20;

const Points kStraight = {{0, 0, 0}, {1000, 0, 0}};
const Points kCorner = {{0, 0, 0}, {2000, 0, 0}, {2000, 1000, 0}};
const Points kRing = {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}, {0, 0, 0}};

ZeLTPath PathThrough(const Points& points)
{
    ZeLTPath path;
    for (const KvGePoint3d& point : points)
        path.appendVertex(point);
    return path;
}

std::map<Polykern::Color, int> FaceCountsByColor(const Body& body)
{
    std::map<Polykern::Color, int> counts;
    for (const Polykern::Face* face = body.faceList(); face; face = face->next())
        ++counts[face->color()];
    return counts;
}

void ExpectSolid(const Body& body, double volume, double relativeError = 1e-9)
{
    EXPECT_TRUE(body.isValid());
    EXPECT_NEAR(body.volume(), volume, volume * relativeError);
}

enum class Builder
{
    PathBody,
    MitredBody,
    HostSolid,
};

std::string NameOf(const testing::TestParamInfo<Builder>& info)
{
    // Indexed by the enumerator's value, so the names must stay in the order of `Builder`.
    constexpr const char* kNames[] = {"PathBody", "MitredBody", "HostSolid"};
    return kNames[static_cast<int>(info.param)];
}

class Presenter3d : public testing::Test
{
protected:
    Presenter3d() { Attach({Outer(Square(-50, 50))}); }

    // By now the locals of the test are gone, so an object still open in the drawing was left so
    // by a builder or a helper.
    void TearDown() override { EXPECT_EQ(m_host.Drawing().numOpenObjects(), 0); }

    void Attach(const std::vector<ZELTContour>& contours)
    {
        m_crossSection = CrossSectionOf({SectionOf(contours)});
        // The presenter works on this very object: a test may change the cross section later, and
        // the next build takes the change up.
        m_presenter.attachSection(&m_crossSection);
    }

    void AttachScript(const wchar_t* script)
    {
        ZELTPDLAnalyser analyser;
        analyser.attachSection(&m_crossSection);
        ASSERT_EQ(analyser.setDefinition(script), 0);
    }

    /// Empty exactly when the builder answers false. The mitred builder takes only the path's points.
    Body Build(Builder builder, const ZeLTPath& path, const KvGeVector3d& up = kUp)
    {
        Points points;
        for (int index = 0; index < path.numVerts(); ++index)
            points.append(path[index].point);

        // The body starts out holding a box, so a builder that fills it must empty it on failure
        // and replace its content on success, or the checks show the leftover.
        ZeLTBody faceted;
        *faceted.GetBody() = Solids::Box({-9, -9, -9}, {-8, -8, -8});
        KvDb3dSolid solid;
        const bool isBuilt = builder == Builder::PathBody     ? m_presenter.createBody(faceted, path, up)
                             : builder == Builder::MitredBody ? m_presenter.extrudeBody(faceted, points, up)
                                                              : m_presenter.createACISBody(solid, path, up);
        const Body& body = builder == Builder::HostSolid ? solid.body() : *faceted.GetBody();
        EXPECT_EQ(isBuilt, !body.isEmpty());
        return body;
    }

    Host m_host;
    ZELTCrossSection m_crossSection;
    ZELT3DPresenter m_presenter;
};

class EveryBuilder : public Presenter3d, public testing::WithParamInterface<Builder>
{
protected:
    Body Along(const ZeLTPath& path, const KvGeVector3d& up = kUp) { return Build(GetParam(), path, up); }
    Body Along(const Points& points, const KvGeVector3d& up = kUp) { return Along(PathThrough(points), up); }
};

class Faceted : public EveryBuilder
{};
// Only these two builders are given the path itself, with its arcs; the mitred one gets bare
// points.
class Curved : public EveryBuilder
{};

INSTANTIATE_TEST_SUITE_P(Presenter3d, EveryBuilder,
                         testing::Values(Builder::PathBody, Builder::MitredBody, Builder::HostSolid), NameOf);
INSTANTIATE_TEST_SUITE_P(Presenter3d, Faceted, testing::Values(Builder::PathBody, Builder::MitredBody),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(Presenter3d, Curved, testing::Values(Builder::PathBody, Builder::HostSolid), NameOf);

TEST_F(Presenter3d, RefusesFewerThanFourSlices)
{
    EXPECT_FALSE(m_presenter.setSlices(3));
    EXPECT_FALSE(m_presenter.setPathSlices(3));
    EXPECT_EQ(m_presenter.getSlices(), 32);
    EXPECT_EQ(m_presenter.getPathSlices(), 32);
    EXPECT_TRUE(m_presenter.setSlices(4));
    EXPECT_TRUE(m_presenter.setPathSlices(5));
    EXPECT_EQ(m_presenter.getSlices(), 4);
    EXPECT_EQ(m_presenter.getPathSlices(), 5);
}

TEST_F(Presenter3d, CopiesItsMarksButDoesNotCompareThem)
{
    m_presenter.setOuterMark(kOuterMark);
    m_presenter.setSlices(8);
    ZELT3DPresenter copy = m_presenter;
    m_presenter.setOuterMark(0);
    // The marks differ here, 0x10 in the copy and 0 in the original, and the presenters still
    // compare equal. The copy's four marked side faces below prove that it took the mark along.
    EXPECT_TRUE(copy == m_presenter);

    ZeLTBody body;
    copy.extrudeBody(body, kStraight, kUp);
    EXPECT_THAT(FaceCountsByColor(body), ElementsAre(Pair(0, 2), Pair(kOuterMark, 4)));

    copy.setSlices(9);
    EXPECT_TRUE(copy != m_presenter);
    copy = m_presenter;
    copy.setPathSlices(9);
    EXPECT_TRUE(copy != m_presenter);
    copy = m_presenter;
    copy.attachSection(nullptr);
    EXPECT_TRUE(copy != m_presenter);
}

TEST_P(EveryBuilder, RefusesPathsWithoutLengthAndMissingCrossSections)
{
    for (const Points& points : {Points(), Points{{1, 2, 3}}, Points{{1, 2, 3}, {1, 2, 3}}})
        EXPECT_TRUE(Along(points).isEmpty()) << points.length();

    m_presenter.attachSection(nullptr);
    EXPECT_TRUE(Along(kStraight).isEmpty());
    m_presenter = ZELT3DPresenter();
    EXPECT_TRUE(Along(kStraight).isEmpty());
}

TEST_P(EveryBuilder, MitresASquareRoundCorners)
{
    // The square is centred on the path, so what a mitre cuts away inside the corner it adds
    // outside, and the volume is the section's area times the path's length. For the three planes
    // that is 1000 + 500 + 1000 + 1000 = 3500. Repeated points and points on a straight run must
    // change nothing.
    const struct
    {
        const char* name;
        Points points;
        double length;
    } cases[] = {
        {"corner", kCorner, 3000},
        {"ring", kRing, 4000},
        {"ring from the middle of a side",
         {{500, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}, {0, 0, 0}, {500, 0, 0}},
         4000},
        {"triangle", {{0, 0, 0}, {4000, 0, 0}, {0, 0, 3000}, {0, 0, 0}}, 12000},
        {"needless points",
         {{0, 0, 0}, {500, 0, 0}, {900, 0, 0}, {900, 0, 0}, {900, 600, 0}, {900, 600, 0}},
         1500},
        {"three planes",
         {{0, 0, 0}, {1000, 0, 0}, {1000, 300, 400}, {1000, 300, 1400}, {1600, 1100, 1400}},
         3500},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const Body body = Along(row.points);
        ExpectSolid(body, 100 * 100 * row.length);
        EXPECT_EQ(body.lumps().size(), 1U);
    }
}

TEST_P(EveryBuilder, SetsTheSectionsXAxisUpAndPlacesItInRadians)
{
    const auto expectBox = [](const Body& body, const KvGePoint3d& low, const KvGePoint3d& high) {
        EXPECT_THAT(ExtentsOf(body).minPoint(), IsAt(low));
        EXPECT_THAT(ExtentsOf(body).maxPoint(), IsAt(high));
    };
    Attach({Outer(Rectangle(0, 0, 200, 100))});
    // With the path along x, the section's x axis points up to z and its y axis to -y, so the 200
    // by 100 rectangle fills y from -100 to 0 and z from 0 to 200. The part of the up vector that
    // runs along the path has no effect.
    expectBox(Along(kStraight, {5, 0, 1}), {0, -100, 0}, {1000, 0, 200});
    expectBox(Along(kStraight, {1, 0, 0}), {0, 0, 0}, {1000, 200, 100});
    expectBox(Along({{0, 0, 0}, {1000, 0, 0}, {1000, 0, 1000}}), {0, -100, 0}, {1000, 0, 1000});

    // The section is turned first and moved afterwards: a quarter turn puts x in -100 to 0 and y
    // in 0 to 200, and the offset makes that -90 to 10 and 20 to 220.
    m_crossSection.setAlpha(kPi / 2);
    m_crossSection.setOffset({10, 20});
    expectBox(Along(kStraight), {0, -220, -90}, {1000, -20, 10});

    const ZELTSectionPoint offset(KvGePoint2d(1, 2));
    const double angle = kPi;
    // The presenter's own placement takes the place of the cross section's and is not added to it:
    // half a turn and (1, 2) give x from -199 to 1 and y from -98 to 2.
    m_presenter.setOffset(&offset, &angle);
    expectBox(Along(kStraight), {0, -2, -199}, {1000, 98, 1});
}

TEST_P(EveryBuilder, FillsTheMitreOfAnOffCentreSection)
{
    // The path turns away from the section's farthest corner, which is neither its minimum nor its maximum.
    Attach({Outer(Rectangle(-100, 0, 0, 100))});
    // The centroid lies this far outside the bend, and a right-angled mitre lengthens each of the
    // two legs by the same amount along the line of centroids, hence twice the distance.
    const double centroidDistance = std::hypot(50, 50);
    ExpectSolid(Along({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 1000}}),
                100 * 100 * (1000 + std::hypot(1000, 1000) + 2 * centroidDistance));
}

TEST_P(EveryBuilder, UnitesTheSectionsOfTheFirstCrossSectionAndCutsTheirHoles)
{
    m_crossSection = CrossSectionOf(
        {SectionOf({Outer(Square(0, 100)), Hole(Square(10, 30))}), SectionOf({Outer(Square(50, 150))})});
    ZELTCrossSection ignored = CrossSectionOf({SectionOf({Outer(Square(500, 600))})});
    m_presenter.attachSection({&m_crossSection, &ignored});
    // The squares overlap in 50 by 50, which counts once, and the hole lies clear of the second
    // square: 20000 - 2500 - 400 = 17100.
    ExpectSolid(Along(kStraight), (2 * 100 * 100 - 50 * 50 - 20 * 20) * 1000.0);
}

TEST_P(EveryBuilder, KeepsArcsOnTheirSideWhicheverWayTheContourRuns)
{
    // The bulge of 1 adds a half circle of radius 50 outside the square, and reversing the contour
    // for the second pass must not flip it inwards. Half of a 64-sided circle stands for it, since
    // the arc alone gets the default 32 slices.
    ZELTContour contour = Outer(Closed({{0, 0}, {100, 0, 1.0}, {100, 100}, {0, 100}}));
    for (int pass = 0; pass < 2; ++pass, contour.reverse()) {
        Attach({contour});
        ExpectSolid(Along(kStraight), (100 * 100 + Solids::FacetedArea(50, 64) / 2) * 1000);
    }
}

TEST_P(EveryBuilder, TakesScriptedSectionsRoundCorners)
{
    for (const wchar_t* script : {PdlScripts::kRolledI, PdlScripts::kHollowRectangle, PdlScripts::kTube}) {
        AttachScript(script);
        const Body body = Along({{0, 0, 0}, {2000, 0, 0}, {2600, 800, 0}, {2600, 1400, 800}});
        ExpectSolid(body, m_crossSection.getArea() * 4000, 0.007);
        EXPECT_EQ(body.lumps().size(), 1U);
    }
}

TEST_P(Faceted, MarksTheSideFacesOnly)
{
    Attach({Outer(Rectangle(-100, -50, 100, 50)), Hole(Rectangle(-50, -25, 50, 25))});
    m_presenter.setOuterMark(kOuterMark);
    EXPECT_THAT(FaceCountsByColor(Along(kStraight)), ElementsAre(Pair(0, 6), Pair(kOuterMark, 4)));

    m_presenter.setInnerMark(kInnerMark);
    const Body body = Along(kStraight);
    ExpectSolid(body, 1.5e7);
    EXPECT_THAT(FaceCountsByColor(body), ElementsAre(Pair(0, 2), Pair(kOuterMark, 4), Pair(kInnerMark, 4)));
    // A corner must not leave a face of the mitre behind, which would count as unmarked.
    EXPECT_EQ(FaceCountsByColor(Along(kCorner))[0], 2);

    // Marks are combined with the default colour by a bitwise or. That colour is a global, so it
    // is set back for the tests that follow.
    Polykern::gDefaultColor = 1;
    EXPECT_THAT(FaceCountsByColor(Along(kStraight)),
                ElementsAre(Pair(1, 2), Pair(kOuterMark | 1, 4), Pair(kInnerMark | 1, 4)));
    Polykern::gDefaultColor = 0;
}

TEST_P(Faceted, GivesTheSlicesToEachCircleArcAndHalfOfANearlyClosedArc)
{
    constexpr int kSlices = 8;
    constexpr int kEnds = 2;
    m_presenter.setSlices(kSlices);

    Attach({Outer(Circle(50, 20, 30))});
    const Body rod = Along(kStraight);
    ExpectSolid(rod, Solids::FacetedArea(50, kSlices) * 1000);
    EXPECT_TRUE(rod.contains({500, -70, 20}));

    Attach({Outer(Closed({{0, 0, 10.0}, {10, 0}}))});
    EXPECT_EQ(Along(kStraight).faceCount(), kSlices + 1 + kEnds);

    for (const double bulge : {20.0, -20.0}) {
        Attach({Outer(Closed({{0, 0, bulge}, {10, 0}}))});
        // The radius is chord * (b + 1/b) / 4, here 50.125, and the sweep is about 349 degrees.
        // Such an arc is cut into two halves with the full number of slices each, so the area is
        // that of 16 facets. The sine of the sweep is negative, so subtracting it adds the
        // triangle between the centre and the chord.
        const double radius = 10 * (20 + 1 / 20.0) / 4;
        const double sweep = 4 * std::atan(20.0);
        const double area =
            radius * radius / 2 * (2 * kSlices * std::sin(sweep / (2 * kSlices)) - std::sin(sweep));
        ExpectSolid(Along(kStraight), area * 1000);
    }
}

TEST_P(Faceted, CarriesTheFacetsOfACircleRoundCornersWithoutLedges)
{
    Attach({Outer(Circle(50, 0, 0))});
    m_presenter.setSlices(8);
    m_presenter.setOuterMark(kOuterMark);
    const Body rod = Along({{0, 0, 0}, {2000, 0, 0}, {2600, 800, 300}, {3000, 1900, -500}});
    EXPECT_THAT(FaceCountsByColor(rod), ElementsAre(Pair(0, 2), Pair(kOuterMark, 3 * 8)));
}

TEST_P(Faceted, LeavesOutContoursThatMakeNoFace)
{
    // The first bad contour crosses itself and the second has just two vertices and is not closed;
    // the 100 by 100 square alone remains.
    const Outline bowTie = Closed({{200, 0}, {300, 100}, {300, 0}, {200, 50}});
    Attach({Outer(Square(0, 100)), Outer(bowTie), Outer({{400, 0, 1.0}, {500, 0}})});
    ExpectSolid(Along(kStraight), 1e7);
}

TEST_P(Faceted, ClosesAnOpenContourStraight)
{
    // The bulge sits on the last vertex, and with no vertex after it the closing side must be
    // straight.
    Attach({Outer({{0, 0}, {100, 0}, {100, 100}, {0, 100, 1.0}})});
    ExpectSolid(Along(kStraight), 1e7);
}

TEST_F(Presenter3d, TurnsTheSectionOverWhereAMitredPathRunsBack)
{
    Attach({Outer(Rectangle(10, -50, 110, 50))});
    const Body body = Build(Builder::MitredBody, PathThrough({{0, 0, 0}, {1000, 0, 0}, {500, 0, 0}}));
    ExpectSolid(body, 1.5e7);
    // On the way back the section's x axis points down, so the section covers z from -110 to -10
    // there.
    EXPECT_TRUE(body.contains({750, 0, -60}));
}

// The sections stand in radial planes, so a slice of the bend is the difference of two triangles
// with sides of 550 and 450. Its share of the length is therefore 500 * sin(pi / 32), a little
// less than the chord of the path.
TEST_F(Presenter3d, TakesAPathAsPointsWithBulgesOrAsAPolyline)
{
    // A half circle of radius 500 in 32 chords, and a line of 700.
    const double volume = 100 * 100 * (32 * 500 * std::sin(kPi / 32) + 700);
    ZeLTBody body;
    ASSERT_TRUE(
        m_presenter.createBody(body, {{0, 0, 0}, {0, 0, 1000}, {-700, 0, 1000}}, kUp, {1.0}, {0, -1, 0}));
    ExpectSolid(body, volume);
    EXPECT_NEAR(::ExtentsOf(body).maxPoint().x, 550, 1e-6);

    // The bulge of 0.5 on the last vertex has no segment to bend, so the volume stays the same.
    const KvDbPolyline polyline = Outlines::Polyline({{0, 0, 1.0}, {0, 1000}, {-700, 1000, 0.5}});
    ASSERT_TRUE(m_presenter.createBody(body, polyline, kUp));
    ExpectSolid(body, volume);
    KvDb3dSolid solid;
    ASSERT_TRUE(m_presenter.createACISBody(solid, polyline, kUp));
    ExpectSolid(solid.body(), volume);
}

TEST_P(Curved, FollowsArcsOfEitherSenseAndSize)
{
    for (const double bulge : {0.5, 1.0, 2.0, -0.5, -1.0, -2.0}) {
        SCOPED_TRACE(bulge);
        const Body body = Along(ZeLTPath(Outlines::Polyline({{0, 0, bulge}, {2000, 0}})));
        // An arc's length is its radius, chord * (b + 1/b) / 4, times its sweep, 4 * atan(b).
        const double length = 2000 * (bulge + 1 / bulge) * std::atan(bulge);
        ExpectSolid(body, 100 * 100 * length, 0.004);
        // The arc's height is the bulge times half the chord, to the right of the chord when the
        // bulge is positive.
        EXPECT_TRUE(body.contains({1000, -1000 * bulge, 0}));
    }
}

TEST_P(Curved, ClosesARingOfTwoArcs)
{
    const Body ring = Along(ZeLTPath(Outlines::Polyline({{-1000, 0, 1.0}, {1000, 0, 1.0}}, true)));
    // The square reaches 50 to either side of the radius of 1000, and two arcs of 32 slices make
    // 64.
    ExpectSolid(ring, (Solids::FacetedArea(1050, 64) - Solids::FacetedArea(950, 64)) * 100);
    // Zero is the value of a ring with one hole, so the ends have met.
    EXPECT_EQ(Solids::EulerCharacteristic(ring), 0);
}

TEST_P(Curved, FollowsArcsInTwoPlanes)
{
    ZeLTPath path;
    path.appendVertex({0, 0, 0}, kQuarterBulge, {0, 0, 1});
    path.appendVertex({1000, 1000, 0}, kQuarterBulge, {1, 0, 0});
    path.appendVertex({1000, 2000, 1000});
    path.appendVertex({1000, 2000, 1500});
    m_presenter.setPathSlices(8);
    const Body body = Along(path);
    ExpectSolid(body, 100 * 100 * (1000 * kPi + 500), 0.007);
    EXPECT_NEAR(::ExtentsOf(body).maxPoint().z, 1500, 1e-6);
}

TEST_P(Curved, BendsAScriptedSectionAlongAnArc)
{
    AttachScript(PdlScripts::kRolledI);
    const Body body = Along(ZeLTPath(Outlines::Polyline({{0, 0, kQuarterBulge}, {3000, 3000}})));
    ExpectSolid(body, kRolledArea * 3000 * kPi / 2, 0.002);
}

TEST_P(Curved, WindsAScriptedSectionAlongASpiral)
{
    AttachScript(PdlScripts::kRolledI);
    m_presenter.setSlices(8);
    m_presenter.setPathSlices(16);
    const Body body = Along(ZeLTPath::spiral({2000, 0, 0}, {0, 0, 0}, {0, 0, 1500}, kPi));
    ExpectSolid(body, kRolledArea * std::hypot(2000 * kPi, 1500), 0.005);
    EXPECT_EQ(body.lumps().size(), 1U);
}

TEST_P(Curved, KeepsASectionUprightOnSpiralsOfEitherHand)
{
    // A plate 400 wide and 20 high. It may tilt by the twist of one step, which lifts an edge by 9.
    Attach({Outer(Rectangle(-10, -200, 10, 200))});
    for (const double angle : {3 * kPi, -3 * kPi}) {
        const Body body = Along(ZeLTPath::spiral({1000, 0, 0}, {0, 0, 0}, {0, 0, 3000}, angle));
        EXPECT_TRUE(body.isValid());
        EXPECT_NEAR(::ExtentsOf(body).maxPoint().z, 3010, 9);
    }
}

TEST_F(Presenter3d, UnmarksTheEndsOfASpiral)
{
    m_presenter.setOuterMark(kOuterMark);
    const Body body = Build(Builder::PathBody, ZeLTPath::spiral({1000, 0, 0}, {0, 0, 0}, {0, 0, 500}, 2.0));
    EXPECT_EQ(FaceCountsByColor(body)[0], 2);
}

class HostSolid : public Presenter3d
{
protected:
    static constexpr const wchar_t* kRecordName = L"_ZELTPathExtrusion";

    Opened<KvDbBlockTable> OpenTable(KvDb::OpenMode mode)
    {
        KvDbBlockTable* table = nullptr;
        m_host.Drawing().getSymbolTable(table, mode);
        return Opened<KvDbBlockTable>(table);
    }

    Opened<KvDbBlockTableRecord> OpenRecord()
    {
        KvDbBlockTableRecord* record = nullptr;
        // The table is open only for this statement, while the record stays open with the caller.
        // An unknown name leaves the pointer null, and the result then tests false.
        OpenTable(KvDb::kForRead)->getAt(kRecordName, record, KvDb::kForRead);
        return Opened<KvDbBlockTableRecord>(record);
    }

    /// The vertex count of each entity of the record; 0 for one that is no polyline.
    std::vector<unsigned int> RecordedPaths()
    {
        KvDbBlockTableRecordIterator* iterator = nullptr;
        OpenRecord()->newIterator(iterator);
        std::vector<unsigned int> counts;
        for (const std::unique_ptr<KvDbBlockTableRecordIterator> walk(iterator); !walk->done();
             walk->step()) {
            KvDbEntity* entity = nullptr;
            walk->getEntity(entity, KvDb::kForRead);
            const KvDbPolyline* polyline = KvDbPolyline::cast(entity);
            counts.push_back(polyline ? polyline->numVerts() : 0);
            entity->close();
        }
        return counts;
    }

    bool IsBuilt(const ZeLTPath& path) { return !Build(Builder::HostSolid, path).isEmpty(); }
};

TEST_F(HostSolid, KeepsOnlyTheLatestPlanarPathInTheDrawing)
{
    EXPECT_TRUE(IsBuilt(PathThrough(kStraight)));
    EXPECT_FALSE(OpenRecord());

    EXPECT_TRUE(IsBuilt(PathThrough(kRing)));
    EXPECT_TRUE(IsBuilt(PathThrough(kCorner)));
    EXPECT_THAT(RecordedPaths(), ElementsAre(3));
}

TEST_F(HostSolid, AppendsItsPolylineBesideOtherEntities)
{
    auto* record = new KvDbBlockTableRecord;
    record->setName(kRecordName);
    ASSERT_EQ(OpenTable(KvDb::kForWrite)->add(record), Kvad::eOk);
    auto* line = new KvDbLine;
    ASSERT_EQ(record->appendKvDbEntity(line), Kvad::eOk);
    // Both objects are closed before the build, which has to open the record itself.
    line->close();
    record->close();

    EXPECT_TRUE(IsBuilt(PathThrough(kCorner)));
    EXPECT_THAT(RecordedPaths(), ElementsAre(0, 3));
}

TEST_F(HostSolid, FailsWhileTheDrawingRefusesThePath)
{
    const ZeLTPath path = PathThrough(kCorner);
    // Holding the table open for reading is enough to keep the builder out; once it is closed the
    // same path builds.
    for (const KvDb::OpenMode mode : {KvDb::kForRead, KvDb::kForWrite}) {
        const Opened<KvDbBlockTable> busyTable = OpenTable(mode);
        EXPECT_FALSE(IsBuilt(path));
    }
    EXPECT_TRUE(IsBuilt(path));

    const Opened<KvDbBlockTableRecord> busyRecord = OpenRecord();
    EXPECT_FALSE(IsBuilt(path));
    kvdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_FALSE(IsBuilt(path));
}

TEST_F(HostSolid, FailsWhenNothingCanBeExtruded)
{
    ZeLTPath arcWithoutPlane = PathThrough(kStraight);
    // The normal runs along the chord, so no plane holds this arc.
    arcWithoutPlane.appendVertex({2000, 0, 0}, 1.0, {1, 0, 0});
    arcWithoutPlane.appendVertex({3000, 0, 0});
    EXPECT_FALSE(IsBuilt(arcWithoutPlane));
    EXPECT_FALSE(OpenRecord());

    // Unlike the mitred builder, this one refuses a path that runs back on itself.
    EXPECT_FALSE(IsBuilt(PathThrough({{0, 0, 0}, {1000, 0, 0}, {500, 0, 0}})));

    Attach({Outer(Closed({{0, 0}, {100, 0}}))});
    EXPECT_FALSE(IsBuilt(ZeLTPath::spiral({1000, 0, 0}, {0, 0, 0}, {0, 0, 500}, 2.0)));

    m_crossSection.removeAllSections();
    EXPECT_FALSE(IsBuilt(PathThrough(kStraight)));
}

} // namespace

TEST_P(EveryBuilder, ContourThatTheModellerFailsOnIsLeftOutAndOtherFailuresReachTheCaller)
{
    constexpr long long kSolid = 100 * 100 * 1000;
    constexpr long long kHole = 20 * 20 * 1000;
    Attach({Outer(Square(0, 100)), Hole(Square(10, 30))});
    const ZeLTPath path = PathThrough(kStraight);
    // `Build` cannot serve here: it expects a body exactly when the builder answers true, and
    // below true also comes with an empty body.
    const auto build = [&](Body& result) {
        ZeLTBody faceted;
        KvDb3dSolid solid;
        bool isBuilt = false;
        switch (GetParam()) {
        case Builder::PathBody:
            isBuilt = m_presenter.createBody(faceted, path, kUp);
            break;
        case Builder::MitredBody:
            isBuilt = m_presenter.extrudeBody(faceted, kStraight, kUp);
            break;
        case Builder::HostSolid:
            isBuilt = m_presenter.createACISBody(solid, path, kUp);
            break;
        }
        result = GetParam() == Builder::HostSolid ? solid.body() : *faceted.GetBody();
        return isBuilt;
    };

    std::set<std::pair<bool, long long>> outcomes;
    int thrown = 0;
    ForEachFailure([&](long n) {
        const ModellerFailures::Failure failure(n);
        Body body;
        try {
            const bool isBuilt = build(body);
            // When no failure struck, the build must be whole: 10000000 - 400000 = 9600000.
            if (!failure.HasFailed())
                EXPECT_EQ(std::llround(body.volume()), kSolid - kHole);
            else
                outcomes.insert({isBuilt, std::llround(body.volume())});
        } catch (Polykern::ErrorCode) {
            EXPECT_TRUE(failure.HasFailed());
            ++thrown;
        }
        return failure.HasFailed();
    });

    if (GetParam() == Builder::HostSolid) {
        EXPECT_EQ(thrown, 0); // the host reports its failures
        EXPECT_TRUE(outcomes.contains({false, 0}));
        // Either the build fails and leaves nothing, or it succeeds in full; a block without its
        // hole must not be handed out.
        for (const auto& [isBuilt, volume] : outcomes)
            EXPECT_EQ(volume, isBuilt ? kSolid - kHole : 0);
        return;
    }
    // A contour that fails contributes nothing; a hole then leaves the block whole, and the block leaves
    // nothing for the hole to cut.
    EXPECT_TRUE(outcomes.contains({true, kSolid}));
    EXPECT_TRUE(outcomes.contains({true, 0}));
    for (const auto& [isBuilt, volume] : outcomes) {
        EXPECT_TRUE(isBuilt);
        EXPECT_TRUE(volume == kSolid || volume == 0) << volume;
    }
    EXPECT_GT(thrown, 0);
}
