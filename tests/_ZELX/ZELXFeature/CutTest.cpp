/*
 * Checks the cut of a solid by a plane, with or without a depth that limits it to a slab, and the
 * stored form of that cut. The plane is set through the feature's attributes as three points,
 * whose order gives the normal. Each cut is applied to a new beam of 1000 x 200 x 300 and judged
 * mainly by the volume left: what lies below x = 400 is 400 x 200 x 300 = 2.4e7 of 6e7.
 */
#include "FeatureFixture.h"

#include "ZelxFeatureCut.h"

#include <limits>

namespace {

class Cut : public FeatureFixture
{
protected:
    using Points = ZelxAAbstractHalfplane3d::Points;

    /// At x = 400, facing +X.
    static constexpr Points kAcross = {{{400, 0, 0}, {400, 1, 0}, {400, 0, 1}}};

    Cut() { SetPlane(kAcross); }

    void SetPlane(const Points& points)
    {
        for (const int index : {0, 1, 2})
            m_cut.GetData()->SetAttrValue(ZELX_ATT_HALFPLANE, ZELX_PAR_POINT, points[index], kSingleValue,
                                          index);
    }

    static ZeltGe::MultiBody BeamCutBy(ZelxIFeature& cut)
    {
        ZeltGe::MultiBody body = Beam();
        EXPECT_TRUE(cut.ApplyFeature(body, nullptr, nullptr));
        return body;
    }

    // Holds everything up to and including the plane; the caller appends what the given version
    // stores behind it.
    static DwgRecord RecordWithPlane(int version)
    {
        ZelxAAbstractHalfplane3d plane;
        plane.SetPoints(kAcross);
        return ConnectionPart().Int16(version).Nested(DwgBytesOf(plane));
    }

