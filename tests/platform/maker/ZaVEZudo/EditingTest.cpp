/*
 * Edits the vertices and edges of a solid in place and judges each edit by counts, validity and
 * volume. In the fixture a downward ray finds a face and, close to its border, an edge, and these
 * go on to AddVertex or AddEdge. The edge found last is kept in m_edge, which rays and edits
 * overwrite, so a result must be used or saved before the next call.
 */
#include "support/KernelBodies.h"

using namespace ZeltGe;

namespace {

class BlockEditing : public testing::Test
{
protected:
    Polykern::Face* FaceBelow(const KvGePoint3d& point)
    {
        return GetIntersectedFace(m_solid, {point, {0, 0, -1}}, m_edge);
    }

    // The ray's edge goes in as the place to attach to, and AddVertex replaces it with an edge
    // that starts at the new or reused vertex.
    Polykern::Vertex* AddOnTop(double x, double y)
    {
        Polykern::Face* top = FaceBelow({x, y, 100});
        EXPECT_TRUE(m_processor.AddVertex({x, y, 30}, top, &m_body, m_edge));
        return m_edge->vertex();
    }

    bool Join(const KvGePoint3d& from, const KvGePoint3d& to)
    {
        Polykern::Face* face = FaceBelow(from);
        // The second ray overwrites m_edge, so the first edge is saved before it.
        Polykern::Edge* fromEdge = m_edge;
        FaceBelow(to);
        return m_processor.AddEdge(fromEdge, m_edge, face, &m_body);
    }

    // The references and the processor point into m_block, so it has to be declared, and thus
    // built, before them.
    MultiBody m_block = Block();
    Body& m_body = m_block.SingleBody();
    Polykern::Body& m_solid = m_body.PolykernBody();
    BodyGeomProcessor m_processor{&m_block};
    Polykern::Edge* m_edge = nullptr;
};

} // namespace

TEST_F(BlockEditing, RayMeetsTheFirstFaceAheadAndAnEdgeOnlyWhereItHitsOne)
{
    EXPECT_THAT(FaceBelow({4, 5, 100})->plane().normal, IsAt(0, 0, 1));
    EXPECT_EQ(m_edge, nullptr);
    // Started inside the block, the ray passes on to the bottom, whose normal points along the
    // ray.
    EXPECT_THAT(FaceBelow({4, 5, 15})->plane().normal, IsAt(0, 0, -1));

    // A ray 0.0005 outside the border still hits the top and reports the edge, while one 0.01
    // outside misses.
    EXPECT_THAT(FaceBelow({10.0005, 5, 100})->plane().normal, IsAt(0, 0, 1));
    EXPECT_THAT(m_edge->vector(), IsAt(0, 20, 0));
    FaceBelow({10, 20, 100});
    EXPECT_THAT(m_edge->point(), IsAt(10, 20, 30));

    EXPECT_EQ(FaceBelow({10.01, 5, 100}), nullptr);
    EXPECT_EQ(m_edge, nullptr);
    EXPECT_EQ(FaceBelow({4, 5, -1}), nullptr);
}

TEST_F(BlockEditing, RayAtAnEdgeTakesTheFaceThatItEntersMostSquarely)
{
    // Both rays meet the edge at (10, 5, 30) exactly. The first runs mainly along z and gets the
    // top, the second mainly along x and gets the side.
    EXPECT_THAT(GetIntersectedFace(m_solid, {{11, 5, 32}, {-1, 0, -2}}, m_edge)->plane().normal,
                IsAt(0, 0, 1));
    EXPECT_THAT(GetIntersectedFace(m_solid, {{12, 5, 31}, {-2, 0, -1}}, m_edge)->plane().normal,
                IsAt(1, 0, 0));
}

