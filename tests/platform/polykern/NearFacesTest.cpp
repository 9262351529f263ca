#include "SolidChecks.h"

#include "PolykernFaults.h"
#include "detail/EdgeLoop.h"
#include "detail/FarParts.h"
#include "detail/NearFaces.h"
#include "detail/SameBits.h"
#include "detail/Topology.h"
#include "support/Slabs.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Solids {
namespace {

using faults::Fallback;

constexpr double kSide = 100.0;
constexpr int kTeeth = 16;
constexpr double kCombLength = kTeeth * kSide;
constexpr double kCombVolume = kCombLength * kSide * kSide + kTeeth * 50.0 * kSide * 50.0;
/// Of a comb: the bar's six and four for each tooth, and the corners of its side twice.
constexpr int kCombFaces = 6 + 4 * kTeeth;
constexpr int kCombVertices = 2 * (4 + 4 * kTeeth);

/// A box about the tooth `tooth` places along a comb, wider than the tooth but not the comb's pitch.
Body AroundTooth(int tooth)
{
    return Box({tooth * kSide + 10, -10, kSide}, {tooth * kSide + 90, kSide + 10, 200});
}

/// A comb with an arm 500 long along y from its far end.
Body CombWithArm()
{
    Body comb = Comb();
    comb += Box({kCombLength - kSide, kSide, 0}, {kCombLength, 600, kSide});
    return comb;
}

/// A line 1,000 long aslant to every axis, climbing as it goes.
const Vector3d kSlantedLine(600.0, 480.0, 640.0);
constexpr double kSlantedLength = 1000.0;

/// A block along `line`, `length` long from `start` along it, on a rectangle `width` by `height` whose low
/// corner lies `across` and `up` from the line in the plane square to it.
Body BlockAlong(const Vector3d& line, double across, double up, double width, double height, double start,
                double length)
{
    const Vector3d along = line.normalize();
    const Vector3d upward = (Vector3d(0, 0, 1) - along * along.z).normalize();
    const Vector3d side = upward.cross(along);
    const auto at = [&](double x, double y) { return Point3d() + side * x + upward * y + along * start; };
    const Point3d corners[] = {at(across, up), at(across + width, up), at(across + width, up + height),
                               at(across, up + height)};
    return Body::extrusion(corners, nullptr, 4, along, along * length);
}

/// A block along `kSlantedLine`, as `BlockAlong` places it.
Body SlantedBlock(double across, double up, double width, double height, double start, double length)
{
    return BlockAlong(kSlantedLine, across, up, width, height, start, length);
}

/// A prism along the whole of `kSlantedLine`, as `SlantedBlock` places it.
Body SlantedPrism(double across, double up, double width, double height)
{
    return SlantedBlock(across, up, width, height, 0.0, kSlantedLength);
}

/// A copy of `body` whose index has no turned frame, as that of a body along the world's axes.
Body WithIndexInTheWorldsFrame(const Body& body)
{
    return WithNearFacesIndexChanged(body, [](NearFacesIndex& index) { index.framed.reset(); });
}

/// How many prisms `SlantedRowOfPrisms` unites.
constexpr int kSlantedPrisms = 40;

/// Prisms 60 square along the slanted line, on a grid of 100 with eight to a row, united one by one.
Body SlantedRowOfPrisms()
{
    constexpr int kPerRow = 8;
    Body row;
    for (int prism = 0; prism < kSlantedPrisms; ++prism)
        row += SlantedPrism(100.0 * (prism % kPerRow), 100.0 * (prism / kPerRow), 60.0, 60.0);
    return row;
}

/// The points of the body's vertices, in order, and then those of each face's loop.
std::vector<LoopCorner> CornersInOrder(const Body& body)
{
    std::vector<LoopCorner> corners;
    for (const Vertex* vertex = body.vertexList(); vertex; vertex = vertex->next())
        corners.push_back({vertex->point().x, vertex->point().y, vertex->point().z, -1.0});
    for (const Face* face = body.faceList(); face; face = face->next()) {
        const std::vector<LoopCorner> loop = LoopOf(*face);
        corners.insert(corners.end(), loop.begin(), loop.end());
    }
    return corners;
}

/// Combines `body` with `tool` by `operation` three ways: as it stands, with no ray telling at first in the
/// index's turned frame, and with the index in the world's frame. Expects the first to hold `volume`, all
/// three to come out corner for corner alike, and the second to take the fallback armed for it. Returns
/// the body made as it stands.
Body ExpectAsTheWorldsFrameMakes(const Body& body, char operation, const Body& tool, double volume)
{
    Body turned = body;
    Body untold = body;
    Body world = WithIndexInTheWorldsFrame(body);
    for (Body* made : {&turned, &untold, &world}) {
        faults::armFallback(made == &untold ? Fallback::farWinding : Fallback::none);
        Combine(*made, operation, tool);
        EXPECT_EQ(faults::gArmedFallback, Fallback::none) << (made == &untold ? "untold" : "told");
    }
    faults::armFallback(Fallback::none);
    EXPECT_NEAR(turned.volume(), volume, 1e-6 * volume);
    EXPECT_EQ(CornersInOrder(turned), CornersInOrder(world));
    EXPECT_EQ(CornersInOrder(untold), CornersInOrder(world));
    return turned;
}

bool IsSameBox(const OrientedBox& one, const OrientedBox& other)
{
    return isSameBits(one.low, other.low) && isSameBits(one.high, other.high);
}

/// Every face filed under the box round its points where it lies, as an index made afresh files it.
void ExpectFiledWhereTheFacesLie(const Body& body)
{
    const NearFacesIndex* index = Topology::of(body).caches().nearFacesIndex();
    ASSERT_NE(index, nullptr);
    OrientedBox all;
    for (const Face* face = body.faceList(); face; face = face->next()) {
        const int place = Topology::indexOf(face);
        ASSERT_TRUE(index->boxes.contains(place)) << place;
        EXPECT_TRUE(IsSameBox(index->boxes.boxOf(place), boxOf(*face))) << place;
        all = joined(all, boxOf(*face));
    }
    EXPECT_TRUE(IsSameBox(index->boxes.box(), all));
}

struct Case
{
    std::string name;
    std::function<Body()> body;
    char operation;
    Body tool;
    double volume;
    int faces;    ///< None where only the whole body's way tells.
    int vertices; ///< The same.
};

constexpr int kNone = -1;

std::vector<Case> Cases()
{
    return {
        {"boss on a side", Comb, '+', Box({400, kSide, 30}, {500, 150, 70}), kCombVolume + 100 * 50 * 40,
         kCombFaces + 5, kCombVertices + 8},
        {"step at the first end", Comb, '+', Box({-100, 0, 50}, {20, kSide, 150}),
         kCombVolume + 120 * kSide * kSide - 20 * kSide * 50, kCombFaces + 4, kCombVertices + 8},
        {"notch in a corner at the far end", Comb, '-', Box({1590, 50, 20}, {1700, 150, 60}),
         kCombVolume - 10 * 50 * 40, kCombFaces + 4, kCombVertices + 8},
        {"slot across the bottom", Comb, '-', Box({800, -10, -10}, {850, 110, 20}),
         kCombVolume - 50 * kSide * 20, kCombFaces + 4, kCombVertices + 8},
        // The block's side at x = 1,500 passes through the comb's far side, whose section there tells what is
        // inside.
        {"block on the arm", CombWithArm, '+', Box({1500, 500, kSide}, {kCombLength, 600, 200}),
         kCombVolume + 500 * kSide * kSide + kSide * kSide * kSide, kNone, kNone},
    };
}

TEST(NearFaces, ACombOfTeethUnitedOneByOneHasItsVolumeAndCorners)
{
    const Body comb = Comb();
    EXPECT_TRUE(IsSolid(comb, kCombVolume, kCombFaces));
    EXPECT_EQ(comb.vertexCount(), kCombVertices);
    EXPECT_TRUE(HasNearFacesIndex(comb));
}

TEST(NearFaces, UnionsAndSubtractionsComeOutAsGeometryAndTheWholeBodyWaySayWithoutHoles)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        Body local = c.body();
        ASSERT_TRUE(HasNearFacesIndex(local));
        Combine(local, c.operation, c.tool);
        EXPECT_TRUE(IsSolid(local, c.volume, c.faces == kNone ? local.faceCount() : c.faces));
        if (c.vertices != kNone) {
            EXPECT_EQ(local.vertexCount(), c.vertices);
        }
        EXPECT_EQ(EulerCharacteristic(local), 2);
        EXPECT_TRUE(HasNearFacesIndex(local));

