#include "detail/BooleanOperands.h"
#include "detail/NearFaces.h"
#include "support/Slabs.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Solids {
namespace {

bool isSameToTheBit(double one, double other)
{
    return std::bit_cast<std::uint64_t>(one) == std::bit_cast<std::uint64_t>(other);
}

void ExpectSameOperands(const BooleanOperands& taken, const BooleanOperands& afresh)
{
    ASSERT_EQ(taken.mesh.points.size(), afresh.mesh.points.size());
    for (std::size_t point = 0; point < taken.mesh.points.size(); ++point) {
        const Point3d& one = taken.mesh.points[point];
        const Point3d& other = afresh.mesh.points[point];
        EXPECT_TRUE(isSameToTheBit(one.x, other.x) && isSameToTheBit(one.y, other.y) &&
                    isSameToTheBit(one.z, other.z))
            << "point " << point;
    }
    ASSERT_EQ(taken.mesh.edges.size(), afresh.mesh.edges.size());
    for (std::size_t edge = 0; edge < taken.mesh.edges.size(); ++edge) {
        EXPECT_EQ(taken.mesh.edges[edge].from, afresh.mesh.edges[edge].from) << "edge " << edge;
        EXPECT_EQ(taken.mesh.edges[edge].next, afresh.mesh.edges[edge].next) << "edge " << edge;
    }
    ASSERT_EQ(taken.faces.size(), afresh.faces.size());
    for (std::size_t face = 0; face < taken.faces.size(); ++face) {
        const BooleanOperands::FaceInfo& one = taken.faces[face];
        const BooleanOperands::FaceInfo& other = afresh.faces[face];
        EXPECT_EQ(one.face, other.face) << "face " << face;
        EXPECT_EQ(one.place, other.place) << "face " << face;
        EXPECT_EQ(one.area, other.area) << "face " << face;
        EXPECT_TRUE(isSameToTheBit(one.clearance, other.clearance)) << "face " << face;
        EXPECT_EQ(one.endLoop - one.firstLoop, other.endLoop - other.firstLoop) << "face " << face;
    }
    EXPECT_EQ(taken.pointsMetAgain, afresh.pointsMetAgain);
    for (const int operand : {BooleanOperands::kBody, BooleanOperands::kTool}) {
        const BooleanOperands::Operand& one = taken.operands[operand];
        const BooleanOperands::Operand& other = afresh.operands[operand];
        EXPECT_EQ(one.endPoint, other.endPoint);
        EXPECT_EQ(one.endFace, other.endFace);
        EXPECT_TRUE(isSameToTheBit(one.volume, other.volume)) << one.volume << " " << other.volume;
        EXPECT_TRUE(isSameToTheBit(one.area, other.area)) << one.area << " " << other.area;
    }
}

// Operands on the faces that a boolean works on, taken over by those that also count the faces that it only
// looks at, are what the latter make afresh: where they hold the first faces worked on, and where they hold
// others. The bar's top and bottom are long loops, whose blocks the first operands make, and which the others
// then measure from the blocks; the body's first face, left out of the work, is where its volume is measured
// from.
TEST(TakenOverOperands, AreTheOperandsMadeAfresh)
{
    Body bar = NotchedBar();
    std::vector<Face*> sides;
    Face* top = nullptr;
    Face* bottom = nullptr;
    for (Face* face = bar.faceList(); face; face = face->next()) {
        const double up = face->plane().normal.z;
        if (std::abs(up) < 0.5)
            sides.push_back(face);
        else
            (up > 0.0 ? top : bottom) = face;
    }
    ASSERT_TRUE(top && bottom && sides.size() >= 4);
    // Turned, the loops' areas summed from their blocks differ from those summed along them.
    const Transf3d tilt = Transf3d::rotation({Point3d(), Vector3d(1, 2, 3).normalize()}, 0.4);
    bar.transform(tilt);
    NearFacesIndex index = indexFacesOf(bar);
    const std::vector<Face*> faces{sides[0], top, sides[1], bottom, sides[2], sides[3]};
    const std::vector<char> isHeld{0, 1, 1, 1, 0, 1};
    OrientedBox barBox;
    barBox.add({-3000, -3000, -3000});
    barBox.add({3000, 3000, 3000});
    const BodyBounds barBounds(barBox);
    const Body tool = Placed(Box({10, 170, -10}, {40, 210, 110}), tilt);

    const struct
    {
        std::string name;
        std::vector<Face*> first;
    } cases[] = {
        {"the first two held", {top, sides[1]}}, {"all held", {top, sides[1], bottom, sides[3]}},
        {"one held after a gap", {top, bottom}}, {"one left out", {sides[0]}},
        {"a later one held", {sides[3]}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pair of operands leaves the blocks as the other finds them.
        LongLoops forTaken;
        BooleanOperands first(bar, c.first, barBounds, tool, &forTaken, CopiedFaceNotes::kept);
        const BooleanOperands taken(std::move(first), bar, faces, isHeld, index.areas, barBounds, tool,
                                    &forTaken);
        LongLoops forAfresh;
        const BooleanOperands before(bar, c.first, barBounds, tool, &forAfresh);
        const BooleanOperands afresh(bar, faces, isHeld, index.areas, barBounds, tool, &forAfresh);
        ExpectSameOperands(taken, afresh);
    }
}

} // namespace
} // namespace Solids
