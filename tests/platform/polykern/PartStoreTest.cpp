#include "SolidChecks.h"

#include "detail/PartStore.h"

#include <set>

namespace Solids {
namespace {

TEST(PartStore, DropsItsLastPartsAcrossBlocksAndGrowsAgainInPlace)
{
    // The blocks hold 8, 16, 32 and 64 parts: the sizes below end a block, start one or lie inside one.
    Polykern::PartStore<int> store;
    for (int value = 0; value < 100; ++value)
        store.emplace_back(value);
    for (const std::size_t size : {99U, 56U, 55U, 24U, 8U, 7U, 1U, 0U}) {
        while (store.size() > size)
            store.pop_back();
        ASSERT_EQ(store.size(), size);
        if (size > 0) {
            EXPECT_EQ(store.back(), static_cast<int>(size) - 1);
        }
    }
    for (int value = 0; value < 60; ++value)
        store.emplace_back(value + 1000);
    std::vector<int> values(store.begin(), store.end());
    ASSERT_EQ(values.size(), 60U);
    for (int value = 0; value < 60; ++value)
        EXPECT_EQ(values[value], value + 1000);
    EXPECT_EQ(store.back(), 1059);
}

/// Every face's half-edges name it, pair up and start at vertices of the body's own list, which holds as
/// many as it counts, as the face list does.
void ExpectSoundlyLinked(const Body& body)
{
    std::set<const Vertex*> vertices;
    for (const Vertex* vertex = body.vertexList(); vertex; vertex = vertex->next())
        vertices.insert(vertex);
    EXPECT_EQ(std::ssize(vertices), body.vertexCount());
    int faceCount = 0;
    for (const Face* face = body.faceList(); face; face = face->next()) {
        ++faceCount;
        for (const Edge* edge : face->edges()) {
            ASSERT_EQ(edge->face(), face);
            ASSERT_EQ(edge->partner()->partner(), edge);
            ASSERT_TRUE(vertices.contains(edge->vertex()));
        }
    }
    EXPECT_EQ(faceCount, body.faceCount());
}

/// A slab of 1000 x 100 x 10 with square holes of 10 at `starts` along x, from y 45 to 55.
Body SlabWithSquareHoles(const std::vector<double>& starts)
{
    Body slab = Box({0, 0, 0}, {1000, 100, 10});
    for (const double start : starts)
        slab -= Box({start, 45, 0}, {start + 10, 55, 10});
    return slab;
}

TEST(PartStore, ABooleanThatLeavesFewerPartsNearTheToolClosesTheGapsInTheStores)
{
    // The tool takes two holes into one larger opening; the three holes far from it stay. Fewer faces and
    // vertices come back than were taken away, so the parts at the end of the stores fill the gaps.
    Body slab = SlabWithSquareHoles({100, 200, 700, 800, 900});
    slab -= Box({50, 20, 0}, {300, 80, 10});
    const double volume = 1000.0 * 100 * 10 - 250.0 * 60 * 10 - 3 * 10.0 * 10 * 10;
    EXPECT_TRUE(IsSolid(slab, volume, 6 + 4 + 3 * 4));
    EXPECT_EQ(slab.vertexCount(), 8 + 8 + 3 * 8);
    EXPECT_EQ(FaceAtHeight(slab, 10)->contours().size(), 5U);
    ExpectSoundlyLinked(slab);

    // The body, and a copy of it, go on working.
    Body copy = slab;
    copy -= Box({500, 45, 0}, {510, 55, 10});
    EXPECT_TRUE(IsSolid(copy, volume - 1000.0, 6 + 4 + 4 * 4));
    ExpectSoundlyLinked(copy);
    // An island in the opening, apart from the slab.
    slab += Box({60, 30, 0}, {290, 70, 10});
    EXPECT_TRUE(IsSolid(slab, volume + 230.0 * 40 * 10, 6 + 4 + 3 * 4 + 6));
    ExpectSoundlyLinked(slab);
}

TEST(PartStore, APinStandingFreeInAHoleKeepsItsPlaceWhenAHoleIsCutFarAway)
{
    // The pin is a lump of its own, as high as the slab, in a hole that it does not touch.
    Body slab = SlabWithSquareHoles({});
    slab -= Box({100, 30, 0}, {140, 70, 10});
    slab += Box({110, 40, 0}, {130, 60, 10});
    slab -= Box({700, 45, 0}, {710, 55, 10});
    const double volume = 1000.0 * 100 * 10 - 40.0 * 40 * 10 + 20.0 * 20 * 10 - 10.0 * 10 * 10;
    EXPECT_TRUE(IsSolid(slab, volume, 6 + 4 + 6 + 4));
    EXPECT_EQ(slab.lumps().size(), 2U);
    ExpectSoundlyLinked(slab);
}

} // namespace
} // namespace Solids
