#include "SolidChecks.h"

#include <cmath>
#include <set>
#include <vector>

namespace {

using namespace Solids;

constexpr double kSide = 100.0;
constexpr double kThickness = 100.0;
constexpr double kSlabVolume = 2000.0 * 1000.0 * kThickness;
constexpr double kSquareVolume = kSide * kSide * kThickness;

/// The middle of the field that four square holes enclose, meeting one another at its corners.
const Point3d kField(400, 400, 0);

/// A slab with square holes on the four fields beside `kField`: the field stands as a lump of its own,
/// which meets the rest only along the edges at its corners.
Body SlabWithAnEnclosedField()
{
    Body slab = Slab(2000, 1000, kThickness);
    for (const Vector3d& step :
         {Vector3d(-kSide, 0, 0), Vector3d(kSide, 0, 0), Vector3d(0, -kSide, 0), Vector3d(0, kSide, 0)})
        slab -= SquareTool(kField + step, kSide, 0, kThickness);
    return slab;
}

/// The faces of `body` that lie within the field.
std::set<const Face*> FacesOfTheField(const Body& body)
{
    const double half = kSide / 2.0 + 1e-6;
    std::set<const Face*> faces;
    for (const Face* face = body.faceList(); face; face = face->next()) {
        bool isWithin = true;
        for (const Edge* edge : face->edges())
            isWithin = isWithin && std::abs(edge->point().x - kField.x) <= half &&
                       std::abs(edge->point().y - kField.y) <= half;
        if (isWithin)
            faces.insert(face);
    }
    return faces;
}

TEST(FarLumps, AFieldEnclosedByHolesStaysAsItStandsUnlessTheToolComesNear)
{
    // The slab's faces: 6 of its own, 3 walls of each hole and the field's 6.
    constexpr int kFaces = 6 + 4 * 3 + 6;
    struct Case
    {
        const char* name;
        Body tool;
        bool keepsTheField;
        double volume;
        int faceCount;
    };
    const Case cases[] = {
        {"a square far away", SquareTool({1500, 500, 0}, kSide, 0, kThickness), true,
         kSlabVolume - 5 * kSquareVolume, kFaces + 4},
        {"a square that meets a hole at its corner", SquareTool({600, 500, 0}, kSide, 0, kThickness), true,
         kSlabVolume - 5 * kSquareVolume, kFaces + 4},
        {"a hole through the field", SquareTool(kField, 40, -10, kThickness + 10), false,
         kSlabVolume - 4 * kSquareVolume - 40 * 40 * kThickness, kFaces + 4},
        // It joins two holes, whose walls along it go, and its two others go on theirs.
        {"a square that meets the field at its corner", SquareTool({500, 500, 0}, kSide, 0, kThickness),
         false, kSlabVolume - 5 * kSquareVolume, kFaces - 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Body slab = SlabWithAnEnclosedField();
        ASSERT_TRUE(IsSolid(slab, kSlabVolume - 4 * kSquareVolume, kFaces));
        ASSERT_EQ(slab.lumps().size(), 2U);
        const std::set<const Face*> field = FacesOfTheField(slab);
        ASSERT_EQ(field.size(), 6U);
        slab -= test.tool;
        EXPECT_TRUE(IsSolid(slab, test.volume, test.faceCount));
        EXPECT_EQ(slab.lumps().size(), 2U);
        EXPECT_EQ(FacesOfTheField(slab) == field, test.keepsTheField);
    }
}

TEST(FarLumps, ASubtractionThatTakesAllThatIsNearLeavesTheFarLump)
{
    Body body = Slab(1000, 1000, kThickness);
    body -= SquareTool({500, 500, 0}, kSide, 0, kThickness);
    body += Box({3000, 0, 0}, {3100, 100, 100});
    ASSERT_EQ(body.lumps().size(), 2U);
    body -= Box({-10, -10, -10}, {1010, 1010, kThickness + 10});
    EXPECT_TRUE(IsSolid(body, 100.0 * 100 * 100, 6));
    EXPECT_EQ(body.lumps().size(), 1U);
}

} // namespace
