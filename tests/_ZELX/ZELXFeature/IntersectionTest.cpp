/*
 * Checks a feature that subtracts a partner member's solid from a body once for each evaluation.
 * The fixture pairs a beam with a member over its end, `Apply` runs the feature on `m_body`, and
 * the volume left tells what was taken. The feature remembers a subtraction that succeeded, so a
 * test that wants another one calls `OnConnectionStart` and then `Meet` before it applies again.
 */
#include "FeatureFixture.h"

#include "ZelxFeatureIntersection.h"

#include <sstream>

namespace {

class Intersection : public FeatureFixture
{
protected:
    // The partner covers the beam from x = 800 to its end: 6e7 - 200 * 200 * 300 = 4.8e7.
    static constexpr double kCutVolume = 4.8e7;

    Intersection()
    {
        m_feature.SetCut(true);
        Meet(m_overEnd);
    }

    void Meet(KvDbObjectId partner) { m_feature.SetPartners(m_member, partner); }
    bool Apply() { return m_feature.ApplyFeature(m_body, nullptr, nullptr); }

    /// What applying writes to the log.
    std::string Trace()
    {
        std::ostringstream log;
        std::streambuf* console = std::clog.rdbuf(log.rdbuf());
        Apply();
        std::clog.rdbuf(console);
        return log.str();
    }

