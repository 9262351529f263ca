/*
 * Checks a cut whose tool is a prism: a polyline is extruded through the member's solid, and the
 * cut type decides whether the side of an open line, the inside or the outside of a closed shape
 * is removed. Define fills the attributes and then records the member's placement, and from this
 * the cut later follows a member that was moved or stretched. Results are judged by volume, by
 * points or by the extents that remain. Questions about single edges need a query started
 * beforehand.
 */
#include "FeatureFixture.h"

#include "ZelxFeatureCutWithPolyline.h"

namespace {

using Feature = ZelxFeatureCutWithPolyline;
using Corners = std::vector<KvGePoint3d>;

// Measures 200 x 100, so through the beam's height of 300 it holds 6e6 of the 6e7; removing it
// leaves 5.4e7.
const Corners kRectangle = {{100, 50, 0}, {300, 50, 0}, {300, 150, 0}, {100, 150, 0}};
const Corners kLine = {{400, 0, 0}, {400, 200, 0}};

// Runs along the middle of the beam's width, at the height of its bottom face.
ZeltGe::SingleSegment3d AxisFromTo(double startX, double endX)
{
    return {KvGePoint3d(startX, 100, 0), KvGePoint3d(endX, 100, 0)};
}

class CutWithPolyline : public FeatureFixture
{
protected:
    CutWithPolyline()
    {
        m_member.SetSolid(Beam());
        m_member.SetAxis(AxisFromTo(0, 1000));
    }

    /// Fills the feature as a data object, for the member as it stands.
    void Define(long cutType, const Corners& corners, const KvGePoint3d& cutDir = {1, 0, 0},
                const KvGePoint3d& extrusionDir = {0, 0, 1})
    {
        HwIData& data = *m_cut.GetData();
        // The list gets its size first, because the corners are then written to existing places in
        // it.
        data.SetAttrNum(ZELX_ATT_SHAPE, static_cast<int>(corners.size()));
        for (int index = 0; index < std::ssize(corners); ++index)
            data.SetAttrValue(ZELX_ATT_SHAPE, ZELX_PAR_FIRSTPOINT, corners[index], index, kSingleValue);
        data.SetAttrValue(ZELX_ATT_PLANE, ZELX_PAR_VECTOR, extrusionDir, kSingleValue, kSingleValue);
        data.SetAttrValue(ZELX_ATT_DIRECTION, ZELX_PAR_VECTOR, cutDir, kSingleValue, kSingleValue);
        data.SetAttrValue(ZelxAtt::kCutType, ZELX_PAR_LONG, cutType, kSingleValue, kSingleValue);
        // Has to come last: the member's placement at this moment is what later moves and
        // stretches are measured from.
        m_cut.SetOrigCs(&Solid(), &m_member);
    }

    const ZeltGe::MultiBody& Solid() const { return *m_member.GetSolid(ZelxIBody::eOwnSolid); }

    ZeltGe::MultiBody SolidCutBy(ZelxIFeature& cut)
    {
        // Works on a copy, so the member's own solid stays whole for the next cut.
        ZeltGe::MultiBody body = Solid();
        EXPECT_TRUE(cut.ApplyFeature(body, &m_member, nullptr));
        return body;
    }

    // The trial and the real cut must agree on the failure, and neither may touch the body.
    void ExpectFailure(ZelxIGeEntity* entity)
    {
        ZeltGe::MultiBody body = Beam();
        EXPECT_FALSE(m_cut.ModifiesBody(&body, entity));
        EXPECT_FALSE(m_cut.ApplyFeature(body, entity, nullptr));
        EXPECT_THAT(body, HasVolume(kBeamVolume));
    }

    bool IsModified(const KvGePoint3d& start, const KvGePoint3d& end) const
    {
        return m_cut.IsModifSegment({start, end});
    }

