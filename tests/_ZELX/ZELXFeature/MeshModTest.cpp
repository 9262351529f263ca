/*
 * Checks a feature that reshapes the top of a body by offsets, which are points in plan with a
 * level, and by segments that join two offsets into an edge. Tests set these through the feature's
 * methods or read them from records built by hand, which can also hold contents that the methods
 * would not make. They then apply the feature to a slab or another body and look at volume, faces,
 * vertices and edges, or compare the filed bytes with a record.
 */
#include "MeshFixture.h"

#include <algorithm>

namespace {

class MeshMod : public MeshFixture
{
protected:
    using Segments = std::vector<ZelxMesh::Segment>;

    const ZelxAVertexOffset& Offset(int index)
    {
        return dynamic_cast<ZelxAVertexOffset&>(*m_mesh.GetAttribute(ZelxAtt::kVertexOffsets, index));
    }

    int OffsetCount() const
    {
        int count = -1;
        EXPECT_TRUE(m_mesh.GetAttrNum(ZelxAtt::kVertexOffsets, count));
        return count;
    }

    /// A record with these offsets, all at level 250.
    static DwgRecord RecordBeforeSegments(int version, const std::vector<KvGePoint2d>& points,
                                          long drawMode = 0)
    {
        DwgRecord record = FeaturePart().Int16(version).Int16(static_cast<int>(points.size()));
        // An offset has its own version 1, a point and a level; the mesh's coordinate system and
        // the draw mode follow the list. Version 1 of the record ends there, and version 2 goes on
        // with the segments.
        for (const KvGePoint2d& point : points)
            record.Int16(1).Point(point.x, point.y).Double(250);
        ZelxALong mode;
        mode.Set(drawMode);
        return record.Nested(DwgBytesOf(ZelxACoordSystem3d())).Nested(DwgBytesOf(mode));
    }

    static DwgBytes Record(const std::vector<KvGePoint2d>& points, const Segments& segments,
                           long drawMode = 0)
    {
        DwgRecord record = RecordBeforeSegments(2, points, drawMode).Int16(static_cast<int>(segments.size()));
        for (const ZelxMesh::Segment& segment : segments)
            record.Int16(segment[0]).Int16(segment[1]);
        return record;
    }

    bool HasVertexAt(const KvGePoint3d& point) const
    {
        // Looking at where edges start is enough, as each vertex of a closed solid starts some
        // edge.
        return !EdgesWhere(m_body, [&](const Polykern::Edge& edge) {
                    return edge.point().isEqual(point);
                }).empty();
    }