    ZelxFeatureIntersection& m_feature = Create<ZelxFeatureIntersection>(ZelxISvFeature::eIntersection);
    ZeltGe::MultiBody m_body = Beam();
    const KvDbObjectId m_member = AddMember(Beam());
    const KvDbObjectId m_overEnd = AddMember(BoxSolid({800, 0, 0}, {1200, 200, 300}));
};

TEST_F(Intersection, SubtractsThePartnerOnceForEachEvaluation)
{
    EXPECT_EQ(m_feature.GetNature(), ZelxIFeature::eNatureCutByPartner);
    EXPECT_TRUE(Apply());
    EXPECT_THAT(m_body, HasVolume(kCutVolume));

    // The evaluation has not changed, so this new beam is answered with true but left whole.
    m_body = Beam();
    EXPECT_TRUE(Apply());
    EXPECT_THAT(m_body, HasVolume(kBeamVolume));

    m_feature.OnConnectionStart();
    Meet(m_overEnd);
    EXPECT_TRUE(Apply());
    EXPECT_THAT(m_body, HasVolume(kCutVolume));
}

TEST_F(Intersection, WithoutTheCutFlagOnlyNeedsItsPartner)
{
    m_feature.SetCut(false);
    EXPECT_EQ(m_feature.GetNature(), ZelxIFeature::eNatureIntersection);
    EXPECT_TRUE(Apply());
    EXPECT_THAT(m_body, HasVolume(kBeamVolume));

    Meet(KvDbObjectId::kNull);
    EXPECT_FALSE(Apply());
}

TEST_F(Intersection, TriesAgainAfterAFailure)
{
    const KvDbObjectId failing = m_host.Drawing().addClosed(std::make_unique<FailingMember>());
    const KvDbObjectId noMember = m_host.Drawing().namedObjectsDictionaryId();
    // No partner, an object that is not a member, and a member whose solid throws. None of them
    // uses up the evaluation, since the cut below succeeds without `OnConnectionStart`, and the
    // teardown check wants no partner left open.
    for (const KvDbObjectId partner : {KvDbObjectId::kNull, noMember, failing}) {
        Meet(partner);
        EXPECT_FALSE(Apply());
        EXPECT_THAT(m_body, HasVolume(kBeamVolume));
    }

    Meet(m_overEnd);
    EXPECT_TRUE(Apply());
    EXPECT_THAT(m_body, HasVolume(kCutVolume));
}

TEST_F(Intersection, APartnerWithoutASolidTakesNothing)
{
    Meet(AddMember(ZelxBodyEntity()));
    EXPECT_TRUE(Apply());
    EXPECT_THAT(m_body, HasVolume(kBeamVolume));
}

TEST_F(Intersection, UsesTheCuttingSolidLessItsExemptBodies)
{
    ZeltGe::MultiBody cutting = BoxSolid({700, 0, 0}, {1200, 200, 300});
    // The body made with 1 is exempt. Without it the cutting solid leaves 700 * 200 * 300 = 4.2e7;
    // subtracting it too would leave 3.6e7, and using the partner's own solid 4.8e7.
    cutting.AddBody(ZeltGe::Body(Box({0, 0, 0}, {100, 200, 300}), 1));
    ZelxBodyEntity partner;
    partner.SetSolid(BoxSolid({800, 0, 0}, {1200, 200, 300}));
    partner.SetSolid(cutting, ZelxIBody::eCuttingSolid);
    Meet(AddMember(partner));

    EXPECT_TRUE(Apply());
    EXPECT_THAT(m_body, HasVolume(4.2e7));
}

TEST_F(Intersection, FaceLiftingLeavesNoSkin)
{
    // Its top is 0.0005 below the beam's. Without lifting, a skin stays over x 800..1000 and the
    // extents still reach 1000; with lifting they end at 800.
    const KvDbObjectId slightlyLow = AddMember(BoxSolid({800, -10, -10}, {1200, 210, 299.9995}));
    for (const bool lifts : {true, false}) {
        const ScopedValue lifting(ZelxFeatureIntersection::m_bFaceLifting, lifts);
        m_body = Beam();
        m_feature.OnConnectionStart();
        Meet(slightlyLow);
        EXPECT_TRUE(Apply());
        EXPECT_NEAR(ExtentsOf(m_body).maxPoint().x, lifts ? 800 : 1000, 1e-6);
    }
}

TEST_F(Intersection, OnlyTheCutFacesColourGoesIntoTheSubtraction)
{
    for (const unsigned long color : {5UL, 3UL}) {
        m_body = Beam();
        m_feature.OnConnectionStart();
        m_feature.SetColor(color);
        Meet(m_overEnd);
        EXPECT_TRUE(Apply());

        const Polykern::Face* face = m_body.SingleBody().PolykernBody().faceList();
        for (; face; face = face->next()) {
            // The beam's old end at x = 1000 is gone, so the only face that looks to +X is the cut
            // at x = 800. Colour 5 reaches it, while colour 3 leaves it at 0.
            const bool isCutFace = face->plane().normal.x > 0.5;
            EXPECT_EQ(face->color(), isCutFace && color == 5 ? 5UL : 0UL);
        }
    }
}

TEST_F(Intersection, IsTracedInTheKernelsDebugMode)
{
    EXPECT_EQ(Trace(), "");

    const ScopedValue debugMode(ZeltGe::ABodyProcessor::m_bDebugMode, true);
    std::ostringstream handle;
    handle << std::hex << std::uppercase << m_overEnd.handle().value();
    // A null id is traced as 0, and a null partner gets no OK after it.
    m_feature.SetPartners(KvDbObjectId::kNull, m_overEnd);
    EXPECT_EQ(Trace(), "Conn isec: 0 - " + handle.str() + " OK\n");
    m_feature.SetPartners(m_overEnd, KvDbObjectId::kNull);
    EXPECT_EQ(Trace(), "Conn isec: " + handle.str() + " - 0\n");
}

TEST_F(Intersection, FilesOnlyItsCutFlag)
{
    m_feature.SetColor(3);
    EXPECT_TRUE(Apply());
    EXPECT_EQ(DwgBytesOf(m_feature), ConnectionPart().Int16(1).UInt8(1).Bytes());
    ExpectTruncatedDwgRefused(m_feature);

    auto& read = Refiled<ZelxFeatureIntersection>();
    EXPECT_EQ(read.GetColor(), 0UL);
    ZeltGe::MultiBody body = Beam();
    // The partners, the colour and the subtraction already made are not filed: the read feature
    // refuses until it is given partners, and then cuts.
    EXPECT_FALSE(read.ApplyFeature(body, nullptr, nullptr));
    read.SetPartners(m_member, m_overEnd);
    EXPECT_TRUE(read.ApplyFeature(body, nullptr, nullptr));
    EXPECT_THAT(body, HasVolume(kCutVolume));

    // The refused record carries a cut flag of 0, which must not get into the feature.
    EXPECT_EQ(ReadDwg(ConnectionPart().Int16(2).UInt8(0), read), Kvad::eNewerVersion);
    EXPECT_TRUE(read.GetCut());
}

} // namespace