    Feature& m_cut = Create<Feature>(ZelxISvFeature::eCutWithPolyline);
    ZelxBodyEntity m_member;
};

struct MainCase
{
    long cutType;
    Corners corners;
    double volume;
    // A point that the cut takes away, given for the member before its move.
    KvGePoint3d removed;
};

class CutOfMovedMember : public CutWithPolyline,
                         public testing::WithParamInterface<std::tuple<MainCase, ZelxIGeEntity::EKind>>
{};

TEST_P(CutOfMovedMember, IsTheSameAfterFilingAndAMove)
{
    const auto& [c, kind] = GetParam();
    m_member.SetAxis(AxisFromTo(0, 1000), kind);
    Define(c.cutType, c.corners);
    EXPECT_THAT(SolidCutBy(m_cut), HasVolume(c.volume));

    // A member without an axis is placed by its extents, which only a turn about Z carries along.
    const KvGeVector3d turnAxis =
        kind == ZelxIGeEntity::eOnOutline ? KvGeVector3d::kZAxis : KvGeVector3d(1, 2, 3);
    const KvGeMatrix3d move =
        KvGeMatrix3d::translation({5000, -700, 2800}) * KvGeMatrix3d::rotation(0.7, turnAxis);
    // Filed before the move, so the recorded placement has to survive storage for the copy to
    // follow the member.
    Feature& read = Refiled<Feature>();
    m_member.transformBy(move);
    read.TransformFeatureBy(move);

    ZeltGe::MultiBody body = SolidCutBy(read);
    EXPECT_THAT(body, HasVolume(c.volume));
    // The volume would also be right for a cut in the wrong place; the moved point shows that the
    // correct part is gone.
    EXPECT_FALSE(body.SingleBody().PolykernBody().contains(move * c.removed));
}

// Three cut types with three kinds of axis make nine runs. The points lie just 1 inside the part
// to be removed, so a slightly shifted cut is noticed as well.
INSTANTIATE_TEST_SUITE_P(
    EveryCutTypeAndKind, CutOfMovedMember,
    testing::Combine(testing::Values(MainCase{Feature::eRemoveSide, kLine, 2.4e7, {401, 100, 150}},
                                     MainCase{Feature::eRemoveInside, kRectangle, 5.4e7, {101, 51, 150}},
                                     MainCase{Feature::eKeepInside, kRectangle, 6e6, {99, 100, 150}}),
                     testing::Values(ZelxIGeEntity::eOnSegment, ZelxIGeEntity::eOnSpans,
                                     ZelxIGeEntity::eOnOutline)));

TEST_F(CutWithPolyline, AnOpenLineIsExtendedAndRemovesTheSideOfTheCutDirection)
{
    // The second line is only 20 long and lies far above the beam, and its extrusion vector has
    // length 5; it still cuts the whole section, since position along the extrusion and vector
    // lengths do not matter. The stepped line keeps 400 x 100 + 600 x 100 = 1e5 of the plan, times
    // 300 is 3e7. The slanted extrusion moves the cut from x = 400 at the bottom to 700 at the
    // top, on average 550, which gives 3.3e7.
    const struct
    {
        Corners corners;
        KvGePoint3d cutDir, extrusionDir;
        double volume;
    } cases[] = {
        {kLine, {-1, 0, 0}, {0, 0, 1}, 3.6e7},
        {{{400, 110, 9000}, {400, 90, 9000}}, {1, 0, 0}, {0, 0, -5}, 2.4e7},
        {{{400, 0, 0}, {400, 100, 0}, {600, 100, 0}, {600, 200, 0}}, {1, 0, 0}, {0, 0, 1}, 3e7},
        {{{0, 0, 100}, {10, 0, 100}}, {0, 0, 1}, {0, 1, 0}, 2e7},
        {kLine, {1, 0, 0}, {1, 0, 1}, 3.3e7},
        // The cut direction runs along the chord, which then closes the extended shape.
        {{{500, -9000, 0}, {700, -9000, 0}, {700, 9000, 0}, {500, 9000, 0}}, {0, 1, 0}, {0, 0, 1}, 1.8e7},
    };
    for (const auto& c : cases) {
        Define(Feature::eRemoveSide, c.corners, c.cutDir, c.extrusionDir);
        // In the last case both end segments are extended towards -X, so everything up to x = 700
        // goes and 300 x 200 x 300 = 1.8e7 stays.
        EXPECT_THAT(SolidCutBy(m_cut), HasVolume(c.volume));
    }
}

TEST_F(CutWithPolyline, AnArcOfTheShapeCutsRound)
{
    // Two corners give a single straight segment, which is then replaced by an arc; the straight
    // side from end to end closes the shape.
    Define(Feature::eKeepInside, {{450, 100, 0}, {550, 100, 0}});
    ZelxContour3d halfDisc = m_cut.GetShape();
    halfDisc.front().Set(ZeltGe::eArc, {450, 100, 0}, {500, 150, 0}, {550, 100, 0});
    m_cut.SetShape(halfDisc);

    // Half a disc of radius 50 times the height of 300, about 1.18e6. The margin of 2 % leaves
    // room for an arc made of short chords.
    const double volume = KvGe::kHalfPi * 50 * 50 * 300;
    EXPECT_NEAR(SolidCutBy(m_cut).GetVolume(), volume, 0.02 * volume);
}

TEST_F(CutWithPolyline, KeepsItsDistanceFromTheNearerEndOfAStretchedMember)
{
    const struct
    {
        // At 400 the start is nearer; it moves from 0 to -200, and the cut goes along to 200. At
        // 600 the end is nearer by 400; it moves to 1500, and the cut to 1100. In the exact middle
        // the end decides: 500 before 1500 is 1000.
        double definedAt, cutAt;
    } cases[] = {{400, 200}, {600, 1100}, {500, 1000}};
    for (const auto& c : cases) {
        m_member.SetAxis(AxisFromTo(0, 1000));
        Define(Feature::eRemoveSide, {{c.definedAt, 0, 0}, {c.definedAt, 200, 0}});
        // SetOrigCs is not called again, so the new axis counts as a stretch of the recorded one.
        m_member.SetAxis(AxisFromTo(-200, 1500));
        m_member.SetSolid(BoxSolid({-200, 0, 0}, {1500, 200, 300}));
        EXPECT_NEAR(ExtentsOf(SolidCutBy(m_cut)).maxPoint().x, c.cutAt, 1e-6);
    }
}

TEST_F(CutWithPolyline, FailsAndLeavesTheBodyAsItWas)
{
    // A single corner makes no segment.
    Define(Feature::eRemoveInside, {kRectangle.front()});
    ExpectFailure(&m_member);
    // The value 3 is none of the known cut types.
    Define(3, kRectangle);
    ExpectFailure(&m_member);
    // Both directions are zero vectors here, so there is nothing to extrude along.
    Define(Feature::eRemoveInside, kRectangle, {}, {});
    ExpectFailure(&m_member);
    // Swapping the two middle corners makes the outline cross itself like a bow tie.
    Define(Feature::eKeepInside, {kRectangle[0], kRectangle[2], kRectangle[1], kRectangle[3]});
    ExpectFailure(&m_member);

    Define(Feature::eRemoveInside, kRectangle);
    // The definition is valid now; what is missing is first the member and then the solid.
    ExpectFailure(nullptr);
    ZeltGe::MultiBody noSolid;
    EXPECT_FALSE(m_cut.ApplyFeature(noSolid, &m_member, nullptr));
}

TEST_F(CutWithPolyline, SetOrigCsKeepsWhatItCannotCompute)
{
    Define(Feature::eRemoveInside, kRectangle);
    const DwgBytes defined = DwgBytesOf(m_cut);
    const ZelxBodyEntity withoutAxis;
    // Neither call gives enough to work out a placement: the first has no member, the second a
    // member with neither axis nor solid. The old placement must then stay, down to the stored
    // bytes.
    m_cut.SetOrigCs(&Solid(), nullptr);
    m_cut.SetOrigCs(nullptr, &withoutAxis);
    EXPECT_EQ(DwgBytesOf(m_cut), defined);

    m_member.SetAxis(AxisFromTo(0, 500));
    // With an axis the solid is not needed, and the shortened axis gives a different placement.
    m_cut.SetOrigCs(nullptr, &m_member);
    EXPECT_NE(DwgBytesOf(m_cut), defined);
}

TEST_F(CutWithPolyline, ModifiesOnlyABodyThatItMeets)
{
    Define(Feature::eRemoveInside, kRectangle);
    EXPECT_TRUE(m_cut.ModifiesBody(&Solid(), &m_member));
    // The trial cut must not be left behind in the member's solid.
    EXPECT_THAT(Solid(), HasVolume(kBeamVolume));
    EXPECT_FALSE(m_cut.ModifiesBody(nullptr, &m_member));

    // Starts at x = 400, clear of the prism that ends at 300.
    const ZeltGe::MultiBody beyond = BoxSolid({400, 0, 0}, {1000, 200, 300});
    EXPECT_FALSE(m_cut.ModifiesBody(&beyond, &m_member));
}

TEST_F(CutWithPolyline, TellsTheEdgesThatRunInThePrismsMantle)
{
    Define(Feature::eRemoveInside, kRectangle);
    // Prepares the prism for the questions that follow; it has to be repeated after every change
    // of the definition.
    m_cut.OnQueryStart(&Solid(), &m_member);
    EXPECT_TRUE(IsModified({100, 50, 300}, {300, 50, 300}));
    EXPECT_TRUE(IsModified({100, 50, 0}, {100, 150, 0})) << "the closing side";
    EXPECT_TRUE(IsModified({300, 150, 0}, {300, 150, 300})) << "along the extrusion";
    // Only the stretch shared with the side counts, which ends at x = 300: 0.2 is enough here,
    // while 0.05 in the next line is not.
    EXPECT_TRUE(IsModified({299.8, 50, 0}, {900, 50, 0}));
    EXPECT_FALSE(IsModified({299.95, 50, 0}, {900, 50, 0})) << "too short an overlap";
    EXPECT_FALSE(IsModified({200, 50, 0}, {200, 150, 0})) << "across the prism";
    EXPECT_FALSE(IsModified({200, 100, 0}, {200, 100, 300})) << "inside the prism";
    EXPECT_FALSE(IsModified({100, 50, 900}, {300, 50, 900})) << "beyond the prism";

    std::vector<ZeltGe::SingleSegment3d> segments(1);
    // The list of edges is not supplied; the call declines and leaves the caller's vector alone.
    EXPECT_FALSE(m_cut.GetModifSegments(segments));
    EXPECT_EQ(segments.size(), 1U);

    Define(Feature::eRemoveSide, {{400, 0, 0}, {400, 0, 300}}, {1, 0, 0}, {0, 1, 0});
    m_cut.OnQueryStart(&Solid(), &m_member);
    EXPECT_TRUE(IsModified({400, 200, 0}, {400, 200, 300}));
    // The prism of an open line is closed by a side that is not part of the given line, so edges
    // there do not count as made by the cut.
    EXPECT_FALSE(IsModified({3000, 200, 0}, {3000, 200, 300})) << "the side that closes an open line";
}

TEST_F(CutWithPolyline, AQueryAnswersOnlyWhileItIsPrepared)
{
    Define(Feature::eRemoveInside, kRectangle);
    const ZeltGe::MultiBody noSolid;
    // Besides the regular end, an applied cut and a start that lacks the solid, the member or a
    // body in the solid all drop the earlier preparation.
    const std::function<void()> endings[] = {
        [&] { m_cut.OnQueryEnd(); },
        [&] { SolidCutBy(m_cut); },
        [&] { m_cut.OnQueryStart(nullptr, &m_member); },
        [&] { m_cut.OnQueryStart(&Solid(), nullptr); },
        [&] { m_cut.OnQueryStart(&noSolid, &m_member); },
    };
    for (const auto& end : endings) {
        m_cut.OnQueryStart(&Solid(), &m_member);
        // Confirms the preparation in each round, so that the false below can only come from the
        // ending under test.
        EXPECT_TRUE(IsModified(kRectangle[0], kRectangle[1]));
        end();
        EXPECT_FALSE(IsModified(kRectangle[0], kRectangle[1]));
    }
}

TEST_F(CutWithPolyline, ItsShapeIsAListAttribute)
{
    Define(Feature::eRemoveInside, kRectangle);
    int count = 0;
    // Shrinking from four to three drops the last corner and keeps the others, so the back of the
    // list is then kRectangle[2].
    EXPECT_TRUE(m_cut.SetAttrNum(ZELX_ATT_SHAPE, 3));
    EXPECT_FALSE(m_cut.SetAttrNum(ZELX_ATT_SHAPE, -1));
    EXPECT_FALSE(m_cut.SetAttrNum(ZELX_ATT_PLANE, 1));
    EXPECT_TRUE(m_cut.GetAttrNum(ZELX_ATT_SHAPE, count));
    EXPECT_EQ(count, 3);
    EXPECT_THAT(m_cut.GetShape().back().GetFirstPoint(), IsAt(kRectangle[2]));
    // Valid indices end at 2; the size itself is already outside.
    EXPECT_EQ(m_cut.GetAttribute(ZELX_ATT_SHAPE, 3), nullptr);
    EXPECT_EQ(m_cut.GetAttribute(ZELX_ATT_SHAPE, -1), nullptr);

    EXPECT_FALSE(m_cut.GetAttrNum(ZELX_ATT_PLANE, count));
    // The call reports failure for an attribute that is no list, but still sets the count.
    EXPECT_EQ(count, kSingleValue);
}

TEST_F(CutWithPolyline, ReadsEveryStoredVersion)
{
    // The shift keeps the recorded placement different from a default one, so a lost placement
    // would show in the bytes.
    m_member.transformBy(KvGeMatrix3d::translation({0, 0, 70}));
    Define(Feature::eKeepInside, kRectangle);

    const auto attribute = [&](long attr) {
        return DwgBytesOf(dynamic_cast<ZeltISerialization&>(*m_cut.GetAttribute(attr, kSingleValue)));
    };
    // Builds the part that the three versions share: shape, extrusion direction and cut direction.
    const auto withShape = [&](int version) {
        return FeaturePart()
            .Int16(version)
            .Nested(DwgBytesOf(m_cut.GetShape()))
            .Nested(attribute(ZELX_ATT_PLANE))
            .Nested(attribute(ZELX_ATT_DIRECTION));
    };
    ZelxACoordSystem3d frame;
    frame.SetMatrix(m_member.GetCoordSystem());
    const DwgBytes placement =
        DwgRecord().Nested(DwgBytesOf(frame)).Nested(DwgBytesOf(m_member.GetRefSegment()));
    const DwgBytes noPlacement =
        DwgRecord().Nested(DwgBytesOf(ZelxACoordSystem3d())).Nested(DwgBytesOf(ZelxASingleSegment3d()));
    const DwgBytes noCutType = DwgBytesOf(ZelxALong());
    // Version 2 added the placement and version 3 the cut type behind it, in this order.
    const DwgBytes newest = withShape(3).Nested(placement).Nested(attribute(ZelxAtt::kCutType));

    const struct
    {
        // A record is always written back as version 3. What its old version lacked appears as a
        // default value, so version 1 gains an empty placement and an empty cut type, version 2
        // only the latter.
        DwgBytes stored, rewritten;
    } cases[] = {
        {withShape(1), withShape(3).Nested(noPlacement).Nested(noCutType)},
        {withShape(2).Nested(placement), withShape(3).Nested(placement).Nested(noCutType)},
        {newest, newest},
    };
    for (const auto& c : cases) {
        Feature read;
        EXPECT_EQ(ReadDwg(c.stored, read), Kvad::eOk);
        EXPECT_EQ(DwgBytesOf(read), c.rewritten);
    }
    EXPECT_EQ(DwgBytesOf(m_cut), newest);
    ExpectTruncatedDwgRefused(m_cut);
    EXPECT_EQ(ReadDwg(FeaturePart().Int16(4), m_cut), Kvad::eNewerVersion);
    // The feature's own version is known here, but the part that follows begins with a newer one,
    // and that is refused too.
    EXPECT_EQ(ReadDwg(FeaturePart().Int16(3).Int16(99), m_cut), Kvad::eNewerVersion);
}

} // namespace