    ZelxFeatureCut& m_cut = Create<ZelxFeatureCut>(ZelxISvFeature::eCut);
};

TEST_F(Cut, RemovesTheSideOfTheNormal)
{
    EXPECT_THAT(BeamCutBy(m_cut), HasVolume(2.4e7));
    // The reversed order turns the normal to -X, so the 400 below the plane goes and 600 x 200 x
    // 300 = 3.6e7 stays.
    SetPlane({kAcross[2], kAcross[1], kAcross[0]});
    EXPECT_THAT(BeamCutBy(m_cut), HasVolume(3.6e7));
}

TEST_F(Cut, ADepthRemovesASlabOnTheSideOfItsSign)
{
    const struct
    {
        // A depth of 100 takes x = 400 to 500, which is 6e6, and leaves 5.4e7; -100 takes 300 to
        // 400 instead. A depth of 0 is a slab without thickness and removes nothing. Depths that
        // reach past the beam, up to the huge ones, cut like a plane alone.
        double depth, volume;
        bool keeps350, keeps450;
    } cases[] = {
        {100, 5.4e7, true, false},   {-100, 5.4e7, false, true},  {0, kBeamVolume, true, true},
        {5000, 2.4e7, true, false},  {-5000, 3.6e7, false, true}, {2e38, 2.4e7, true, false},
        {-1e38, 3.6e7, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        m_cut.m_depth.Set(c.depth);
        ZeltGe::MultiBody body = BeamCutBy(m_cut);
        EXPECT_THAT(body, HasVolume(c.volume));
        // The volume is the same for 100 and -100, so one point on either side of the plane tells
        // which slab has gone.
        EXPECT_EQ(body.SingleBody().PolykernBody().contains({350, 100, 150}), c.keeps350);
        EXPECT_EQ(body.SingleBody().PolykernBody().contains({450, 100, 150}), c.keeps450);
    }
}

TEST_F(Cut, MovesWithTheFeature)
{
    // To x = 150, then round to y = 150.
    m_cut.TransformFeatureBy(KvGeMatrix3d::translation({-250, 0, 0}));
    m_cut.TransformFeatureBy(KvGeMatrix3d::rotation(KvGe::kHalfPi, KvGeVector3d::kZAxis));
    // The plane now faces +Y at y = 150, which leaves 1000 x 150 x 300.
    EXPECT_THAT(BeamCutBy(m_cut), HasVolume(4.5e7));
    EXPECT_THAT(BeamCutBy(Refiled<ZelxFeatureCut>()), HasVolume(4.5e7));
}

TEST_F(Cut, CutsOnlyTheFirstSolid)
{
    ZeltGe::MultiBody body = Beam();
    // The plane at x = 400 crosses this second beam too, yet its full volume has to remain.
    body.AddBody(ZeltGe::Body(Box({0, 500, 0}, {1000, 700, 300})));
    EXPECT_TRUE(m_cut.ApplyFeature(body, nullptr, nullptr));
    EXPECT_THAT(body, HasVolume(2.4e7 + kBeamVolume));
}

TEST_F(Cut, ChangesNothingWhileDisabled)
{
    m_cut.m_isEnabled = false;
    EXPECT_THAT(BeamCutBy(m_cut), HasVolume(kBeamVolume));
    // The switch is not stored, so the copy read back cuts again.
    EXPECT_THAT(BeamCutBy(Refiled<ZelxFeatureCut>()), HasVolume(2.4e7));
}

TEST_F(Cut, FailsWithoutASolidOrAPlane)
{
    // The cut by a plane alone and the cut of a slab both have to refuse these inputs.
    for (const double depth : {ZelxFeatureCut::kNoDepth, 100.0}) {
        m_cut.m_depth.Set(depth);
        SetPlane(kAcross);
        ZeltGe::MultiBody body;
        EXPECT_FALSE(m_cut.ApplyFeature(body, nullptr, nullptr));

        body = Beam();
        // The first set is three times the origin. The second lies on one line, in steps of (0.1,
        // 0.3, 0.7) and six times that, but rounding can leave its cross product slightly off
        // zero, so an exact comparison would not do.
        for (const Points& collinear :
             {Points(), Points{{{100.1, 0.3, 0.7}, {100.2, 0.6, 1.4}, {100.7, 2.1, 4.9}}}}) {
            SetPlane(collinear);
            EXPECT_FALSE(m_cut.ApplyFeature(body, nullptr, nullptr));
            EXPECT_THAT(body, HasVolume(kBeamVolume));
        }
    }
}

TEST_F(Cut, ASlabWhoseSecondSectionFailsLosesNothing)
{
    // The plane itself is valid and only the far side of the slab, at a distance that is not a
    // number, cannot be cut. The body may therefore change only after both sections have
    // succeeded.
    m_cut.m_depth.Set(std::numeric_limits<double>::quiet_NaN());
    ZeltGe::MultiBody body = Beam();
    EXPECT_FALSE(m_cut.ApplyFeature(body, nullptr, nullptr));
    EXPECT_THAT(body, HasVolume(kBeamVolume));
}

TEST_F(Cut, ReadsEveryStoredVersion)
{
    // Version 2 added the depth and version 3 the switch for colouring edges. What an older record
    // lacks reads as no depth and as colouring switched on; writing always uses the newest layout.
    const DwgBytes depth = DwgBytesOf(ZelxADouble(100));
    const struct
    {
        DwgBytes record;
        double volume;
        bool colorsEdges;
    } cases[] = {
        {RecordWithPlane(1), 2.4e7, true},
        {RecordWithPlane(2).Nested(depth), 5.4e7, true},
        {RecordWithPlane(3).Nested(depth).UInt8(0), 5.4e7, false},
    };
    for (const auto& c : cases) {
        ZelxFeatureCut read;
        EXPECT_EQ(ReadDwg(c.record, read), Kvad::eOk);
        EXPECT_THAT(BeamCutBy(read), HasVolume(c.volume));
        EXPECT_EQ(read.m_colorsEdges, c.colorsEdges);
    }

    m_cut.m_depth.Set(100);
    m_cut.m_colorsEdges = false;
    EXPECT_EQ(DwgBytesOf(m_cut), cases[2].record);
    ExpectTruncatedDwgRefused(m_cut);
}

TEST_F(Cut, StopsReadingAtAnyNewerPart)
{
    // Each record ends with a version number higher than the reader knows, at a different level of
    // nesting.
    const DwgBytes newer[] = {
        DwgRecord().Int16(4),
        DwgRecord().Int16(3).Int32(99),
        DwgRecord().Int16(3).Nested(DwgBytesOf(ZelxACoordSystem3d())).Int32(99),
        FeaturePart().Int16(2),
        ConnectionPart().Int16(4),
        ConnectionPart().Int16(3).Int32(99),
        RecordWithPlane(3).Int32(99),
    };
    for (const DwgBytes& record : newer) {
        KvDbMemoryDwgFiler filer(DwgRecord().Nested(record).Double(0).Bytes());
        EXPECT_EQ(m_cut.dwgInFields(&filer), Kvad::eNewerVersion) << record.size();
        // The double behind the record is a marker: if exactly its 8 bytes are unread, nothing was
        // read past the newer version number.
        EXPECT_EQ(filer.numUnreadBytes(), sizeof(double)) << record.size();
    }
}

} // namespace
