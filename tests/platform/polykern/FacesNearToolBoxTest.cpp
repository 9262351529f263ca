#include "detail/FacesNearToolBox.h"

#include "support/Solids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace Polykern {
namespace {

using Solids::kPi;

/// A prism on a polygon of `corners` corners round a circle of radius 1000 about the origin, 200 high, turned
/// in space: its top and bottom have long loops, its sides four half-edges each.
Body TurnedPrism(int corners)
{
    std::vector<Point3d> base;
    for (int corner = 0; corner < corners; ++corner) {
        const double angle = 2.0 * kPi * corner / corners;
        base.emplace_back(1000.0 * std::cos(angle), 1000.0 * std::sin(angle), 0.0);
    }
    return Solids::Placed(Solids::Prism(base, {0.0, 0.0, 200.0}), Solids::Placement(3));
}

std::vector<const Face*> FacesOf(const Body& body)
{
    std::vector<const Face*> faces;
    for (const Face* face = body.faceList(); face; face = face->next())
        faces.push_back(face);
    return faces;
}

/// The box round all of a face's points in `frame`, measured plainly.
OrientedBox PlainBoxOf(const Face& face, const ToolFrame& frame)
{
    OrientedBox box;
    const Edge* edge = face.edgeLoop();
    do {
        box.add(frame.placeOf(edge->point()));
        edge = edge->next();
    } while (edge != face.edgeLoop());
    return box;
}

constexpr int kManyHalfEdges = 64;

int HalfEdgesOf(const Face& face)
{
    int count = 0;
    const Edge* edge = face.edgeLoop();
    do {
        ++count;
        edge = edge->next();
    } while (edge != face.edgeLoop());
    return count;
}

bool PlainlyAnyNear(const std::vector<const Face*>& faces, const ToolFrame& frame, const OrientedBox& box,
                    double reach)
{
    for (const Face* face : faces) {
        if (PlainBoxOf(*face, frame).gapTo(box) <= reach)
            return true;
    }
    return false;
}

/// The tool's box in its frame, for a cube of side `side` about `centre` in the prism's own coordinates.
struct ToolNear
{
    ToolFrame frame;
    OrientedBox box;
};

ToolNear CubeAbout(const Point3d& centre, double side)
{
    const Vector3d half(side / 2.0, side / 2.0, side / 2.0);
    const Body tool = Solids::Placed(Solids::Box(centre - half, centre + half), Solids::Placement(3));
    ToolNear near{ToolFrame(*tool.faceList()), {}};
    for (const Vertex* vertex = tool.vertexList(); vertex; vertex = vertex->next())
        near.box.add(near.frame.placeOf(vertex->point()));
    return near;
}

constexpr double kReach = 1.0;

TEST(FacesNearToolBox, TellsWhetherSomeFaceComesNearWhateverItsLoopsLength)
{
    const Body prism = TurnedPrism(300);
    const std::vector<const Face*> faces = FacesOf(prism);
    const struct
    {
        const char* where;
        Point3d centre;
        double side;
        bool isNear;
    } cases[] = {
        // Above the middle of the top, within the reach: only the top's long loop tells.
        {"over the top", {0.0, 0.0, 200.5 + 25.0}, 50.0, true},
        {"high over the top", {0.0, 0.0, 250.0 + 25.0}, 50.0, false},
        // Beside a side at half height: only that side, of four half-edges, tells.
        {"beside a side", {1025.5, 0.0, 100.0}, 50.0, true},
        {"far off the side", {1100.0, 0.0, 100.0}, 50.0, false},
        // Under the bottom, near its first corner.
        {"under the bottom", {900.0, -30.0, -0.5 - 25.0}, 50.0, true},
    };
    for (const auto& c : cases) {
        const ToolNear tool = CubeAbout(c.centre, c.side);
        EXPECT_EQ(anyFaceNearToolBox(faces, tool.frame, tool.box, kReach), c.isNear) << c.where;
        EXPECT_EQ(PlainlyAnyNear(faces, tool.frame, tool.box, kReach), c.isNear) << c.where;
    }
}

TEST(FacesNearToolBox, AgreesWithEachFaceMeasuredWholeAtRandom)
{
    const Body prism = TurnedPrism(150);
    const std::vector<const Face*> all = FacesOf(prism);
    std::mt19937 random(20270102);
    std::uniform_real_distribution<double> along(-1300.0, 1300.0);
    std::uniform_real_distribution<double> up(-150.0, 350.0);
    std::uniform_real_distribution<double> side(1.0, 400.0);
    std::vector<const Face*> longOnly;
    std::vector<const Face*> shortOnly;
    for (const Face* face : all)
        (HalfEdgesOf(*face) > kManyHalfEdges ? longOnly : shortOnly).push_back(face);
    ASSERT_EQ(longOnly.size(), 2u);
    int near = 0;
    for (int trial = 0; trial < 1000; ++trial) {
        const ToolNear tool = CubeAbout({along(random), along(random), up(random)}, side(random));
        // The long faces alone, the short alone, and all of them in the body's order.
        for (const std::vector<const Face*>* faces :
             {&all, &std::as_const(longOnly), &std::as_const(shortOnly)}) {
            const bool expected = PlainlyAnyNear(*faces, tool.frame, tool.box, kReach);
            ASSERT_EQ(anyFaceNearToolBox(*faces, tool.frame, tool.box, kReach), expected) << trial;
            near += expected;
        }
    }
    EXPECT_GT(near, 300);
    EXPECT_LT(near, 2700);
}

} // namespace
} // namespace Polykern
