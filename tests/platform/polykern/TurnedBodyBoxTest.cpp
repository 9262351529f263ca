#include "SolidChecks.h"

#include "detail/BooleanOperands.h"
#include "detail/NearFaces.h"
#include "detail/Topology.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace Solids {
namespace {

const Transf3d kSlope = Transf3d::rotation({{0, 0, 0}, {1, 2, 3}}, 0.4);

Body Sloped(Body body)
{
    body.transform(kSlope);
    return body;
}

/// A slab 3000 by 1000 by 100, sloped, notched 30 times along its back.
Body SlopedNotchedSlab()
{
    constexpr int kNotchesAlongTheBack = 30;
    Body slab = Sloped(Box({0, 0, 0}, {3000, 1000, 100}));
    for (int notch = 0; notch < kNotchesAlongTheBack; ++notch)
        slab -= Sloped(Box({100.0 * notch + 20, 900, -50}, {100.0 * notch + 80, 1050, 150}));
    return slab;
}

const NearFacesIndex& IndexOf(const Body& body)
{
    const NearFacesIndex* index = Topology::of(body).caches().nearFacesIndex();
    EXPECT_NE(index, nullptr);
    return *index;
}

/// The sides of `box`, shortest first.
std::array<double, 3> SidesOf(const OrientedBox& box)
{
    std::array<double, 3> sides{box.high.x - box.low.x, box.high.y - box.low.y, box.high.z - box.low.z};
    std::sort(sides.begin(), sides.end());
    return sides;
}

TEST(TurnedBodyBox, HoldsTheSlopedSlabAsTightlyAsItsOwnSidesAsCutsChangeIt)
{
    // The faces made beside the long loops of the top and the bottom are filed under boxes round their
    // stretches' boxes in the world's frame, far wider than the slab; the body's box in the turned frame
    // holds every vertex and keeps to the slab's own sides.
    Body slab = SlopedNotchedSlab();
    const struct
    {
        const char* name;
        Body tool;
        std::array<double, 3> sides;
    } steps[] = {
        {"a notch in front", Sloped(Box({100, -50, -50}, {300, 200, 150})), {100, 1000, 3000}},
        {"a notch through the side", Sloped(Box({2900, 500, -50}, {3100, 600, 150})), {100, 1000, 3000}},
        {"a hole", Sloped(Box({600, 400, -50}, {800, 600, 150})), {100, 1000, 3000}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        slab -= step.tool;
        const NearFacesIndex& index = IndexOf(std::as_const(slab));
        ASSERT_TRUE(index.framed.has_value());
        const OrientedBox& box = index.framed->bodyBox;
        for (const Vertex* vertex = slab.vertexList(); vertex; vertex = vertex->next())
            EXPECT_FALSE(box.isApartFromPlace(index.framed->frame.placeOf(vertex->point()), 0.0));
        const std::array<double, 3> sides = SidesOf(box);
        for (std::size_t side = 0; side < sides.size(); ++side)
            EXPECT_NEAR(sides[side], step.sides[side], 1e-6);
    }
}

TEST(TurnedBodyBox, TheSideOfANotchOutsideASlopedSlabLiesAsFarAsItReaches)
{
    // A notch in front reaches 50 out of the slab: measured against the slab's box in the world's frame,
    // turned into the notch's own, its outer side comes near; against the box in the index's turned frame
    // too, it lies 50 off, and the side inside the slab stays near.
    const Body slab = SlopedNotchedSlab();
    const NearFacesIndex& index = IndexOf(slab);
    ASSERT_TRUE(index.framed.has_value());
    const Body tool = Sloped(Box({100, -50, -50}, {300, 200, 150}));
    std::vector<Face*> faces;
    for (const Face* face = slab.faceList(); face; face = face->next())
        faces.push_back(const_cast<Face*>(face));
    const BodyBounds worldOnly(index.boxes.box());
    const BodyBounds turnedToo(index.boxes.box(), index.framed->frame, index.framed->bodyBox);
    const BooleanOperands loose(slab, faces, worldOnly, tool);
    const BooleanOperands tight(slab, faces, turnedToo, tool);
    const Vector3d outwards = kSlope * Vector3d(0, -1, 0);
    const Vector3d inwards = kSlope * Vector3d(0, 1, 0);
    int sides = 0;
    for (std::size_t face = 0; face < tight.faces.size(); ++face) {
        const BooleanOperands::FaceInfo& info = tight.faces[face];
        if (info.operand != BooleanOperands::kTool)
            continue;
        const Vector3d normal = info.face->plane().normal;
        if ((normal - outwards).length() < 1e-9) {
            EXPECT_LT(loose.faces[face].clearance, 0.0);
            EXPECT_NEAR(info.clearance, 50.0, 1e-6);
            ++sides;
        } else if ((normal - inwards).length() < 1e-9) {
            EXPECT_LT(info.clearance, 0.0);
            ++sides;
        }
    }
    EXPECT_EQ(sides, 2);
}

} // namespace
} // namespace Solids
