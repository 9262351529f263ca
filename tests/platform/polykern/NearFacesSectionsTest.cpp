#include "SolidChecks.h"

#include "PolykernFaults.h"
#include "detail/BoxFrame.h"
#include "detail/EdgeLoop.h"
#include "detail/FarWinding.h"
#include "detail/Topology.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Solids {
namespace {

using faults::Fallback;

/// A block 1,600 long and 400 square, with 16 teeth 50 wide and 50 high across its top every 100, each
/// united in turn, and a cavity 1,200 by 200 by 200 in its middle, which no face of it comes near.
constexpr int kTeeth = 16;
constexpr double kBlockVolume = 1600.0 * 400 * 400 + kTeeth * 50.0 * 400 * 50 - 1200.0 * 200 * 200;
/// The ends, the bottom and the two comb-shaped sides, 17 pieces of the top and three faces a tooth, and the
/// cavity's six.
constexpr int kBlockFaces = 5 + (kTeeth + 1) + 3 * kTeeth + 6;
constexpr int kBlockVertices = 2 * (4 + 4 * kTeeth) + 8;

Body HollowBlock()
{
    Body block = Box({0, 0, 0}, {1600, 400, 400});
    for (int tooth = 0; tooth < kTeeth; ++tooth)
        block += Box({tooth * 100.0 + 25, 0, 400}, {tooth * 100.0 + 75, 400, 450});
    block -= Box({200, 100, 100}, {1400, 300, 300});
    return block;
}

/// The tool reaches from the cavity 50 up into its roof. Only the roof comes near it: in the planes of the
/// tool's sides and its top, the sections of the cavity's sides and floor and of the block's outer faces, far
/// from it, tell only how often the block winds about the box round it.
const Body kIntoTheRoof = Box({600, 150, 250}, {700, 250, 350});

TEST(NearFacesSections, AToolThatTheFarFacesWindAboutComesOutAsGeometrySays)
{
    const struct
    {
        std::string name;
        char operation;
        double volume;
    } cases[] = {
        {"boss hanging from the roof", '+', kBlockVolume + 100.0 * 100 * 50},
        {"recess cut up into the roof", '-', kBlockVolume - 100.0 * 100 * 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Body block = HollowBlock();
        ASSERT_TRUE(IsSolid(block, kBlockVolume, kBlockFaces));
        ASSERT_EQ(block.vertexCount(), kBlockVertices);
        Combine(block, c.operation, kIntoTheRoof);
        // Four sides and a bottom or a top, round a hole in the roof.
        EXPECT_TRUE(IsSolid(block, c.volume, kBlockFaces + 5));
        EXPECT_EQ(block.vertexCount(), kBlockVertices + 8);
        EXPECT_EQ(EulerCharacteristic(block), 2 * 2);
        EXPECT_TRUE(HasNearFacesIndex(block));
    }
}

TEST(NearFacesSections, APlaneThatCantTakeOnlyTheSectionsNearTheToolStillComesOutAsGeometrySays)
{
    const struct
    {
        std::string name;
        Fallback fallback;
        bool keepsIndex;
    } cases[] = {
        // The plane takes the sections of all that it passes through.
        {"no ray tells how the far sections wind", Fallback::farWinding, true},
        // The boolean works on the whole body.
        {"a section does not cross the box's border cleanly", Fallback::cutSections, false},
        {"a section's cut lies beside another cut of the border", Fallback::cutBesideAnother, false},
        {"no sections were picked for a plane", Fallback::pickedSections, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Body block = HollowBlock();
        EXPECT_TRUE(TakesFallback(c.fallback, [&] { block += kIntoTheRoof; }));
        EXPECT_TRUE(IsSolid(block, kBlockVolume + 100.0 * 100 * 50, kBlockFaces + 5));
        EXPECT_EQ(block.vertexCount(), kBlockVertices + 8);
        EXPECT_EQ(HasNearFacesIndex(block), c.keepsIndex);
    }
}

/// A tray 1,000 square and 300 deep with walls and a floor 100 thick, a slot 100 wide cut 100 deep into its
/// front wall, and 16 teeth 25 wide, 50 deep and 50 high along the foot of its back, each united in turn.
constexpr double kTrayVolume =
    1000.0 * 1000 * 300 - 800.0 * 800 * 200 - 100.0 * 100 * 100 + kTeeth * 25.0 * 50 * 50;
/// The box's six, the hollow's five and the slot's three, and four a tooth.
constexpr int kTrayFaces = 6 + 5 + 3 + 4 * kTeeth;

Body SlottedTray()
{
    Body tray = Box({0, 0, 0}, {1000, 1000, 300});
    tray -= Box({100, 100, 100}, {900, 900, 400});
    tray -= Box({450, -10, 200}, {550, 110, 400});
    for (int tooth = 0; tooth < kTeeth; ++tooth)
        tray += Box({50.0 + 60 * tooth, 1000, 0}, {75.0 + 60 * tooth, 1050, 50});
    return tray;
}

TEST(NearFacesSections, AToolInTheHollowOfATrayComesOutAsGeometrySays)
{
    Body tray = SlottedTray();
    ASSERT_TRUE(IsSolid(tray, kTrayVolume, kTrayFaces));
    ASSERT_TRUE(HasNearFacesIndex(tray));

    // A block in the hollow that reaches 50 into a side wall, below the slot. In the planes of its top and
    // bottom only that wall's inside comes near it; the hollow's other sides and the tray's outside, far from
    // it, tell how often the tray winds about the box round it: where the block lies in the wall, it lies in
    // the tray.
    tray += Box({50, 400, 120}, {300, 600, 180});
    EXPECT_TRUE(HasNearFacesIndex(tray));
    // Five faces, and a hole in the wall that it meets.
    EXPECT_TRUE(IsSolid(tray, kTrayVolume + 200.0 * 200 * 60, kTrayFaces + 5));
    EXPECT_EQ(EulerCharacteristic(tray), 2);
    EXPECT_EQ(tray.lumps().size(), 1U);
}

TEST(NearFacesSections, ARayThatMeetsTheEndOfASectionGivesWayToTheNext)
{
    // A block 200 by 100 and on it one 150 by 100 that stands out 50 on the left, both 100 high: in the
    // plane halfway up, the ray to the left from the middle of the line where they meet runs through the
    // corner of the step and along it, and the ray up crosses the top alone. A point on the left side lies
    // on a section whichever way it looks.
    Body step = Box({0, 0, 0}, {200, 100, 100});
    step += Box({-50, 100, 0}, {100, 200, 100});
    FaceBoxes boxes;
    for (const Face* face = step.faceList(); face; face = face->next())
        boxes.insert(Topology::indexOf(face), boxOf(*face));
    const Plane halfway(Point3d(0, 0, 50), Vector3d(0, 0, 1));
    const auto isLeftOut = [](int /*face*/) { return true; };
    const double reach = 2 * kFlushTolerance;
    const double clearance = 4 * kFlushTolerance;
    const auto windingAbout = [&](const Point3d& from) -> std::optional<int> {
        const std::optional<RayWinding> found =
            farWindingAbout(from, halfway, reach, step, boxes, isLeftOut, clearance);
        return found ? std::optional(found->winding) : std::nullopt;
    };
    EXPECT_EQ(windingAbout({50, 100, 50}), 1);
    EXPECT_EQ(windingAbout({150, 150, 50}), 0);
    EXPECT_EQ(windingAbout({0, 50, 50}), std::nullopt);
}

TEST(NearFacesSections, OnlyTheFacesLeftOutCountOrKeepARayFromTelling)
{
    // The block 200 by 100 alone, 100 high, in the plane halfway up, whichever a ray asks of a face first.
    // The rays go left first, the shortest way out. Its left side, at x = 0, is taken or left out: taken, its
    // section neither counts nor stops a ray that starts on it, and the other sections, which the ray to the
    // left does not cross, wind 0 times about any point on or left of it.
    const Body block = Box({0, 0, 0}, {200, 100, 100});
    FaceBoxes boxes;
    int leftSide = -1;
    for (const Face* face = block.faceList(); face; face = face->next()) {
        boxes.insert(Topology::indexOf(face), boxOf(*face));
        if (face->plane().normal.x < -0.5)
            leftSide = Topology::indexOf(face);
    }
    ASSERT_GE(leftSide, 0);
    const Plane halfway(Point3d(0, 0, 50), Vector3d(0, 0, 1));
    const struct
    {
        Point3d from;
        bool isLeftSideLeftOut;
        std::optional<int> winding;
    } cases[] = {
        {{30, 50, 50}, true, 1},           // inside, as the ray crosses the left side
        {{30, 50, 50}, false, 0},          // the left side alone would have counted
        {{0, 50, 50}, true, std::nullopt}, // on the left side, which every ray tried meets at its start
        {{0, 50, 50}, false, 0},           // only the faces taken meet the ray there
        {{-20, 50, 50}, true, 0},          // outside
    };
    for (const FirstAsked first : {FirstAsked::whetherLeftOut, FirstAsked::section}) {
        for (const auto& c : cases) {
            const auto isLeftOut = [&](int face) { return face != leftSide || c.isLeftSideLeftOut; };
            const std::optional<RayWinding> found = farWindingAbout(
                c.from, halfway, 2 * kFlushTolerance, block, boxes, isLeftOut, 4 * kFlushTolerance, first);
            EXPECT_EQ(found ? std::optional(found->winding) : std::nullopt, c.winding)
                << c.from.x << (c.isLeftSideLeftOut ? " left out" : " taken")
                << (first == FirstAsked::section ? ", section first" : "");
        }
    }
}

TEST(NearFacesSections, ARayMeetsTheFacesOfBarsAslantAsWellThroughTheirBoxesInATurnedFrame)
{
    // Two bars of 10 square, 1,000 long along (0.6, 0.48, 0.64) from the origin and 30 beside it: in the
    // plane z = 320 each is cut halfway along, round (300, 240, 320) and 30 on. The world's boxes of such
    // faces all meet; in the frame of the bars' axes only those of one bar do.
    const Vector3d along = Vector3d(0.6, 0.48, 0.64).normalize();
    const Vector3d side = Vector3d(0, 0, 1).cross(along).normalize();
    const Vector3d up = along.cross(side);
    const BoxFrame frame{{along, side, up}};
    Body bars;
    for (const double offset : {0.0, 30.0}) {
        const Point3d corner = Point3d() + side * (offset - 5) - up * 5;
        const Point3d square[] = {corner, corner + side * 10, corner + side * 10 + up * 10, corner + up * 10};
        bars += Body::extrusion(square, nullptr, 4, along, along * 1000);
    }
    FaceBoxes worldBoxes;
    FaceBoxes turnedBoxes;
    for (const Face* face = bars.faceList(); face; face = face->next()) {
        OrientedBox turned;
        for (const Edge* edge : EdgeLoop(*face))
            turned.add(frame.placeOf(edge->point()));
        worldBoxes.insert(Topology::indexOf(face), boxOf(*face));
        turnedBoxes.insert(Topology::indexOf(face), turned);
    }
    const Plane cut(Point3d(0, 0, 320), Vector3d(0, 0, 1));
    const Point3d middle(300, 240, 320);
    const struct
    {
        const char* name;
        Point3d from;
        int winding;
    } cases[] = {
        {"in the first bar", middle, 1},
        {"in the second bar", middle + side * 30, 1},
        {"between the bars", middle + side * 15, 0},
        {"beyond both", middle + side * 60, 0},
    };
    const auto isLeftOut = [](int /*face*/) { return true; };
    for (const auto& c : cases) {
        for (const std::optional<BoxesAlongRays> boxes :
             {std::optional<BoxesAlongRays>{}, std::optional(BoxesAlongRays{&turnedBoxes, &frame})}) {
            const std::optional<RayWinding> found =
                farWindingAbout(c.from, cut, 2 * kFlushTolerance, bars, worldBoxes, isLeftOut,
                                4 * kFlushTolerance, FirstAsked::section, boxes);
            EXPECT_EQ(found ? std::optional(found->winding) : std::nullopt, c.winding)
                << c.name << (boxes ? ", turned" : ", world");
        }
    }
}

TEST(NearFacesSections, ARayThatMeetsAPointThatMayCountEitherWayGivesWayToTheNext)
{
    // A block 200 by 1,000, 100 high, and beside it on the left a lower one whose top lies above the plane
    // halfway up by more than the flush tolerance but within the plane's reach: a point there may count as
    // in the plane or above it. The ray to the left, the shortest way out, meets that block and can't tell;
    // the ray to the right crosses the right side of the first alone.
    const double top = 50.0 + 1.5 * kFlushTolerance;
    Body blocks = Box({0, 0, 0}, {200, 1000, 100});
    blocks += Box({-100, 450, 0}, {-50, 550, top});
    FaceBoxes boxes;
    for (const Face* face = blocks.faceList(); face; face = face->next())
        boxes.insert(Topology::indexOf(face), boxOf(*face));
    const Plane halfway(Point3d(0, 0, 50), Vector3d(0, 0, 1));
    const auto isLeftOut = [](int /*face*/) { return true; };
    for (const FirstAsked first : {FirstAsked::whetherLeftOut, FirstAsked::section}) {
        const std::optional<RayWinding> found =
            farWindingAbout({30, 500, 50}, halfway, 2 * kFlushTolerance, blocks, boxes, isLeftOut,
                            4 * kFlushTolerance, first);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->winding, 1);
        EXPECT_GT(found->direction.x, 0.5);
    }
}

TEST(NearFacesSections, ARayThatMeetsASectionWhoseEndsLieTooNearAlongItsLineCantTell)
{
    // A U 30 wide with arms 10 wide and 100 long, 100 high, its top cut aslant by a millionth: the plane
    // halfway up passes through the top along a line 1e-6 of a length along the U's width, so the four ends
    // of the top's section, 10 apart, lie within the clearance of each other along it, and their pairing
    // may not be the overlay's. Every ray from the gap between the arms meets the top, and none tells.
    const double slope = 1e-6;
    Body u = Prism({{0, 0, 0},
                    {30, 0, 0},
                    {30, 100, 0},
                    {20, 100, 0},
                    {20, 10, 0},
                    {10, 10, 0},
                    {10, 100, 0},
                    {0, 100, 0}},
                   {0, 0, 100});
    u -= Plane(Point3d(0, 50, 50), Vector3d(0, -slope, 1));
    ASSERT_TRUE(IsSolid(u, (30.0 * 100 - 10 * 90) * 50, 10));
    FaceBoxes boxes;
    for (const Face* face = u.faceList(); face; face = face->next())
        boxes.insert(Topology::indexOf(face), boxOf(*face));
    const Plane halfway(Point3d(0, 0, 50), Vector3d(0, 0, 1));
    const auto isLeftOut = [](int /*face*/) { return true; };
    for (const FirstAsked first : {FirstAsked::whetherLeftOut, FirstAsked::section}) {
        EXPECT_EQ(farWindingAbout({15, 20, 50}, halfway, 2 * kFlushTolerance, u, boxes, isLeftOut,
                                  4 * kFlushTolerance, first),
                  std::nullopt);
    }
}

TEST(NearFacesSections, ARayMeetsTheBoxesItTouchesWhicheverWayItHeads)
{
    // Unit cubes at the origin, beyond it along x and beyond it along y. A ray that ends on a side, or runs
    // along one, touches the box.
    const OrientedBox cubes[] = {{{0, 0, 0}, {1, 1, 1}}, {{2, 0, 0}, {3, 1, 1}}, {{0, 2, 0}, {1, 3, 1}}};
    FaceBoxes boxes;
    for (int face = 0; face < std::ssize(cubes); ++face)
        boxes.insert(face, cubes[face]);
    const struct
    {
        const char* name;
        Point3d from;
        Vector3d step;
        std::vector<int> found;
    } cases[] = {
        {"up x to the first's side", {-1, 0.5, 0.5}, {1, 0, 0}, {0}},
        {"down x to the second's side", {4, 0.5, 0.5}, {-1, 0, 0}, {1}},
        {"down x through the second into the first", {4, 0.5, 0.5}, {-3.5, 0, 0}, {0, 1}},
        {"up z along the first's side", {0.5, 1, -1}, {0, 0, 5}, {0}},
        {"down z just beside it", {0.5, 1.01, 4}, {0, 0, -5}, {}},
        {"aslant through the first only", {-1, -1, 0.5}, {4, 4, 0}, {0}},
        {"aslant down between them", {3, 3, 0.5}, {-1.2, -1.2, 0}, {}},
    };
    for (const auto& c : cases) {
        std::vector<int> found;
        facesAlong(boxes, nullptr, c.from, c.step, 0.0, found);
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, c.found) << c.name;
    }
}

} // namespace
} // namespace Solids
