#include "detail/BooleanOperands.h"
#include "detail/NearFaces.h"
#include "detail/Topology.h"
#include "support/Solids.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Solids {
namespace {

// A boolean on some faces counts the body's area over every face it looks at, those it leaves out of its work
// by the areas that the index keeps: they must be the faces' areas as they now stand, here after the box
// is stretched to twice its size and the index files its faces again.
TEST(FaceAreas, FacesLeftOutCountTheAreaTheyHaveOnceFiledAgain)
{
    Body box = Box({0, 0, 0}, {100, 200, 300});
    NearFacesIndex index = indexFacesOf(box);
    std::vector<Face*> faces;
    for (Face* face = box.faceList(); face; face = face->next())
        faces.push_back(face);
    std::vector<char> isHeld(faces.size(), 0);
    isHeld.front() = 1;
    const Body tool = Box({-10, -10, -10}, {10, 10, 10});
    const auto areaCounted = [&](double scale) {
        OrientedBox around;
        around.add({0, 0, 0});
        around.add(Vector3d(100, 200, 300) * scale);
        const BooleanOperands operands(box, faces, isHeld, index.areas, BodyBounds(around), tool);
        return operands.operands[BooleanOperands::kBody].area;
    };
    const double area = 2.0 * (100.0 * 200.0 + 200.0 * 300.0 + 300.0 * 100.0);
    EXPECT_NEAR(areaCounted(1.0), area, 1e-6);

    box.transform(Transf3d(Point3d(), {2, 0, 0}, {0, 2, 0}, {0, 0, 2}));
    refitFaces(index, box);
    EXPECT_NEAR(areaCounted(2.0), 4.0 * area, 1e-6);
}

} // namespace
} // namespace Solids
