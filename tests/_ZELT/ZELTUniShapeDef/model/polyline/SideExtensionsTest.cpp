/*
 * Checks which stretch of a contour is taken as its right, left, top or bottom side. Each contour
 * is wrapped in a cross section of one section, the side extensions go into a fresh section, and
 * their outlines are compared with lists of corners. The first test has contours that yield one
 * stretch, the second has contours that yield none.
 */
#include "support/SectionShapes.h"

using namespace Outlines;
using Shapes::Hole;
using Shapes::Outer;

namespace {

// With alongY false the side sought is the one at the lowest or highest x, with alongY true the
// one at the lowest or highest y; atMax picks the highest.
std::vector<Corners> ExtensionsOf(const ZELTContour& contour, bool alongY, bool atMax)
{
    ZELTSection target;
    Shapes::CrossSectionOf({Shapes::SectionOf({contour})}).generateSideExtensions(alongY, atMax, target);
    std::vector<Corners> extensions;
    for (const ZELTContour& extension : Shapes::ContoursOf(target))
        extensions.push_back(Shapes::OutlineOf(extension));
    return extensions;
}

} // namespace

TEST(SideExtensions, AreTheStretchesBetweenTheExtremeSides)
{
    const Corners rounded = {{1, 0}, {5, 0, kQuarter}, {6, 1}, {6, 3, kQuarter}, {5, 4}, {1, 4, kQuarter},
                             {0, 3}, {0, 1, kQuarter}, {1, 0}};
    const Corners hexagon = {{0, 1}, {1, 0}, {3, 0}, {4, 1}, {3, 2}, {1, 2}, {0, 1}};
    const Corners slot = {{0, 0}, {4, 0, 1.0}, {4, 2}, {0, 2, 1.0}, {0, 0}};
    // The arc from (3, 2) to (1, 2) is a half circle that rises to y = 3, so only the arc reaches
    // the top, yet the flat pieces beside it belong to the stretch too.
    const Corners vault = {{0, 0}, {4, 0}, {4, 2}, {3, 2, 1.0}, {1, 2}, {0, 2}, {0, 0}};
    const struct
    {
        const char* name;
        Corners outline;
        bool alongY;
        bool atMax;
        // Corners run in the direction of the outline, so the left side of the box goes down, from
        // (0, 2) to (0, 0).
        Corners extension;
    } cases[] = {
        {"right side", Box(0, 0, 4, 2), false, true, {{4, 0}, {4, 2}}},
        {"left side", Box(0, 0, 4, 2), false, false, {{0, 2}, {0, 0}}},
        {"bottom", Box(0, 0, 4, 2), true, false, {{0, 0}, {4, 0}}},
        {"top of an I", RolledSection(kQuarter), true, true, {{75, 150}, {-75, 150}}},
        {"rounded corners belong to the sides", rounded, true, true, {{5, 4}, {1, 4}}},
        {"sides that are corners", hexagon, true, true, {{3, 2}, {1, 2}}},
        {"sides that are arcs", slot, true, false, {{0, 0}, {4, 0}}},
        {"reaches by an arc", vault, true, true, {{4, 2}, {3, 2, 1.0}, {1, 2}, {0, 2}}},
        {"round the first vertex", hexagon, false, false, {{1, 2}, {0, 1}, {1, 0}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtensionsOf(Outer(c.outline), c.alongY, c.atMax), std::vector<Corners>{c.extension})
            << c.name;
}

TEST(SideExtensions, SomeContoursHaveNone)
{
    ZELTContour sunken = Outer(Box(0, 0, 4, 2));
    sunken.transformBy(KvGeMatrix3d::translation({0, 0, -1}));
    // On the right, the arc that ends in (4, 1) belongs to the bottom and the arc that starts
    // there to the top. Between them lies only the step from (4, 1) to itself, which has no
    // length.
    const Corners slotWithRepeats = {{1, 0},           {3, 0, kQuarter}, {4, 1},
                                     {4, 1, kQuarter}, {3, 2},           {1, 2, kQuarter},
                                     {0, 1},           {0, 1, kQuarter}, {1, 0}};
    const struct
    {
        const char* name;
        ZELTContour contour;
    } cases[] = {
        {"empty", ZELTContour()},
        {"hole", Hole(Box(0, 0, 4, 2))},
        {"circle", Outer({{1, 0, kQuarter}, {0, 1, kQuarter}, {-1, 0, kQuarter}, {0, -1, kQuarter}, {1, 0}})},
        {"open", Outer({{0, 0}, {4, 0}, {4, 2}, {0, 2}})},
        {"below the plane", sunken},
        {"triangle", Outer({{0, 0}, {4, 0}, {2, 3}, {0, 0}})},
        {"one arc in both sides", Outer({{0, 0}, {4, 0, 1.0}, {4, 2}, {0, 2}, {0, 0}})},
        {"only a repeated vertex between the sides", Outer(slotWithRepeats)},
    };
    for (const auto& c : cases)
        EXPECT_THAT(ExtensionsOf(c.contour, false, true), testing::IsEmpty()) << c.name;
}