        Body whole = c.body();
        EXPECT_TRUE(TakesFallback(Fallback::nearFaces, [&] { Combine(whole, c.operation, c.tool); }));
        EXPECT_FALSE(HasNearFacesIndex(whole));
        // The faces and vertices may come in another order, which the sum of the volume follows.
        EXPECT_DOUBLE_EQ(whole.volume(), local.volume());
        EXPECT_EQ(whole.faceCount(), local.faceCount());
        EXPECT_EQ(whole.vertexCount(), local.vertexCount());
    }
}

TEST(NearFaces, AToolNearNoFaceIsAddedApartOrInsideTheMaterialAsTheWholeBodyWayDoes)
{
    // Beside the comb, and within its bar 30 clear of every face: a ray through the body tells which.
    const Body beside = Box({0, 300, 0}, {100, 400, 100});
    const Body within = Box({400, 30, 30}, {460, 70, 70});
    const struct
    {
        const char* name;
        char operation;
        const Body& tool;
        double volume;
        int faces;
        int vertices;
        std::size_t lumps;
    } cases[] = {
        {"a block beside it", '+', beside, kCombVolume + 100 * 100 * 100, kCombFaces + 6, kCombVertices + 8,
         2},
        {"a cut beside it", '-', beside, kCombVolume, kCombFaces, kCombVertices, 1},
        {"a block within it", '+', within, kCombVolume, kCombFaces, kCombVertices, 1},
        {"a cavity within it", '-', within, kCombVolume - 60 * 40 * 40, kCombFaces + 6, kCombVertices + 8, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Body local = Comb();
        Combine(local, c.operation, c.tool);
        EXPECT_TRUE(IsSolid(local, c.volume, c.faces));
        EXPECT_EQ(local.vertexCount(), c.vertices);
        EXPECT_EQ(local.lumps().size(), c.lumps);
        EXPECT_TRUE(HasNearFacesIndex(local));

        Body whole = Comb();
        faults::armFallback(Fallback::nearFaces);
        Combine(whole, c.operation, c.tool);
        faults::armFallback(Fallback::none);
        EXPECT_DOUBLE_EQ(whole.volume(), local.volume());
        EXPECT_EQ(whole.faceCount(), local.faceCount());
        EXPECT_EQ(whole.vertexCount(), local.vertexCount());
    }
}

TEST(NearFaces, ACutWhereTheChordsGiveUpComesOutAsGeometrySays)
{
    // The comb's sides run back to back with the far teeth and its bottom, and the stitching keeps those
    // runs as chords. Where the stitching of the rest gives up, every half-edge is stitched; where a chord
    // stands for no stretch of a side's loop, or the frame can't be walked round a vertex or its loops don't
    // hold together, the whole body is worked on, which drops the index. A tooth
    // taken away leaves two straight vertices on each side, which go either way.
    const struct
    {
        std::string name;
        Fallback fallback;
        bool keepsIndex;
    } cases[] = {
        {"the stitching of what the chords leave", Fallback::framedRuns, true},
        {"the stretches the chords stand for", Fallback::chordStretches, false},
        {"a walk round a vertex of the frame", Fallback::stepsRoundVertex, false},
        {"the loops of the frame", Fallback::frameLoops, false},
    };
    for (const auto& c : cases) {
        for (const int tooth : {0, 7}) {
            SCOPED_TRACE(c.name + ", tooth " + std::to_string(tooth));
            Body comb = Comb();
            EXPECT_TRUE(TakesFallback(c.fallback, [&] { comb -= AroundTooth(tooth); }));
            EXPECT_TRUE(IsSolid(comb, kCombVolume - 50.0 * kSide * 50.0, kCombFaces - 4));
            EXPECT_EQ(comb.vertexCount(), kCombVertices - 8);
            EXPECT_EQ(HasNearFacesIndex(comb), c.keepsIndex);
        }
    }
}

TEST(NearFaces, VerticesMovedIntoFreedPlacesFindTheirHalfEdgesByAWalkWhereTheFiledOnesAreUnknown)
{
    for (const int tooth : {0, 7}) {
        SCOPED_TRACE("tooth " + std::to_string(tooth));
        Body comb = Comb();
        EXPECT_TRUE(TakesFallback(Fallback::leavingEdges, [&] { comb -= AroundTooth(tooth); }));
        EXPECT_TRUE(IsSolid(comb, kCombVolume - 50.0 * kSide * 50.0, kCombFaces - 4));
        EXPECT_EQ(comb.vertexCount(), kCombVertices - 8);
        comb += CombTooth(tooth);
        EXPECT_TRUE(IsSolid(comb, kCombVolume, kCombFaces));
    }
}

/// Whether every half-edge starts at a vertex of the body's list and lies on a face of it.
bool StartsAndLiesOnItsOwnParts(const Body& body)
{
    std::set<const Vertex*> vertices;
    for (const Vertex* vertex = body.vertexList(); vertex; vertex = vertex->next())
        vertices.insert(vertex);
    std::set<const Face*> faces;
    for (const Face* face = body.faceList(); face; face = face->next())
        faces.insert(face);
    for (const Face* face : faces) {
        for (const Edge* edge : face->edges()) {
            if (!vertices.contains(edge->vertex()) || !faces.contains(edge->face()))
                return false;
        }
    }
    return true;
}

TEST(NearFaces, TheLastTwoTeethJoinedFreePlacesBothAmongAndAfterThePartsKept)
{
    // Their parts were made last, and the faces and vertices between them go; so do the bar's top between
    // them, made first, whose place a part from the end fills.
    Body comb = Comb();
    comb += Box({(kTeeth - 2) * kSide + 50, 0, kSide}, {(kTeeth - 1) * kSide + 50, kSide, 150});
    EXPECT_TRUE(IsSolid(comb, kCombVolume + 50.0 * kSide * 50.0, kCombFaces - 4));
    EXPECT_EQ(comb.vertexCount(), kCombVertices - 8);
    EXPECT_TRUE(StartsAndLiesOnItsOwnParts(comb));
}

TEST(NearFaces, AWiderCutThatTakesAHoleAwayLeavesTheSidesAsGeometrySays)
{
    // The sides' loops run on past the cut, through the comb's first corner, to which the hole may be
    // bridged; what the wider cut leaves of them is one loop each, with a square notch.
    Body comb = Comb();
    comb -= Box({10, -10, 10}, {20, kSide + 10, 20});
    ASSERT_TRUE(IsSolid(comb, kCombVolume - 10 * kSide * 10, kCombFaces + 4));
    comb -= Box({5, -10, 5}, {25, kSide + 10, 25});
    EXPECT_TRUE(IsSolid(comb, kCombVolume - 20 * kSide * 20, kCombFaces + 4));
    EXPECT_EQ(comb.vertexCount(), kCombVertices + 8);
    EXPECT_EQ(EulerCharacteristic(comb), 0);
}

TEST(NearFaces, ABodyMovedOrEditedBetweenBooleansComesOutRight)
{
    const Case boss = Cases().front();
    const Transf3d placement = Placement(4);

    // A move takes the index along, and a stretch drops it.
    Body moved = Comb();
    moved.transform(placement);
    EXPECT_TRUE(HasNearFacesIndex(moved));
    moved += Placed(boss.tool, placement);
    EXPECT_TRUE(IsSolid(moved, boss.volume, boss.faces));
    EXPECT_EQ(moved.vertexCount(), boss.vertices);
    EXPECT_TRUE(HasNearFacesIndex(moved));

    // Stretched to twice its length, the comb takes the boss where it now lies.
    Body stretched = Comb();
    stretched.transform(Transf3d({0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 0, 1}));
    EXPECT_FALSE(HasNearFacesIndex(stretched));
    stretched += Box({800, kSide, 30}, {1000, 150, 70});
    EXPECT_TRUE(IsSolid(stretched, 2 * kCombVolume + 200 * 50 * 40, boss.faces));
    EXPECT_TRUE(HasNearFacesIndex(stretched));

    // A copy takes the index along, and what it then takes leaves the original alone.
    const Body comb = Comb();
    Body copy = comb;
    EXPECT_TRUE(HasNearFacesIndex(copy));
    copy += boss.tool;
    EXPECT_TRUE(IsSolid(copy, boss.volume, boss.faces));
    EXPECT_TRUE(IsSolid(comb, kCombVolume, kCombFaces));
    EXPECT_EQ(comb.vertexCount(), kCombVertices);
}

TEST(NearFaces, ABooleanThatPutsFarHolesBackKeepsItsRecordInPlaceOfTheIndex)
{
    // Square holes 20 by 40 through the bar, from side to side, between the teeth. The first is cut on the
    // near faces, which keep the index; by the second, the first lies far from the tool, and the boolean
    // that sets it aside and puts it back keeps the far groups, for which the index no longer holds: the
    // sides now hold the holes that it put back. The next cut continues the far groups without a walk.
    const auto throughHole = [](int between) {
        const double x = kSide * between;
        return Box({x - 10, -10, 30}, {x + 10, kSide + 10, 70});
    };
    constexpr double kHoleVolume = 20.0 * kSide * 40.0;
    const auto hasFarGroups = [](const Body& body) {
        return Topology::of(body).caches().farGroupsRecord() != nullptr;
    };
    Body comb = Comb();
    comb -= throughHole(2);
    ASSERT_TRUE(IsSolid(comb, kCombVolume - kHoleVolume, kCombFaces + 4));
    ASSERT_TRUE(HasNearFacesIndex(comb));
    EXPECT_FALSE(hasFarGroups(comb));

    comb -= throughHole(12);
    EXPECT_TRUE(IsSolid(comb, kCombVolume - 2 * kHoleVolume, kCombFaces + 8));
    EXPECT_TRUE(hasFarGroups(comb));
    EXPECT_FALSE(HasNearFacesIndex(comb));
    EXPECT_TRUE(farGroupsOf(comb)->isContinued);

    comb -= throughHole(7);
    EXPECT_TRUE(IsSolid(comb, kCombVolume - 3 * kHoleVolume, kCombFaces + 12));
    EXPECT_EQ(comb.vertexCount(), kCombVertices + 3 * 8);
    EXPECT_TRUE(hasFarGroups(comb));
    EXPECT_FALSE(HasNearFacesIndex(comb));
}

TEST(NearFaces, ACutAfterAMoveATurnOrAMirrorFindsTheFacesWhereTheyNowLie)
{
    // The notch in the far corner, cut where the comb now lies, is cut on the near faces only where the index
    // finds them there: a boolean that finds no face near its tool leaves the index to the far parts' way.
    const Case notch = Cases()[2];
    const Transf3d shift = Transf3d::translation({3000, -200, 50});
    const Transf3d turn = Placement(4);
    const Transf3d mirror = Mirror({800, 0, 0}, {1, 0.2, 0});
    const struct
    {
        std::string name;
        std::vector<Transf3d> moves;
    } cases[] = {
        {"shift", {shift}},
        {"turn", {turn}},
        {"mirror", {mirror}},
        {"shift, turn and mirror", {shift, turn, mirror}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Body comb = Comb();
        Body tool = notch.tool;
        for (const Transf3d& move : c.moves) {
            comb.transform(move);
            tool.transform(move);
            ExpectFiledWhereTheFacesLie(comb);
        }
        comb -= tool;
        EXPECT_TRUE(IsSolid(comb, notch.volume, notch.faces));
        EXPECT_EQ(comb.vertexCount(), notch.vertices);
        ExpectFiledWhereTheFacesLie(comb);
    }
}

TEST(NearFaces, ACutThatTakesAToothAwayKeepsTheIndexAndTheNextBooleanUsesIt)
{
    // The tool, flush with the bar's top, takes a tooth's four faces and eight corners, and gives back one
    // face of the top for two: the last parts of the stores move into the gaps, unless they are the
    // tooth's own, and the index follows them.
    const Case boss = Cases().front();
    for (const int tooth : {0, 7, kTeeth - 1}) {
        SCOPED_TRACE(tooth);
        Body comb = Comb();
        comb -= AroundTooth(tooth);
        const double volume = kCombVolume - 50.0 * kSide * 50.0;
        EXPECT_TRUE(IsSolid(comb, volume, kCombFaces - 4));
        EXPECT_EQ(comb.vertexCount(), kCombVertices - 8);
        EXPECT_TRUE(HasNearFacesIndex(comb));

        comb += boss.tool;
        EXPECT_TRUE(IsSolid(comb, volume + 100 * 50 * 40, kCombFaces - 4 + 5));
        EXPECT_EQ(comb.vertexCount(), kCombVertices - 8 + 8);
        EXPECT_TRUE(HasNearFacesIndex(comb));
    }
}

TEST(NearFaces, AVertexThatAnEditLeftFarFromTheToolGoesAsOnTheWholeBody)
{
    // Each edit puts one vertex at the far end of the comb's bottom, which a boolean drops wherever it lies:
    // on the edge along the bottom's front it parts two edges in one line, and inside the bottom it is held
    // by a bridge alone.
    const Point3d onEdge(1550, 0, 0);
    const Point3d inside(1550, 50, 0);
    const struct
    {
        std::string name;
        std::function<void(Body&, Edge*)> edit;
    } edits[] = {
        {"edge split", [&](Body& body, Edge* edge) { body.splitEdge(edge, onEdge); }},
        {"vertex on the edge", [&](Body& body, Edge* edge) { body.addVertex(edge->face(), onEdge); }},
        {"vertex inside the bottom", [&](Body& body, Edge* edge) { body.addVertex(edge->face(), inside); }},
    };
    const Case step = Cases()[1];
    for (const auto& e : edits) {
        SCOPED_TRACE(e.name);
        Body comb = Comb();
        const std::vector<Edge*> bottom = FaceAtHeight(comb, 0.0)->edges();
        const auto front = std::find_if(bottom.begin(), bottom.end(), [](const Edge* edge) {
            return edge->point().y == 0.0 && edge->endPoint().y == 0.0;
        });
        ASSERT_NE(front, bottom.end());
        e.edit(comb, *front);
        ASSERT_EQ(comb.vertexCount(), kCombVertices + 1);
        comb += step.tool;
        EXPECT_TRUE(IsSolid(comb, step.volume, step.faces));
        EXPECT_EQ(comb.vertexCount(), step.vertices);
        // With the vertex gone, the next boolean works on the near faces again.
        comb -= Box({1200, -10, -10}, {1250, 10, 10});
        EXPECT_TRUE(HasNearFacesIndex(comb));
    }
}

TEST(NearFaces, EdgesRecolouredSinceTheLastBooleanLetItDropVerticesFarFromTheTool)
{
    // The comb made 100 longer by a block whose edges have another colour: the corners of its old end stay,
    // each between two edges in one line that differ in colour.
    Body comb = Comb();
    Body block = Box({kCombLength, 0, 0}, {kCombLength + 100, kSide, kSide});
    block.setColor(5, true);
    block.setColor(gDefaultColor);
    comb += block;
    EXPECT_TRUE(IsSolid(comb, kCombVolume + 100 * kSide * kSide, kCombFaces));
    EXPECT_EQ(comb.vertexCount(), kCombVertices + 4);

    // Of one colour again, those corners go at the next boolean, however far from it, and the block's stand
    // for them.
    comb.setColor(gDefaultColor, true);
    const Case step = Cases()[1];
    comb += step.tool;
    EXPECT_TRUE(IsSolid(comb, step.volume + 100 * kSide * kSide, step.faces));
    EXPECT_EQ(comb.vertexCount(), step.vertices);
}

TEST(NearFaces, ColouringEdgesWhoseEndsLieOnThreeEdgesKeepsTheIndexOfTheFaces)
{
    // Every corner of a box, and of the comb, lies on three edges or more: no colour of those edges lets a
    // boolean drop a corner. Two notches 50 square along the bottom edge take 4 faces and 8 corners each.
    Body comb = Comb();
    comb -= Box({25, -50, -50}, {75, 50, 50});
    ASSERT_TRUE(HasNearFacesIndex(comb));
    Body tool = Box({125, -50, -50}, {175, 50, 50});
    tool.setColor(5, true);
    comb.setColor(7, true);
    EXPECT_TRUE(HasNearFacesIndex(comb));

    comb -= tool;
    EXPECT_TRUE(HasNearFacesIndex(comb));
    EXPECT_TRUE(IsSolid(comb, kCombVolume - 2 * 50 * 50 * 50, kCombFaces + 2 * 4));
    EXPECT_EQ(comb.vertexCount(), kCombVertices + 2 * 8);
}

TEST(NearFaces, ColouringAnEdgeWhoseEndIsOpenOrCannotBeWalkedRoundDropsTheIndexOfTheFaces)
{
    // The end of an edge of a face standing alone lies on no edge beyond, and a walk round a corner that
    // gives up, as round a vertex of a faulty body, tells nothing: the colours then decide whether a boolean
    // keeps the vertex, and every body's index goes. The comb is then cut on its whole body.
    const Point3d square[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    Body lone;
    lone.addFace(square, nullptr, 4, Vector3d::kZDir);
    Body block = Box({0, 0, 0}, {10, 10, 10});
    const struct
    {
        const char* name;
        Edge* edge;
        Fallback fallback;
    } cases[] = {
        {"an edge of a lone face", lone.faceList()->edgeLoop(), Fallback::none},
        {"an edge of a box, round whose corner the walk gives up", block.faceList()->edgeLoop(),
         Fallback::stepsRoundVertex},
    };
    Color color = 5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Body comb = Comb();
        ASSERT_TRUE(HasNearFacesIndex(comb));
        faults::armFallback(c.fallback);
        c.edge->setColor(++color, true);
        EXPECT_EQ(faults::gArmedFallback, Fallback::none);
        EXPECT_FALSE(HasNearFacesIndex(comb));
        comb -= AroundTooth(3);
        EXPECT_TRUE(IsSolid(comb, kCombVolume - 50.0 * kSide * 50.0, kCombFaces - 4));
    }
}

TEST(NearFaces, ASeriesOfCutsAlongAnEdgeKeepsTheIndexAndTakesTheirVolume)
{
    // Notches 50 square along the comb's bottom edge, each clear of the last: each takes 4 faces and 8
    // corners.
    Body comb = Comb();
    for (int notch = 0; notch < kTeeth; ++notch) {
        const double start = notch * kSide + 25;
        comb -= Box({start, -50, -50}, {start + 50, 50, 50});
        EXPECT_TRUE(HasNearFacesIndex(comb)) << notch;
    }
    EXPECT_TRUE(IsSolid(comb, kCombVolume - kTeeth * 50 * 50 * 50, kCombFaces + 4 * kTeeth));
    EXPECT_EQ(comb.vertexCount(), kCombVertices + 8 * kTeeth);
    EXPECT_EQ(EulerCharacteristic(comb), 2);
}

TEST(NearFaces, PrismsAlongASlantedLineComeOutAsGeometrySaysApartMeetingAndPierced)
{
    constexpr int kPrisms = kSlantedPrisms;
    constexpr double kPrismVolume = 60.0 * 60.0 * kSlantedLength;
    Body body = SlantedRowOfPrisms();
    double volume = kPrisms * kPrismVolume;
    EXPECT_TRUE(IsSolid(body, volume, 6 * kPrisms));
    EXPECT_TRUE(HasNearFacesIndex(body));

    const struct
    {
        const char* name;
        char operation;
        Body tool;
        double volumeChange;
        int faceChange;
        std::ptrdiff_t lumps;
    } steps[] = {
        // The first two prisms and the one between them make one box of six faces.
        {"joining two", '+', SlantedPrism(30.0, 0.0, 100.0, 60.0), 40.0 * 60.0 * kSlantedLength, -6,
         kPrisms - 1},
        // A hole through the third prism of the second row: its ends take a hole each.
        {"piercing one", '-', SlantedPrism(220.0, 120.0, 20.0, 20.0), -20.0 * 20.0 * kSlantedLength, 4,
         kPrisms - 1},
        {"one more apart", '+', SlantedPrism(0.0, 500.0, 60.0, 60.0), kPrismVolume, 6, kPrisms},
        {"one more beside the pierced one", '+', SlantedPrism(100.0, 500.0, 60.0, 60.0), kPrismVolume, 6,
         kPrisms + 1},
    };
    int faces = body.faceCount();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        Combine(body, step.operation, step.tool);
        volume += step.volumeChange;
        faces += step.faceChange;
        EXPECT_TRUE(IsSolid(body, volume, faces));
        EXPECT_EQ(std::ssize(body.lumps()), step.lumps);
    }
}

TEST(NearFaces, ToolsNearNoFaceOfASlantedBodyComeOutAsTheWorldsFrameMakesThem)
{
    // Forty prisms 60 square on a grid of 100 along a slanted line. Where a tool comes near no face, the
    // index looks for the faces whose sections matter in its turned frame, and for the others in the world's.
    // Then the boolean goes the way, and makes its faces and vertices in the order, that the world's frame
    // alone would: in a gap, a hair beside a prism, so that the prism's sections reach into the box round
    // the tool, within the material, and as a void. So it does where no ray tells in the turned frame: the
    // candidates and the sections are then found in the world's frame after all.
    constexpr int kPrisms = kSlantedPrisms;
    Body row = SlantedRowOfPrisms();
    ASSERT_TRUE(HasNearFacesIndex(row));
    ASSERT_TRUE(Topology::of(std::as_const(row)).caches().nearFacesIndex()->framed.has_value());
    const double rowVolume = kPrisms * 60.0 * 60.0 * kSlantedLength;
    const struct
    {
        const char* name;
        char operation;
        Body tool;
        double volumeChange;
    } cases[] = {
        {"in a gap", '+', SlantedBlock(65.0, 10.0, 30.0, 40.0, 100.0, 200.0), 30.0 * 40 * 200},
        {"a hair beside", '+', SlantedBlock(60.005, 10.0, 20.0, 30.0, 100.0, 200.0), 20.0 * 30 * 200},
        {"within", '+', SlantedBlock(110.0, 10.0, 20.0, 20.0, 300.0, 100.0), 0.0},
        {"a void", '-', SlantedBlock(220.0, 120.0, 20.0, 20.0, 300.0, 100.0), -20.0 * 20 * 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectAsTheWorldsFrameMakes(row, c.operation, c.tool, rowVolume + c.volumeChange);
    }
}

TEST(NearFaces, APrismBesideTheRowsOfASlantedBodyComesOutAsTheWholeBodyWayMakesItMovedOrNot)
{
    // Prisms 60 square in rows of seven along a line aslant to every axis, and the next one beside the last
    // row, as the next contour of a section swept along the line would be. It comes near no face, but its
    // box meets those of most faces in the world's frame, which would refuse the boolean on the near faces
    // and leave it to the whole body's way. Worked on alone, it comes out as that way makes it, the body
    // keeping its index. Where the body has moved off the lines the tool was drawn on, the body's own box
    // in the tool's frame leaves some faces of the tool clear of the body, which that way keeps as they
    // stand, first: working on the tool alone would make them in another order, so the whole body's way
    // makes it.
    const Vector3d line(-0.65076283528566148, -0.89352585112923821, 0.41847598233372651);
    constexpr double kLength = 1319.5361041447411;
    constexpr double kPitch = 145.65162441129334;
    constexpr int kPerRow = 7;
    constexpr int kPrisms = 22;
    const auto prism = [&](int place) {
        return BlockAlong(line, kPitch * (place % kPerRow), kPitch * (place / kPerRow), 60.0, 60.0, 0.0,
                          kLength);
    };
    Body rows;
    for (int place = 0; place < kPrisms; ++place)
        rows += prism(place);
    const Body beside = prism(kPrisms);
    // The same prism pierced along its length, so that its ends have holes: the later ways might keep
    // bridges that working on it alone would make afresh, so the whole body's way makes it.
    Body pierced = beside;
    pierced -= BlockAlong(line, kPitch * (kPrisms % kPerRow) + 20.0, kPitch * (kPrisms / kPerRow) + 20.0,
                          20.0, 20.0, -10.0, kLength + 20.0);
    Body shifted = rows;
    shifted.translate(Vector3d(-0.89505683340152675, 0.92702769744569302, -0.61838512766270015));
    Body turned = rows;
    turned.rotate(Line3d(Point3d(), Vector3d(0, 0, 1)), 0.01);
    // A bar into the gap beside the last prism, united on the near faces, which number the vertices they
    // make after the others: the whole body's way numbers them as the faces first meet them.
    Body barred = rows;
    barred += BlockAlong(line, 30.0, 3 * kPitch + 10.0, 60.0, 20.0, 0.0, kLength);
    // Where no ray tells in the turned frame how the body winds about the tool's planes, the candidates are
    // found in the world's frame after all: most faces, which refuse the boolean on the near faces. The try
    // with holes allowed then finds the tool alone, as the rays there tell.
    const struct
    {
        const char* name;
        const Body& body;
        bool isWorkedOnAlone;
        Fallback fallback;
        const Body& tool;
        double toolVolume;
    } cases[] = {
        {"as it stands", rows, true, Fallback::none, beside, 60.0 * 60.0 * kLength},
        {"shifted", shifted, false, Fallback::none, beside, 60.0 * 60.0 * kLength},
        {"turned", turned, false, Fallback::none, beside, 60.0 * 60.0 * kLength},
        {"with a bar", barred, false, Fallback::none, beside, 60.0 * 60.0 * kLength},
        {"where no ray tells at first", rows, true, Fallback::farWinding, beside, 60.0 * 60.0 * kLength},
        {"pierced", rows, false, Fallback::none, pierced, (60.0 * 60.0 - 20.0 * 20.0) * kLength}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Body united = c.body;
        if (c.fallback == Fallback::none)
            united += c.tool;
        else
            EXPECT_TRUE(TakesFallback(c.fallback, [&] { united += c.tool; }));
        Body whole = c.body;
        faults::armFallback(Fallback::nearFaces);
        whole += c.tool;
        faults::armFallback(Fallback::none);
        EXPECT_NEAR(united.volume(), c.body.volume() + c.toolVolume, 1e-6 * united.volume());
        EXPECT_EQ(CornersInOrder(united), CornersInOrder(whole));
        EXPECT_EQ(HasNearFacesIndex(united), c.isWorkedOnAlone);
    }
}

TEST(NearFaces, AToolNearNoFaceButInTheBoxOfAFaceWithHolesIsWorkedOnWithHoles)
{
    // Forty prisms 60 square along a slanted line, the first pierced across its width: its two sides, whose
    // boxes in the world's frame are as large as the body's, have holes. A block in the gap beside it comes
    // near no face, but its box meets those sides' in the world's frame, so the try without holes refuses it,
    // and the boolean is made with them.
    constexpr int kPrisms = kSlantedPrisms;
    Body row = SlantedRowOfPrisms();
    row -= SlantedBlock(-10.0, 20.0, 80.0, 20.0, 500.0, 20.0);
    const double volume = kPrisms * 60.0 * 60.0 * kSlantedLength - 60.0 * 20 * 20;
    ASSERT_TRUE(IsSolid(row, volume, 6 * kPrisms + 4));
    ASSERT_TRUE(HasNearFacesIndex(row));
    row += SlantedBlock(65.0, 10.0, 30.0, 40.0, 100.0, 200.0);
    EXPECT_TRUE(IsSolid(row, volume + 30.0 * 40 * 200, 6 * kPrisms + 4 + 6));
    EXPECT_EQ(static_cast<int>(row.lumps().size()), kPrisms + 1);
}

TEST(NearFaces, ARayPastFacesWithHolesLyingInItsPlaneTellsAsTheWholeSectionsDo)
{
    // Prisms 80 square on a grid of 130 along a slanted line, every other one pierced by a hole 40 square, so
    // that their ends, in the planes where the line starts and ends, have holes. A hole cut through another
    // prism lies in those planes too: the rays that count how the body winds about its ends pass the pierced
    // ends, which have no sections there, and tell. The body comes out as geometry says, and as where the
    // first plane takes every section whole.
    constexpr int kPrisms = 64;
    constexpr int kPerRow = 32;
    constexpr double kPitch = 130.0;
    constexpr double kSide = 80.0;
    constexpr double kHole = 40.0;
    constexpr double kInset = (kSide - kHole) / 2.0;
    const auto placeOf = [&](int prism) {
        return std::pair(kPitch * (prism % kPerRow), kPitch * (prism / kPerRow));
    };
    Body body;
    for (int prism = 0; prism < kPrisms; ++prism) {
        const auto [across, up] = placeOf(prism);
        body += SlantedPrism(across, up, kSide, kSide);
    }
    for (int prism = 0; prism < kPrisms; prism += 2) {
        const auto [across, up] = placeOf(prism);
        body -= SlantedPrism(across + kInset, up + kInset, kHole, kHole);
    }
    const double holeVolume = kHole * kHole * kSlantedLength;
    const double volume = kPrisms * kSide * kSide * kSlantedLength - kPrisms / 2 * holeVolume;
    ASSERT_TRUE(IsSolid(body, volume, 6 * kPrisms + 4 * kPrisms / 2));

    const Body hole = SlantedPrism(kPitch + kInset, kPitch + kInset, kHole, kHole);
    Body told = body;
    told -= hole;
    Body whole = body;
    EXPECT_TRUE(TakesFallback(Fallback::farWinding, [&] { whole -= hole; }));
    EXPECT_TRUE(IsSolid(told, volume - holeVolume, body.faceCount() + 4));
    EXPECT_EQ(CornersInOrder(told), CornersInOrder(whole));
}

TEST(NearFaces, ToolsNearFacesOfASlantedBodyComeOutAsTheWorldsFrameMakesThem)
{
    // Prisms 80 square on a grid of 130 along a slanted line, every other one pierced by a hole 40 square.
    // Where a tool comes near faces, each plane of the tool sections, of the faces that it would take, only
    // those that the index's turned frame finds near the box that its overlay is cut to, or near the ray
    // that counts the rest: the body comes out face for face and point for point as where the index has no
    // turned frame and every such face is sectioned. So it does where a ray does not tell at first, and the
    // operands hold every face after all.
    constexpr int kPrisms = 64;
    constexpr int kPerRow = 32;
    constexpr double kPitch = 130.0;
    constexpr double kSide = 80.0;
    constexpr double kHole = 40.0;
    constexpr double kInset = (kSide - kHole) / 2.0;
    Body body;
    for (int prism = 0; prism < kPrisms; ++prism)
        body += SlantedPrism(kPitch * (prism % kPerRow), kPitch * (prism / kPerRow), kSide, kSide);
    for (int prism = 0; prism < kPrisms; prism += 2)
        body -= SlantedPrism(kPitch * (prism % kPerRow) + kInset, kPitch * (prism / kPerRow) + kInset, kHole,
                             kHole);
    const NearFacesIndex* index = Topology::of(std::as_const(body)).caches().nearFacesIndex();
    ASSERT_NE(index, nullptr);
    ASSERT_TRUE(index->framed.has_value());
    // About the prism in the second row's second place, which has no hole.
    constexpr double kAcross = kPitch;
    constexpr double kUp = kPitch;
    const struct
    {
        const char* name;
        char operation;
        Body tool;
        double volumeChange;
    } cases[] = {
        {"a hole from end to end", '-', SlantedPrism(kAcross + kInset, kUp + kInset, kHole, kHole),
         -kHole * kHole * kSlantedLength},
        {"a notch through an end", '-',
         SlantedBlock(kAcross + 10.0, kUp + 10.0, 20.0, 20.0, kSlantedLength - 10.0, 20.0), -20.0 * 20 * 10},
        {"a cut across", '-', SlantedBlock(kAcross - 10.0, kUp + 30.0, kSide + 20.0, 10.0, 400.0, 30.0),
         -kSide * 10 * 30},
        {"a block flush on a side", '+', SlantedBlock(kAcross + kSide, kUp + 20.0, 20.0, 20.0, 300.0, 100.0),
         20.0 * 20 * 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Body turned =
            ExpectAsTheWorldsFrameMakes(body, c.operation, c.tool, body.volume() + c.volumeChange);
        EXPECT_TRUE(HasNearFacesIndex(turned));
    }
}

TEST(NearFaces, ASlopedSlabFilesTheFacesWithHolesAsItsCutsLeaveThem)
{
    // The index of a sloped slab, notched along its back, files the faces with holes apart: a notch in front
    // leaves every face out, and a hole through the slab files its top and bottom, made from faces without
    // holes, by the bridges that they take.
    constexpr int kNotchesAlongTheBack = 30;
    const Transf3d slope = Transf3d::rotation({{0, 0, 0}, {1, 2, 3}}, 0.4);
    const auto turned = [&](Body body) {
        body.transform(slope);
        return body;
    };
    Body slab = turned(Box({0, 0, 0}, {3000, 1000, 100}));
    for (int notch = 0; notch < kNotchesAlongTheBack; ++notch)
        slab -= turned(Box({100.0 * notch + 20, 900, -50}, {100.0 * notch + 80, 1050, 150}));
    const struct
    {
        const char* name;
        Body tool;
        int facesWithHoles;
    } cases[] = {
        {"a notch in front", turned(Box({100, -50, -50}, {300, 200, 150})), 0},
        {"a hole", turned(Box({600, 400, -50}, {800, 600, 150})), 2},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(step.name);
        slab -= step.tool;
        const NearFacesIndex* index = Topology::of(std::as_const(slab)).caches().nearFacesIndex();
        ASSERT_NE(index, nullptr);
        ASSERT_TRUE(index->framed.has_value());
        int filed = 0;
        for (const Face* face = slab.faceList(); face; face = face->next()) {
            const bool isFiled = index->framed->holed.contains(Topology::indexOf(face));
            EXPECT_EQ(isFiled, hasBridges(*face));
            filed += isFiled ? 1 : 0;
        }
        EXPECT_EQ(filed, step.facesWithHoles);
    }
}

} // namespace
} // namespace Solids
