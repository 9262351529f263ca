/*
 * Tests a sweep feature that holds a profile, a path and a limit, which is either a plane or
 * another profile with its path. Applying it cuts the member beyond the limit plane, while
 * ExtendPath works out how long a path must be for the swept body to pass the limit. The other
 * tests cover colouring, attribute access, transformation and the filed record. Most of them
 * change m_sweep step by step, so later expectations build on the setters called before them.
 */
#include "LimitPlanes.h"

#include "ZelxFeatureSweep.h"

namespace {

/// A rectangle across the X axis.
ZelxComposedProfile3d Rectangle(double x, double width, double height)
{
    // The sweep serves just as a builder: SetContour turns the four corners into a composed
    // profile.
    ZelxFeatureSweep sweep;
    sweep.SetContour({{x, 0, 0}, {x, width, 0}, {x, width, height}, {x, 0, height}});
    return sweep.GetProfile();
}

class Sweep : public FeatureFixture
{
protected:
    Sweep()
    {
        m_sweep.SetProfile(m_profile);
        m_sweep.SetPath(m_line, m_line);
    }

    bool Apply() { return m_sweep.ApplyFeature(m_body, nullptr, nullptr); }

    /// Negative when the path is not extended.
    double ExtendedLength()
    {
        // The start is deliberately off the path, so the check for the origin shows that
        // ExtendPath wrote it.
        KvGePoint3d start(1, 1, 1);
        double length = 0.0;
        if (!m_sweep.GetBodyConstructFeature()->ExtendPath(start, length))
            return -1.0;
        EXPECT_THAT(start, IsAt(0, 0, 0));
        return length;
    }

    int SegmentCount() const
    {
        // Starts at -1 so that a failed query cannot pass for an empty contour.
        int count = -1;
        EXPECT_TRUE(m_sweep.GetAttrNum(ZELX_ATT_CONTOUR, count));
        return count;
    }