TEST_F(BlockEditing, AddVertexReusesACornerSplitsAnEdgeOrHangsOneInside)
{
    // The point is 0.0005 from a corner, so the corner is reused and the count stays 8. The next
    // two calls add one vertex each, and the refused one outside the face adds none.
    EXPECT_THAT(AddOnTop(10, 19.9995)->point(), IsAt(10, 20, 30));
    EXPECT_EQ(m_solid.vertexCount(), 8);
    EXPECT_THAT(AddOnTop(10, 5)->point(), IsAt(10, 5, 30));
    EXPECT_FALSE(m_edge->isBridge());
    EXPECT_THAT(AddOnTop(4, 5)->point(), IsAt(4, 5, 30));
    EXPECT_TRUE(m_edge->isBridge());

    EXPECT_FALSE(m_processor.AddVertex({11, 5, 30}, m_edge->face(), &m_body, m_edge));
    EXPECT_EQ(m_solid.vertexCount(), 10);
    EXPECT_TRUE(m_body.IsValid());
}

TEST_F(BlockEditing, AddEdgeSplitsTheFaceUnlessAVertexIsInTheWay)
{
    AddOnTop(0, 5);
    AddOnTop(10, 5);
    AddOnTop(5, 10);
    // The diagonal from (0, 0) to (10, 20) runs through the vertex at (5, 10). The line at y = 5
    // avoids it and splits the top, giving 7 faces.
    EXPECT_FALSE(Join({0, 0, 31}, {10, 20, 31}));
    EXPECT_TRUE(Join({0, 5, 31}, {10, 5, 31}));
    EXPECT_EQ(m_solid.faceCount(), 7);
    EXPECT_TRUE(m_body.IsValid());
}

TEST_F(BlockEditing, MovedVertexTakesItsFirstEntryAndMayNotPassThroughAFace)
{
    Polykern::Vertex* centre = AddOnTop(5, 10);
    Polykern::Vertex* const twice[] = {centre, centre};
    const Polykern::Point3d raised[] = {{5, 10, 36}, {5, 10, 90}};
    EXPECT_FALSE(m_body.ChangeVertexCoordinates(twice, {}));
    // The height 36 from the first entry counts, not 90: a pyramid 6 high over 10 x 20 adds 200 *
    // 6 / 3 = 400.
    EXPECT_TRUE(m_body.ChangeVertexCoordinates(twice, raised));
    EXPECT_NEAR(m_block.GetVolume(), 6400, 1e-6);

    const Polykern::Point3d sunk[] = {{5, 10, -3}, {5, 10, -3}};
    // A target of z = -3 lies below the bottom face. The move throws and the volume stays 6400, so
    // the earlier shape is kept.
    EXPECT_THROW(m_body.ChangeVertexCoordinates(twice, sunk), Polykern::ErrorCode);
    EXPECT_NEAR(m_block.GetVolume(), 6400, 1e-6);
}

TEST(BodyEditing, AMovedVertexMayNotDriveAnEdgeThroughAFaceAmongMany)
{
    // A plate with a row of square holes; the top corner of one hole moves towards the next.
    Polykern::Body plate = Box({0, 0, 0}, {200, 20, 10});
    for (int hole = 0; hole < 10; ++hole)
        plate -= Box({20.0 * hole + 5, 5, 0}, {20.0 * hole + 15, 15, 10});
    // Finds the corner by position. Each body needs its own search, since a vertex belongs to the
    // body whose list holds it.
    const auto corner = [](const Polykern::Body& body) {
        for (Polykern::Vertex* vertex = body.vertexList(); vertex; vertex = vertex->next()) {
            if (vertex->point().isEqual({75, 15, 10}))
                return vertex;
        }
        return static_cast<Polykern::Vertex*>(nullptr);
    };

    MultiBody stopped(plate);
    Polykern::Vertex* const stoppedCorner[] = {corner(stopped.SingleBody().PolykernBody())};
    // The corner's hole ends at x = 75 and the next begins at 85, so 84 stays in the web between
    // them while 88 passes through the wall.
    const Polykern::Point3d beforeTheWall[] = {{84, 10, 10}};
    EXPECT_TRUE(stopped.SingleBody().ChangeVertexCoordinates(stoppedCorner, beforeTheWall));

    MultiBody pierced(plate);
    Polykern::Vertex* const piercingCorner[] = {corner(pierced.SingleBody().PolykernBody())};
    const Polykern::Point3d beyondTheWall[] = {{88, 10, 10}};
    EXPECT_THROW(pierced.SingleBody().ChangeVertexCoordinates(piercingCorner, beyondTheWall),
                 Polykern::ErrorCode);
}
