#include "detail/FaceBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace Polykern {
namespace {

constexpr int kFaceNumbers = 400;
constexpr int kSteps = 3000;
constexpr int kStepsBetweenChecks = 150;
/// A tree made afresh now and then is made so between some checks but not all.
constexpr int kStepsBetweenAfresh = 400;
/// How far beyond its margin a search may still name a face, for rounding: far more than it needs.
constexpr double kRoundingAllowance = 1e-3;

using LiveBoxes = std::map<int, OrientedBox>;

/// The largest a face's box is across, and a probe's: large enough that a probe overlaps several faces.
constexpr double kLargestFace = 300.0;
constexpr double kLargestProbe = 8000.0;

/// A box somewhere in a cube of 10,000, up to `largest` across; one in four is flat along an axis.
OrientedBox RandomBox(std::mt19937& random, double largest = kLargestFace)
{
    std::uniform_real_distribution<double> place(0.0, 10000.0);
    std::uniform_real_distribution<double> size(0.0, largest);
    const Vector3d low{place(random), place(random), place(random)};
    Vector3d extent{size(random), size(random), size(random)};
    if (random() % 4 == 0)
        extent.z = 0.0;
    OrientedBox box;
    box.add(low);
    box.add(low + extent);
    return box;
}

Plane RandomPlane(std::mt19937& random)
{
    std::uniform_real_distribution<double> place(0.0, 10000.0);
    std::normal_distribution<double> direction;
    const Vector3d normal{direction(random), direction(random), direction(random)};
    return Plane(Point3d{place(random), place(random), place(random)}, normal);
}

/// Whether some corner of the box lies within `margin` of the plane or the box straddles it: told from the
/// eight corners alone.
bool ComesWithin(const Plane& plane, const OrientedBox& box, double margin)
{
    double least = std::numeric_limits<double>::infinity();
    double most = -least;
    for (int corner = 0; corner < 8; ++corner) {
        const Point3d point{corner & 1 ? box.high.x : box.low.x, corner & 2 ? box.high.y : box.low.y,
                            corner & 4 ? box.high.z : box.low.z};
        const double distance = plane.signedDistanceTo(point);
        least = std::min(least, distance);
        most = std::max(most, distance);
    }
    return least <= margin && most >= -margin;
}

bool IsSameBox(const OrientedBox& one, const OrientedBox& other)
{
    return one.low.x == other.low.x && one.low.y == other.low.y && one.low.z == other.low.z &&
           one.high.x == other.high.x && one.high.y == other.high.y && one.high.z == other.high.z;
}

std::vector<int> Sorted(std::vector<int> faces)
{
    std::sort(faces.begin(), faces.end());
    return faces;
}

/// Every face that comes within the margin, none twice, and none that lies clearly farther.
void ExpectFacesNear(const FaceBoxes& boxes, const LiveBoxes& live, const Plane& plane, double margin)
{
    std::vector<int> found;
    boxes.facesNear(plane, margin, found);
    found = Sorted(found);
    EXPECT_EQ(std::adjacent_find(found.begin(), found.end()), found.end()) << "a face found twice";
    for (const auto& [face, box] : live) {
        const bool isFound = std::binary_search(found.begin(), found.end(), face);
        if (ComesWithin(plane, box, margin)) {
            EXPECT_TRUE(isFound) << "face " << face << " missed";
        } else if (!ComesWithin(plane, box, margin + kRoundingAllowance)) {
            EXPECT_FALSE(isFound) << "face " << face << " lies farther";
        }
    }
    for (const int face : found)
        EXPECT_TRUE(live.contains(face)) << "face " << face << " is not filed";
}

/// Exactly the faces whose boxes overlap `probe`, as a search by boxes that accepts every box round one it
/// accepts finds them; and whether there are more than a number of them, about as many as there are, told
/// right or not at all by a count that may look below only a few boxes, and always by one that may look
/// below every box.
void ExpectFacesOverlapping(const FaceBoxes& boxes, const LiveBoxes& live, const OrientedBox& probe)
{
    const auto overlaps = [&](const OrientedBox& box, double /*slack*/) {
        return !box.isApartFrom(probe, 0.0);
    };
    std::vector<int> found;
    boxes.facesWhere(overlaps, found);
    std::vector<int> expected;
    for (const auto& [face, box] : live) {
        if (overlaps(box, 0.0))
            expected.push_back(face);
    }
    EXPECT_EQ(Sorted(found), expected);
    // A second test asked of the faces' own boxes alone keeps those that it accepts too.
    const OrientedBox lowerHalf{probe.low, (probe.low + probe.high) / 2.0};
    std::vector<int> kept;
    boxes.facesWhere(
        overlaps,
        [&](const OrientedBox& box, double /*slack*/) {
            const auto isFaceBox = [&](const auto& faceBox) { return IsSameBox(faceBox.second, box); };
            EXPECT_TRUE(std::any_of(live.begin(), live.end(), isFaceBox)) << "asked of a box round several";
            return !box.isApartFrom(lowerHalf, 0.0);
        },
        kept);
    std::vector<int> expectedKept;
    for (const int face : expected) {
        if (!live.at(face).isApartFrom(lowerHalf, 0.0))
            expectedKept.push_back(face);
    }
    EXPECT_EQ(Sorted(kept), expectedKept);
    const int count = static_cast<int>(expected.size());
    const int everyBox = std::ssize(live);
    for (const int most : {-1, 0, count / 2, count - 1, count, count + 1}) {
        EXPECT_EQ(boxes.hasMoreFacesWhere(overlaps, most), count > most) << most << " of " << count;
        EXPECT_EQ(boxes.hasMoreFacesWhere(overlaps, most, everyBox), count > most) << most << " of " << count;
        for (const int looks : {0, 1, 3}) {
            const std::optional<bool> told = boxes.hasMoreFacesWhere(overlaps, most, looks);
            EXPECT_TRUE(!told || *told == (count > most)) << most << " of " << count << " in " << looks;
        }
    }
}

void ExpectFiledAsLive(const FaceBoxes& boxes, const LiveBoxes& live)
{
    OrientedBox all;
    for (int face = 0; face < kFaceNumbers; ++face) {
        EXPECT_EQ(boxes.contains(face), live.contains(face)) << face;
        if (const auto found = live.find(face); found != live.end())
            all = joined(all, found->second);
    }
    if (!live.empty()) {
        EXPECT_TRUE(boxes.box().holds(all));
        EXPECT_TRUE(all.holds(boxes.box()));
    }
}

void ExpectFoundAsFacesComeAndGo(bool isMadeAfresh)
{
    std::mt19937 random(20261230);
    FaceBoxes boxes;
    LiveBoxes live;
    for (int step = 1; step <= kSteps; ++step) {
        const int face = static_cast<int>(random() % kFaceNumbers);
        if (live.contains(face)) {
            boxes.erase(face);
            live.erase(face);
        } else if (random() % 3 != 0) {
            const OrientedBox box = RandomBox(random);
            boxes.insert(face, box);
            live.emplace(face, box);
        } else {
            boxes.erase(face); // not filed: nothing happens
        }
        if (isMadeAfresh && step % kStepsBetweenAfresh == 0)
            boxes.makeAfresh();
        if (step % kStepsBetweenChecks != 0)
            continue;
        ExpectFiledAsLive(boxes, live);
        for (int probe = 0; probe < 4; ++probe) {
            ExpectFacesNear(boxes, live, RandomPlane(random), 200.0 * probe);
            ExpectFacesOverlapping(boxes, live, RandomBox(random, kLargestProbe));
        }
    }
}

void ExpectFoundOnceEachFaceIsFiledAgainElsewhere(bool isMadeAfresh)
{
    // Faces filed and taken out leave free nodes in the tree, which filing them all again must pass by.
    std::mt19937 random(20261231);
    FaceBoxes boxes;
    LiveBoxes live;
    for (int face = 0; face < kFaceNumbers; ++face) {
        const OrientedBox box = RandomBox(random);
        boxes.insert(face, box);
        live.emplace(face, box);
    }
    if (isMadeAfresh)
        boxes.makeAfresh();
    for (int face = 0; face < kFaceNumbers; face += 3) {
        boxes.erase(face);
        live.erase(face);
    }
    for (int face = 1; face < kFaceNumbers; face += 3) {
        boxes.erase(face);
        const OrientedBox box = RandomBox(random);
        boxes.insert(face, box);
        live[face] = box;
    }
    for (int round = 0; round < 3; ++round) {
        for (auto& [face, box] : live)
            box = RandomBox(random);
        boxes.refit([&live](int face) { return live.at(face); });
        ExpectFiledAsLive(boxes, live);
        for (int probe = 0; probe < 8; ++probe) {
            ExpectFacesNear(boxes, live, RandomPlane(random), 100.0 * probe);
            ExpectFacesOverlapping(boxes, live, RandomBox(random, kLargestProbe));
        }
    }
}

/// Calls `expect(isMadeAfresh)` for a tree filed into one face at a time, and for one made afresh now and
/// then as well.
template <class Expect>
void ForBothKindsOfTree(Expect expect)
{
    for (const bool isMadeAfresh : {false, true}) {
        SCOPED_TRACE(isMadeAfresh ? "made afresh now and then" : "filed one face at a time");
        expect(isMadeAfresh);
    }
}

TEST(FaceBoxes, FindWhatEveryBoxTestedInTurnFindsAsFacesComeAndGo)
{
    ForBothKindsOfTree(ExpectFoundAsFacesComeAndGo);
}

TEST(FaceBoxes, FindWhatEveryBoxTestedInTurnFindsOnceEachFaceIsFiledAgainElsewhere)
{
    ForBothKindsOfTree(ExpectFoundOnceEachFaceIsFiledAgainElsewhere);
}

TEST(FaceBoxes, FindWhatEveryBoxTestedInTurnFindsOnceManyFacesAreFiledAtOnce)
{
    // Into a tree that holds faces and free nodes already, and then as faces come and go one at a time.
    std::mt19937 random(20270102);
    FaceBoxes boxes;
    LiveBoxes live;
    for (int face = 0; face < kFaceNumbers; face += 2) {
        const OrientedBox box = RandomBox(random);
        boxes.insert(face, box);
        live.emplace(face, box);
    }
    for (int face = 0; face < kFaceNumbers; face += 6) {
        boxes.erase(face);
        live.erase(face);
    }
    std::vector<std::pair<int, OrientedBox>> filed;
    for (int face = 1; face < kFaceNumbers; face += 2)
        filed.emplace_back(face, RandomBox(random));
    std::shuffle(filed.begin(), filed.end(), random);
    boxes.insertAll(filed);
    live.insert(filed.begin(), filed.end());
    for (int round = 0; round < 3; ++round) {
        ExpectFiledAsLive(boxes, live);
        for (int probe = 0; probe < 8; ++probe) {
            ExpectFacesNear(boxes, live, RandomPlane(random), 100.0 * probe);
            ExpectFacesOverlapping(boxes, live, RandomBox(random, kLargestProbe));
        }
        for (int step = 0; step < kStepsBetweenChecks; ++step) {
            const int face = static_cast<int>(random() % kFaceNumbers);
            if (live.erase(face) == 1) {
                boxes.erase(face);
            } else {
                const OrientedBox box = RandomBox(random);
                boxes.insert(face, box);
                live.emplace(face, box);
            }
        }
    }
}

TEST(FaceBoxes, GiveEveryFaceForAPlaneWhoseNormalIsNoUnitVector)
{
    FaceBoxes boxes;
    std::mt19937 random(7);
    for (int face = 0; face < 20; ++face)
        boxes.insert(face, RandomBox(random));
    Plane plane;
    plane.normal = {0.0, 0.0, 2.0};
    std::vector<int> found;
    boxes.facesNear(plane, 0.0, found);
    EXPECT_EQ(Sorted(found).size(), 20u);
}

TEST(FaceBoxes, AnEmptyTreeFindsNothing)
{
    FaceBoxes boxes;
    boxes.insert(3, OrientedBox{{0, 0, 0}, {1, 1, 1}});
    boxes.erase(3);
    boxes.refit([](int) { return OrientedBox{{0, 0, 0}, {1, 1, 1}}; });
    std::vector<int> found;
    boxes.facesNear(Plane(Point3d{0, 0, 0}, Vector3d{0, 0, 1}), 10.0, found);
    boxes.facesWhere([](const OrientedBox&, double) { return true; }, found);
    EXPECT_TRUE(found.empty());
    EXPECT_FALSE(boxes.contains(3));
}

TEST(FaceBoxes, FindAFaceWithinItsOwnSlackWhereTheBoxRoundItReachesAcrossTheOrigin)
{
    // Rounding slack goes with the magnitudes at a box's corners: the box round both faces, from -1 to 10,
    // has less of it than the face at 10 alone.
    const OrientedBox nearOrigin{{-1, 0, 0}, {-1, 0, 0}};
    const OrientedBox far{{10, 0, 0}, {10, 0, 0}};
    const double beyondFar = 0.75 * roundingSlackOf(far);
    ASSERT_GT(beyondFar, roundingSlackOf(joined(nearOrigin, far)));
    const OrientedBox probe{{10 + beyondFar, 0, 0}, {10 + beyondFar, 0, 0}};
    const auto isNearProbe = [&](const OrientedBox& box, double slack) {
        return !box.isApartFrom(probe, slack);
    };
    // A plane that far beyond the face, where the margin and the plane's own slack make up the rest.
    const Plane plane(Point3d{10 + 1.25 * roundingSlackOf(far), 0, 0}, Vector3d{1, 0, 0});

    FaceBoxes boxes;
    boxes.insert(0, nearOrigin);
    boxes.insert(1, far);
    for (const char* filed : {"as filed", "filed again in place"}) {
        std::vector<int> found;
        boxes.facesWhere(isNearProbe, found);
        EXPECT_EQ(found, std::vector<int>{1}) << filed;
        EXPECT_TRUE(boxes.hasMoreFacesWhere(isNearProbe, 0)) << filed;
        found.clear();
        boxes.facesNear(plane, 0.0, found);
        EXPECT_EQ(found, std::vector<int>{1}) << filed;
        boxes.refit([&](int face) { return face == 0 ? nearOrigin : far; });
    }
}

} // namespace
} // namespace Polykern