    const ZelxComposedProfile3d m_profile = Rectangle(0, 200, 300);
    const ZelxASingleSegment3d m_line = LinePath({0, 0, 0}, {100, 0, 0});
    ZelxFeatureSweep& m_sweep = Create<ZelxFeatureSweep>(ZelxISvFeature::eSweep);
    ZeltGe::MultiBody m_body = Beam();
};

TEST_F(Sweep, CutsOnlyAtAPlaneAndAlwaysBeyondIt)
{
    // With no limit set there is nothing to cut at. A limit path makes the call succeed without
    // cutting, and a plane of three equal points makes it fail, so the volume is still whole
    // below.
    EXPECT_FALSE(Apply());
    m_sweep.SetLimitPath(m_profile, m_line, true);
    EXPECT_TRUE(Apply());
    m_sweep.SetLimitPlane(PlanePoints().data(), true);
    EXPECT_FALSE(Apply());
    EXPECT_THAT(m_body, HasVolume(kBeamVolume));

    // The flag is false here, yet the cut is made; it matters for extending the path. The beam's
    // section is 6e4, so the planes at 700 and 400 leave 4.2e7 and 2.4e7.
    m_sweep.SetLimitPlane(PlaneAtX(700).data(), false);
    EXPECT_TRUE(Apply());
    EXPECT_THAT(m_body, HasVolume(4.2e7));
    // The points are in reverse order, but the part beyond the plane along the path is still the
    // one removed.
    m_sweep.SetLimitPlane(Upright({400, 1}, {400, 0}).data(), false);
    EXPECT_TRUE(Apply());
    EXPECT_THAT(m_body, HasVolume(2.4e7));
}

TEST_F(Sweep, CurvedMemberLosesOnlyTheNearestPiece)
{
    // This second piece has a section of 3e4 and also crosses x = 400. It keeps its 3e7 because
    // the beam lies nearer to the path.
    m_body.AddBody(ZeltGe::Body(Box({0, 800, 0}, {1000, 900, 300})));
    m_sweep.SetPath(m_line, ArcPath(500));
    m_sweep.SetLimitPlane(PlaneAtX(400).data(), false);
    EXPECT_TRUE(Apply());
    EXPECT_THAT(m_body, HasVolume(2.4e7 + 3e7));
}

TEST_F(Sweep, ExtendsItsPathPastTheLimit)
{
    const struct
    {
        const char* what;
        ZelxASingleSegment3d path;
        PlanePoints limit;
        ZelxFeatureSweep::EAdjustPlane adjust;
        double length;
    } cases[] = {
        {"square", m_line, PlaneAtX(400), {}, 2 * (400 + 5)},
        {"slanted", m_line, Upright({400, 0}, {300, 100}), {}, 2 * (400 + 200 + 5)},
        {"shorter than the path", m_line, PlaneAtX(10), {}, 100},
        {"to be adjusted", m_line, PlaneAtX(45), ZelxFeatureSweep::eAdjustSecPlane, 750},
        {"along the plane", m_line, Upright({0, 50}, {10000, 45}), {}, -1},
        {"no plane", m_line, {}, {}, -1},
        {"a wide arc", ArcPath(1000), PlaneAtX(100), {}, KvGe::kTwoPi * (100 + 200 + 5)},
        {"a tight arc", ArcPath(100), PlaneAtX(100), ZelxFeatureSweep::eAdjustSecPlane,
         0.7 * KvGe::kPi * 100},
    };
    for (const auto& c : cases) {
        m_sweep.SetPath(c.path, c.path);
        m_sweep.SetLimitPlane(c.limit.data(), true);
        m_sweep.SetPlaneAdjust(c.adjust, c.limit.data());
        EXPECT_NEAR(ExtendedLength(), c.length, 1e-6) << c.what;
    }
}

TEST_F(Sweep, ExtendsPastALimitProfileOnlyWhenAskedAndAble)
{
    m_sweep.SetLimitPath(Rectangle(600, 300, 400), m_line, true);
    // The 500 is the diagonal of the 300 by 400 limit profile.
    EXPECT_NEAR(ExtendedLength(), 2 * (600 + 500), 1e-6);
    m_sweep.SetLimitPath(Rectangle(600, 300, 400), m_line, false);
    EXPECT_LT(ExtendedLength(), 0);
    m_sweep.SetLimitPath({}, m_line, true);
    EXPECT_LT(ExtendedLength(), 0);

    // A record without a limit leaves the path at its own length, which differs from a limit that
    // asks for no extension.
    const DwgRecord withoutLimit =
        ConnectionPart().Int16(7).Nested(DwgBytesOf(m_profile)).Nested(DwgBytesOf(m_line)).UInt8(0).UInt8(0);
    ASSERT_EQ(ReadDwg(withoutLimit, m_sweep), Kvad::eOk);
    EXPECT_EQ(ExtendedLength(), 100);

    m_sweep.SetLimitPlane(PlaneAtX(400).data(), true);
    m_sweep.SetProfile({});
    EXPECT_LT(ExtendedLength(), 0);
}

TEST_F(Sweep, ColoursTheFaceInItsLimitPlaneWhenAsked)
{
    // The plane coincides with the beam's end face. A colour alone does nothing until the limit
    // plane is chosen for colouring, and colour 0 turns it off again without clearing the face
    // already painted.
    m_sweep.SetLimitPlane(PlaneAtX(1000).data(), false);
    m_sweep.SetColor(3);
    EXPECT_FALSE(m_sweep.ApplyColor(m_body));
    m_sweep.SetColorizeType(ZelxFeatureSweep::eColorizeLimitPlane);
    EXPECT_TRUE(m_sweep.ApplyColor(m_body));
    m_sweep.SetColor(0);
    EXPECT_FALSE(m_sweep.ApplyColor(m_body));

    const auto colored =
        EdgesWhere(m_body, [](const Polykern::Edge& edge) { return edge.face()->color() == 3; });
    // Edges are selected by the colour of their face, so four of them mean one rectangular face.
    ASSERT_EQ(colored.size(), 4U);
    EXPECT_THAT(colored.front()->plane().normal, IsAt(1, 0, 0));
}

TEST_F(Sweep, ContourAttributeRunsThroughAllOuterContours)
{
    ZelxComposedProfile3d profiles = m_profile;
    profiles.front().Holes().push_back(m_profile.front().GetContour());
    // The outer contours now have 4 and 3 segments, seven in all; the hole's four do not count.
    // Index 5 therefore falls on segment 5 - 4 = 1 of the second contour.
    profiles.emplace_back().Contour().resize(3);
    m_sweep.SetProfile(profiles);
    EXPECT_EQ(SegmentCount(), 7);
    EXPECT_EQ(m_sweep.GetAttribute(ZELX_ATT_CONTOUR, 5), &m_sweep.GetProfile()[1].GetContour()[1]);
    EXPECT_EQ(m_sweep.GetAttribute(ZELX_ATT_CONTOUR, 7), nullptr);
    EXPECT_EQ(m_sweep.GetAttribute(ZELX_ATT_CONTOUR, -1), nullptr);

    // A negative count is refused and leaves the contours alone. Shrinking to five keeps the first
    // contour's third corner where it was.
    EXPECT_FALSE(m_sweep.SetAttrNum(ZELX_ATT_CONTOUR, -1));
    EXPECT_EQ(SegmentCount(), 7);
    EXPECT_TRUE(m_sweep.SetAttrNum(ZELX_ATT_CONTOUR, 5));
    EXPECT_EQ(SegmentCount(), 5);
    EXPECT_THAT(m_sweep.GetProfile()[0].GetContour()[2].GetFirstPoint(), IsAt(0, 200, 300));

    KvGePoint3d end;
    // The index 9 is ignored, since the path is a single value.
    EXPECT_TRUE(m_sweep.GetAttrValue(ZELX_ATT_DIRECTION, ZELX_PAR_LASTPOINT, end, 9, kSingleValue));
    EXPECT_THAT(end, IsAt(100, 0, 0));
}

TEST_F(Sweep, TransformLeavesTheLimitPathAndTheAdjustPlane)
{
    const KvGeMatrix3d shift = KvGeMatrix3d::translation({50, 0, 0});
    ZelxFeatureSweep expected;
    // Shifted while still empty and then given geometry already moved by 50, so its record shows
    // what m_sweep should hold after the real transform.
    expected.TransformFeatureBy(shift);
    expected.SetProfile(Rectangle(50, 200, 300));
    expected.SetPath(LinePath({50, 0, 0}, {150, 0, 0}), LinePath({50, 0, 0}, {150, 0, 0}));
    m_sweep.SetLimitPlane(PlaneAtX(400).data(), true);
    // A copy is shifted, so that m_sweep itself is transformed once, further down. The copy's
    // plane moves from 400 to 450 and leaves 450 * 6e4 = 2.7e7.
    const std::unique_ptr<ZelxIFeature> limitedByPlane(m_sweep.CreateCopy());
    limitedByPlane->TransformFeatureBy(shift);
    EXPECT_TRUE(limitedByPlane->ApplyFeature(m_body, nullptr, nullptr));
    EXPECT_THAT(m_body, HasVolume(2.7e7));

    // Both sweeps get the same limit path and adjust plane, but afterwards just m_sweep is
    // transformed. Equal records then mean that these two did not move.
    for (ZelxFeatureSweep* sweep : {&m_sweep, &expected}) {
        sweep->SetLimitPath(m_profile, m_line, true);
        sweep->SetPlaneAdjust(ZelxFeatureSweep::eAdjustNearPlane, PlaneAtX(7).data());
    }
    EXPECT_EQ(m_sweep.TransformFeatureBy(shift), Kvad::eOk);
    EXPECT_EQ(DwgBytesOf(m_sweep), DwgBytesOf(expected));
}

TEST_F(Sweep, ReadsEveryStoredVersion)
{
    ZelxFeatureSweep expected;
    // Reads the fields under the given version and compares by filing the result again, so a field
    // an old version lacks must come out with the default held by `expected`.
    const auto expectRead = [&](int version, const DwgRecord& fields) {
        ZelxFeatureSweep read;
        EXPECT_EQ(ReadDwg(ConnectionPart().Int16(version).Nested(fields), read), Kvad::eOk) << version;
        EXPECT_EQ(DwgBytesOf(read), DwgBytesOf(expected)) << version;
    };
    const DwgRecord profile = DwgRecord().Nested(DwgBytesOf(m_profile));
    const DwgRecord path = DwgRecord().Nested(DwgBytesOf(m_line));
    const DwgRecord limit = DwgRecord().UInt8(1).Nested(PlaneRecord(PlaneAtX(400))).UInt8(1);
    const DwgBytes otherPlane = PlaneRecord(PlaneAtX(7));

    expectRead(1, {});
    expected.SetProfile(m_profile);
    expectRead(2, profile);
    expectRead(3, profile);
    // The second path stays empty until version 8, the first that stores it.
    expected.SetPath(m_line, {});
    expectRead(4, DwgRecord(profile).Nested(path));

    expected.SetLimitPlane(PlaneAtX(400).data(), true);
    expected.SetColorizeType(ZelxFeatureSweep::eColorizeLimitPlane);
    // Version 5 has one more plane, before the path. It must be read to keep the following fields
    // in step, and its value must not reach the result.
    expectRead(5, DwgRecord(profile).Nested(otherPlane).Nested(path).Nested(limit).UInt8(1));
    DwgRecord fields = DwgRecord(profile).Nested(path).Nested(limit).UInt8(1);
    expectRead(6, fields);
    expectRead(7, fields);
    expected.SetPath(m_line, ArcPath(500));
    // Nested and UInt8 extend `fields` itself, so after the version 9 call it holds the complete
    // current record, which the write check below reuses. The order of these calls matters.
    expectRead(8, fields.Nested(DwgBytesOf(ArcPath(500))));
    expected.SetPlaneAdjust(ZelxFeatureSweep::eAdjustNearPlane, PlaneAtX(7).data());
    expectRead(9, fields.UInt8(2).Nested(otherPlane));

    EXPECT_EQ(DwgBytesOf(expected), ConnectionPart().Int16(9).Nested(fields).Bytes());
    EXPECT_EQ(ReadDwg(ConnectionPart().Int16(10), m_sweep), Kvad::eNewerVersion);
    // The 2 stands where the profile's own version is read, so an error inside a nested part has
    // to reach the caller.
    const DwgRecord withNewerProfile = ConnectionPart().Int16(9).Int16(2).Nested(fields);
    EXPECT_EQ(ReadDwg(withNewerProfile, m_sweep), Kvad::eNewerVersion);
}

TEST_F(Sweep, FilesALimitPathBeforeItsProfile)
{
    m_sweep.SetLimitPath(Rectangle(600, 300, 400), ArcPath(500), true);
    DwgRecord record = ConnectionPart().Int16(9).Nested(DwgBytesOf(m_profile)).Nested(DwgBytesOf(m_line));
    // The path comes before the profile here, the reverse of SetLimitPath's arguments. The leading
    // 2 marks a limit path, where a plane is filed with 1.
    record.UInt8(2).Nested(DwgBytesOf(ArcPath(500))).Nested(DwgBytesOf(Rectangle(600, 300, 400))).UInt8(1);
    record.UInt8(0).Nested(DwgBytesOf(m_line)).UInt8(0).Nested(PlaneRecord({}));
    EXPECT_EQ(DwgBytesOf(Refiled<ZelxFeatureSweep>()), record.Bytes());
}

} // namespace