    bool HasEdge(const KvGePoint3d& from, const KvGePoint3d& to) const
    {
        // Matches one direction only. The two faces at an edge run along it in opposite ways, so
        // either order of the ends finds it.
        const auto joinsThem = [&](const Polykern::Edge& edge) {
            return edge.point().isEqual(from) && edge.endPoint().isEqual(to);
        };
        return !EdgesWhere(m_body, joinsThem).empty();
    }
};

TEST_F(MeshMod, RaisedCentreMakesAPyramidAlsoWhenRefiledOrCopied)
{
    EXPECT_EQ(m_mesh.SetVertex({500, 500}, 60, nullptr, &m_body), 0);
    const std::unique_ptr<ZelxIFeature> copy(m_mesh.CreateCopy());
    ZelxIFeature* const features[] = {&m_mesh, &Refiled<ZelxFeatureMeshMod>(), copy.get()};
    for (ZelxIFeature* feature : features) {
        m_body = Slab();
        EXPECT_TRUE(feature->ApplyFeature(m_body, nullptr, nullptr));
        EXPECT_THAT(m_body, HasVolume(2.2e8));
        EXPECT_EQ(Solid().faceCount(), 9);
    }
}

TEST_F(MeshMod, ReshapesTheTopByItsOffsetsAndSegments)
{
    // The levels lie 50 above the top. The gable adds 1000 * 50 / 2 * 1000 = 2.5e7 and the plateau
    // 50 / 3 * (1e6 + 1.6e5 + 4e5) = 2.6e7. Segments that name a missing offset or join one to
    // itself are passed over, and two offsets 0.0001 apart leave the slab as it was.
    const struct
    {
        const char* shape;
        std::vector<KvGePoint2d> points;
        Segments segments;
        double volume;
        int faces;
    } cases[] = {
        {"nothing", {}, {{0, 1}}, kSlabVolume, 6},
        {"a point beside the slab", {{1200, 500}}, {}, kSlabVolume, 6},
        {"a pent roof", {{0, 0}, {0, 1000}}, {}, 2.25e8, 6},
        {"a gable roof", {{500, 0}, {500, 1000}}, {{0, 1}, {1, 1}, {0, 7}, {-1, 0}}, 2.25e8, 7},
        {"a hip roof", {{400, 500}, {600, 500}}, {{0, 1}}, kSlabVolume + 50 * 1000 * 2200 / 6.0, 9},
        {"a plateau",
         {{300, 300}, {700, 300}, {700, 700}, {300, 700}},
         {{0, 1}, {1, 2}, {2, 3}, {3, 0}},
         2.26e8,
         10},
        {"two offsets on one vertex", {{500, 500}, {500, 500.0001}}, {}, kSlabVolume, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        m_body = Slab();
        ASSERT_EQ(ReadDwg(Record(c.points, c.segments), m_mesh), Kvad::eOk);
        EXPECT_TRUE(Apply());
        EXPECT_THAT(m_body, HasVolume(c.volume));
        EXPECT_EQ(Solid().faceCount(), c.faces);
    }
}

TEST_F(MeshMod, SegmentsThatShareAVertexAllBecomeEdges)
{
    SetLevel({500, 0}, {500, 1000}, 300);
    SetLevel({500, 0}, {0, 900}, 300);
    SetLevel({500, 0}, {1000, 900}, 300);
    // Changes the level of an offset that is already there. With all ends at 300 the three
    // segments would lie in one plane and need not show as edges.
    SetLevel({0, 900}, 400);
    SetLevel({1000, 900}, 400);
    EXPECT_TRUE(Apply());
    EXPECT_TRUE(HasEdge({500, 0, 300}, {500, 1000, 300}));
    EXPECT_TRUE(HasEdge({500, 0, 300}, {0, 900, 400}));
    EXPECT_TRUE(HasEdge({500, 0, 300}, {1000, 900, 400}));
}

TEST_F(MeshMod, VerticesOnAStraightEdgeAreDraggedAlong)
{
    // These split two edges of the top. Raising the edge x = 0 by 100 must take them to 275, 240
    // and 300; only then does the top stay one face and the volume grow by 100 * 1000 * 1000 / 2 =
    // 5e7.
    for (const KvGePoint3d& point :
         {KvGePoint3d(250, 0, 200), KvGePoint3d(600, 0, 200), KvGePoint3d(0, 300, 200)}) {
        Polykern::Edge* edge = nullptr;
        Solid().addVertex(ZeltGe::GetIntersectedFace(Solid(), {{1, 1, 500}, {0, 0, -1}}, edge), point);
    }
    SetLevel({0, 0}, {0, 1000}, 300);
    EXPECT_TRUE(Apply());
    EXPECT_THAT(m_body, HasVolume(2.5e8));
    EXPECT_EQ(Solid().faceCount(), 6);
}

TEST_F(MeshMod, VerticesBetweenEndsThatCoincideStayPut)
{
    /// The host's tolerance for equal points, for as long as it lives.
    class HostTolerance
    {
    public:
        explicit HostTolerance(double distance) : m_saved(KvGeContext::gTol.equalPoint())
        {
            KvGeContext::gTol.setEqualPoint(distance);
        }
        HostTolerance(const HostTolerance&) = delete;
        HostTolerance& operator=(const HostTolerance&) = delete;
        ~HostTolerance() { KvGeContext::gTol.setEqualPoint(m_saved); }

    private:
        double m_saved;
    };

    // The top face has an edge of 6e-6 along the X axis, split in its middle, and the corner at the
    // origin is raised: the middle vertex lies on a straight run between the two ends of that edge.
    const KvGePoint3d middle(3e-6, 0, 200);
    SetLevel({0, 0}, 300);
    const struct
    {
        double tolerance;
        bool stays;
    } cases[] = {{1e-10, false}, {1e-5, true}};
    // The edge of 6e-6 is longer than 1e-10 but shorter than 1e-5, so its ends are two points in
    // the first case and coincide in the second.
    for (const auto& c : cases) {
        m_body = ZeltGe::MultiBody(
            Solids::Prism({{0, 0, 0}, {6e-6, 0, 0}, {1000, 500, 0}, {0, 1000, 0}}, {0, 0, 200}));
        const auto shortEdge = EdgesWhere(m_body, [](const Polykern::Edge& edge) {
            return edge.point().isEqual({0, 0, 200}) && edge.endPoint().isEqual({6e-6, 0, 200});
        });
        ASSERT_EQ(shortEdge.size(), 1U);
        Solid().splitEdge(shortEdge.front(), middle);

        // Set only after the edge is split, so that the body is built with the usual tolerance.
        const HostTolerance tolerance(c.tolerance);
        EXPECT_TRUE(Apply());
        EXPECT_TRUE(HasVertexAt({0, 0, 300}));
        EXPECT_EQ(HasVertexAt(middle), c.stays) << c.tolerance;
    }
}

TEST_F(MeshMod, MovesTheBodyThatIsOnTopInItsCoordinateSystemWhichATransformLeaves)
{
    m_body.AddBody(ZeltGe::Body(Box({400, 400, -130}, {600, 600, -100})));
    // Half a turn that maps (x, y, z) to (x, 1000 - y, 20 - z). In the mesh's system the slab's
    // top is then at 20 and the small box's at 150, so the box is on top and a height of 30 gives
    // level 180.
    m_mesh.SetCs(KvGeMatrix3d::rotation(KvGe::kPi, KvGeVector3d::kXAxis, {0, 500, 10}));
    m_mesh.SetVertex({500, 450}, 30, nullptr, &m_body);
    EXPECT_NEAR(Offset(0).m_dOffset, 180, 1e-9);

    m_mesh.TransformFeatureBy(KvGeMatrix3d::translation({70, 0, 0}));
    EXPECT_TRUE(Apply());
    // Level 180 at (500, 450) maps back to this point; x would be 570 had the mesh's system
    // followed the transform. The volume adds the box, 1.2e6, and its pyramid, 200 * 200 * 30 / 3
    // = 4e5.
    EXPECT_TRUE(HasVertexAt({500, 550, -160}));
    EXPECT_THAT(m_body, HasVolume(kSlabVolume + 1.6e6));
}

TEST_F(MeshMod, MoveThatWouldSpoilOneBodyIsUndoneInAll)
{
    // Below the bottom, far below it, and not a number. The first slab's move to 260 would do by
    // itself but must be undone with the second's, and no inserted vertex may stay behind.
    for (const double level : {-50.0, -5000.0, std::nan("")}) {
        m_body = Slab();
        m_body.AddBody(ZeltGe::Body(Box({2000, 0, 0}, {3000, 1000, 200})));
        SetLevel({500, 500}, 260);
        SetLevel({2500, 500}, level);
        EXPECT_TRUE(Apply());
        EXPECT_THAT(m_body, HasVolume(2 * kSlabVolume)) << level;
        EXPECT_FALSE(HasVertexAt({2500, 500, 200}));
    }

    m_body = {};
    EXPECT_FALSE(Apply());
}

TEST_F(MeshMod, GrooveThroughTheBottomIsUndone)
{
    SetLevel({500, 0}, {500, 1000}, -50);
    EXPECT_TRUE(Apply());
    EXPECT_THAT(m_body, HasVolume(kSlabVolume));
}

TEST_F(MeshMod, OffsetInLineWithTheEdgeOfAHoleDoesNotDragItsCorner)
{
    Solid() -= Box({400, 400, -1}, {600, 600, 201});
    // The point lies on the extension of the hole's edge x = 400, 50 short of its corner.
    SetLevel({400, 350}, 260);
    EXPECT_TRUE(Apply());
    EXPECT_TRUE(HasVertexAt({400, 350, 260}));
    EXPECT_TRUE(HasVertexAt({400, 400, 200}));
}

TEST_F(MeshMod, SeamsStaySmoothOnlyOnCylinders)
{
    const auto seamCount = [&] { return EdgesWhere(m_body, std::mem_fn(&Polykern::Edge::isApprox)).size(); };
    // Eight sides around give eight seams on the cylinder and eight on the taper, each counted
    // from both its faces: 32. After a move only the cylinder's 16 are left.
    const Polykern::Point3d taper[] = {{0, 0, 0}, {10, 0, 0}, {10, 0, 5}, {6, 0, 9}, {0, 0, 9}};
    m_body = ZeltGe::MultiBody(Polykern::Body::axisRevolution(taper, nullptr, 5, {0, 1, 0},
                                                              {{0, 0, 0}, {0, 0, 1}}, KvGe::kTwoPi, 8));
    EXPECT_TRUE(Apply());
    EXPECT_EQ(seamCount(), 32U);

    SetLevel({0, 0}, 10);
    EXPECT_TRUE(Apply());
    EXPECT_EQ(seamCount(), 16U);
}

TEST_F(MeshMod, HeightCountsFromTheTopAndStopsAboveTheBottom)
{
    // The top is at 200 and a level stops at 0.01: a height of -199.995 would give 0.005 and is
    // lifted to 0.01, while -200.5 further down passes the bottom and is refused.
    const struct
    {
        double height;
        double level;
    } cases[] = {{50, 250}, {0, 200}, {-50, 150}, {-199.995, 0.01}, {-200, 0.01}};
    for (const auto& c : cases) {
        EXPECT_EQ(m_mesh.SetVertex({100, 100}, c.height, nullptr, &m_body), 0);
        EXPECT_NEAR(Offset(0).m_dOffset, c.level, 1e-9) << c.height;
    }

    const ZeltGe::MultiBody nothing;
    const DwgBytes before = DwgBytesOf(m_mesh);
    EXPECT_EQ(m_mesh.SetVertex({100, 100}, -200.5, nullptr, &m_body), ZelxFeatureMeshMod::kFailed);
    EXPECT_EQ(m_mesh.SetVertex({-5, 100}, 10, nullptr, &m_body), ZelxFeatureMeshMod::kFailed);
    EXPECT_EQ(m_mesh.SetVertex({100, 100}, 10, nullptr, &nothing), ZelxFeatureMeshMod::kFailed);
    EXPECT_EQ(DwgBytesOf(m_mesh), before);
    EXPECT_EQ(m_mesh.SetSegment({100, 100}, {-5, 100}, 10, nullptr, &m_body), ZelxFeatureMeshMod::kFailed);
}

TEST_F(MeshMod, PointIsTakenFromTheTransformedPlaneIntoTheMeshPlane)
{
    const KvGeMatrix3d turn = KvGeMatrix3d::rotation(KvGe::kHalfPi, KvGeVector3d::kZAxis);
    m_mesh.SetCs(KvGeMatrix3d::translation({-100, 0, 40}));
    // The quarter turn takes (10, 20) to (-20, 10), and the mesh's origin at x = -100 makes that
    // (80, 10).
    EXPECT_EQ(m_mesh.SetVertex({10, 20}, 0, &turn, nullptr), 0);
    EXPECT_THAT(Offset(0).m_Vertex, IsAt(80, 10));
    EXPECT_FALSE(m_mesh.IsChangingGeom());

    // Without a transform the point is already one in the mesh plane. At 0.05 away it still means
    // the same offset, which gets the new level but keeps its place.
    EXPECT_EQ(SetLevel({80.05, 10}, 7), 0);
    EXPECT_THAT(Offset(0).m_Vertex, IsAt(80, 10));
    EXPECT_TRUE(m_mesh.IsChangingGeom());

    EXPECT_FALSE(m_mesh.DeleteVertex({10, 20}, nullptr));
    EXPECT_TRUE(m_mesh.DeleteVertex({10, 20}, &turn));
    EXPECT_TRUE(m_mesh.IsEmpty());
}

TEST_F(MeshMod, SegmentsAreSetOnceAndGoWithTheirOffsets)
{
    EXPECT_EQ(SetLevel({0, 0}, {10, 0}, 250), 0);
    EXPECT_EQ(SetLevel({0, 0}, {20, 0}, 250), 1);
    EXPECT_EQ(SetLevel({20, 0}, {0, 0}, 250), 1);
    // Both ends fall on one offset: the answer is that offset's index, 3, and no segment is added.
    EXPECT_EQ(SetLevel({30, 0}, {30.05, 0}, 250), 3);
    m_mesh.SetEditDrawMode(5);
    EXPECT_EQ(DwgBytesOf(m_mesh), Record({{0, 0}, {10, 0}, {20, 0}, {30, 0}}, {{0, 1}, {0, 2}}, 5));

    // Segment {0, 1} goes with offset 1, and {0, 2} becomes {0, 1} because the later offsets move
    // down by one.
    EXPECT_TRUE(m_mesh.DeleteVertex({10, 0}, nullptr));
    EXPECT_FALSE(m_mesh.DeleteSegment({10, 0}, {0, 0}, nullptr));
    EXPECT_EQ(DwgBytesOf(m_mesh), Record({{0, 0}, {20, 0}, {30, 0}}, {{0, 1}}, 5));
    // Deleting a segment takes the offsets at its ends with it.
    EXPECT_TRUE(m_mesh.DeleteSegment({0, 0}, {20, 0}, nullptr));
    EXPECT_EQ(DwgBytesOf(m_mesh), Record({{30, 0}}, {}, 5));
}

TEST_F(MeshMod, OffsetsAreAListAttribute)
{
    EXPECT_TRUE(m_mesh.SetAttrNum(ZelxAtt::kVertexOffsets, 2));
    EXPECT_FALSE(m_mesh.SetAttrNum(ZelxAtt::kVertexOffsets, -1));
    EXPECT_FALSE(m_mesh.SetAttrNum(ZELX_ATT_CONTOUR, 1));
    EXPECT_EQ(OffsetCount(), 2);
    EXPECT_EQ(m_mesh.GetAttribute(ZelxAtt::kVertexOffsets, 2), nullptr);
    EXPECT_EQ(m_mesh.GetAttribute(ZelxAtt::kVertexOffsets, -1), nullptr);
    EXPECT_NE(m_mesh.GetAttribute(ZELX_ATT_COORD_SYSTEM3D, -1), nullptr);
}

TEST_F(MeshMod, ListsDoNotOutgrowTheirFiledCounts)
{
    // 32767 segments fill the signed 16-bit count. One that exists can still be set, whichever way
    // round it is given, but a new one is refused.
    ASSERT_EQ(ReadDwg(Record({{0, 0}, {10, 0}}, Segments(32767, {0, 1})), m_mesh), Kvad::eOk);
    EXPECT_EQ(SetLevel({10, 0}, {0, 0}, 1), 0);
    EXPECT_EQ(SetLevel({10, 0}, {20, 0}, 1), ZelxFeatureMeshMod::kFailed);

    m_mesh.SetAttrNum(ZelxAtt::kVertexOffsets, 32766);
    EXPECT_EQ(SetLevel({30, 0}, 1), 32766);
    EXPECT_EQ(SetLevel({40, 0}, 1), ZelxFeatureMeshMod::kFailed);
    EXPECT_EQ(OffsetCount(), 32767);

    EXPECT_FALSE(m_mesh.SetAttrNum(ZelxAtt::kVertexOffsets, 32768));
    EXPECT_EQ(OffsetCount(), 32767);
}

TEST_F(MeshMod, ReadsOlderAndRefusesNewerRecords)
{
    SetLevel({0, 0}, {10, 0}, 1);
    ExpectTruncatedDwgRefused(m_mesh);
    // A version 1 record says nothing about segments, so the {0, 1} set above stays, even with a
    // single offset left.
    EXPECT_EQ(ReadDwg(RecordBeforeSegments(1, {{5, 5}}), m_mesh), Kvad::eOk);
    EXPECT_EQ(DwgBytesOf(m_mesh), Record({{5, 5}}, {{0, 1}}));
    // A negative count is read as an empty list.
    EXPECT_EQ(ReadDwg(RecordBeforeSegments(2, {}).Int16(-3), m_mesh), Kvad::eOk);
    EXPECT_EQ(DwgBytesOf(m_mesh), Record({}, {}));

    EXPECT_EQ(ReadDwg(FeaturePart().Int16(3), m_mesh), Kvad::eNewerVersion);
    const DwgRecord withNewerOffset = FeaturePart().Int16(2).Int16(1).Int16(2);
    EXPECT_EQ(ReadDwg(withNewerOffset, m_mesh), Kvad::eNewerVersion);
}

} // namespace
