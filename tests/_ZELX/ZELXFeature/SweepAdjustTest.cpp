/*
 * Tests how a sweep moves its own limit plane when it is applied to a member that has a partner.
 * One kind of request turns the plane into a mitre through the corners where the side faces of
 * both members meet, and changes matching sweeps of the partner as well; the other shifts the
 * plane to a round edge of the partner. A request is used up once it succeeds and stays pending
 * while it is refused, so tests that need a second adjustment ask again. Results are read from
 * where a freshly built beam ends after the cut.
 */
#include "LimitPlanes.h"

#include "ZelxFeatureSweep.h"
#include "support/ModellerFailures.h"

#include <cmath>
#include <set>

namespace {

/// A beam of width 200 along +X, and a partner of width 300 that comes down the Y axis to meet it. Their
/// outer faces meet at (1200, 0) and their inner ones at (900, 200); both are limited at 45° so far.
class SweepAdjust : public FeatureFixture
{
protected:
    // The limit plane follows x + y = 1150, so the cut beam reaches furthest at y = 0. The mitre
    // runs from (1200, 0) to (900, 200) and moves that tip to 1200.
    static constexpr double kUnadjustedEnd = 1150;
    static constexpr double kMitredEnd = 1200;

    SweepAdjust()
    {
        Prepare(m_sweep, m_path);
        m_partner.SetSolid(PartnerSolid());
    }

    static ZeltGe::MultiBody PartnerSolid() { return BoxSolid({900, -400, 0}, {1200, 1000, 300}); }

    // Sets path, limit plane and a new mitre request together, so calling it again also undoes an
    // earlier adjustment.
    static void Prepare(ZelxFeatureSweep& sweep, const ZelxASingleSegment3d& path)
    {
        const KvGePoint3d ground[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        sweep.SetPath(path, path);
        sweep.SetLimitPlane(Upright({1150, 0}, {950, 200}).data(), true);
        sweep.SetPlaneAdjust(ZelxFeatureSweep::eAdjustSecPlane, ground);
    }

    /// Gives the partner a connection to `member` with a sweep like the beam's.
    static ZelxFeatureSweep& Connect(ZelxBodyEntity& partner, KvDbObjectId member)
    {
        ZelxAConnection& connection = partner.GetConnections()->emplace_back();
        connection.m_Object = member;
        // The sweep comes second, behind a cut, so it has to be looked for among the connection's
        // features.
        connection.m_Features.resize(2);
        connection.m_Features.front().SetType(ZelxISvFeature::eCut);
        connection.m_Features.back().SetType(ZelxISvFeature::eSweep);
        auto& sweep = dynamic_cast<ZelxFeatureSweep&>(*connection.m_Features.back().GetFeature());
        Prepare(sweep, LinePath({1050, 500, 0}, {1050, 100, 0}));
        return sweep;
    }

    // Call this again after changing m_partner; each call adds a member and points the sweep at
    // it.
    KvDbObjectId Meet()
    {
        const KvDbObjectId partner = AddMember(m_partner);
        m_sweep.SetPartners(m_member, partner);
        return partner;
    }

    /// Where the beam ends once it is cut.
    double EndOfBeam(double uncutEnd = 1500)
    {
        // A new box for each call, so the result shows the current limit plane and no earlier cut.
        ZeltGe::MultiBody body = BoxSolid({0, 0, 0}, {uncutEnd, 200, 300});
        EXPECT_TRUE(m_sweep.ApplyFeature(body, nullptr, nullptr));
        return ExtentsOf(body).maxPoint().x;
    }

    /// Where the partner ends by each of its sweeps.
    static std::vector<double> EndsOfPartner(KvDbObjectId id)
    {
        ZelxBodyEntity* partner = nullptr;
        EXPECT_EQ(kvdbOpenKvDbObject(partner, id, KvDb::kForWrite), Kvad::eOk);
        std::vector<double> ends;
        // These sweeps have been given no partners, so applying them cuts at the plane they hold
        // and starts no adjustment of their own.
        for (ZelxAConnection& connection : *partner->GetConnections()) {
            ZeltGe::MultiBody body = PartnerSolid();
            connection.m_Features.back().GetFeature()->ApplyFeature(body, nullptr, nullptr);
            ends.push_back(ExtentsOf(body).minPoint().y);
        }
        partner->close();
        return ends;
    }

    void AskForNearestCrossing()
    {
        // The limit plane goes back to x = 1000, and the crossing is sought in the plane y = 100,
        // the middle of the beam.
        m_sweep.SetLimitPlane(PlaneAtX(1000).data(), true);
        m_sweep.SetPlaneAdjust(ZelxFeatureSweep::eAdjustNearPlane, Upright({0, 100}, {1, 100}).data());
    }

    void MeetColumnAt(double x)
    {
        m_partner.SetSolid(ZeltGe::MultiBody(Polykern::Body::cylinder({{x, 100, 0}, {0, 0, 300}}, 100, 16)));
        Meet();
    }

    const ZelxASingleSegment3d m_path = LinePath({600, 100, 0}, {1050, 100, 0});
    ZelxFeatureSweep& m_sweep = Create<ZelxFeatureSweep>(ZelxISvFeature::eSweep);
    const KvDbObjectId m_member = AddMember(Beam());
    ZelxBodyEntity m_partner;
};

TEST_F(SweepAdjust, TwoSweepsThatMeetEndInOneMitre)
{
    // Two sweeps match the beam's. The next is connected to another member, the fourth has a
    // different limit plane and the last has no request, so these three must stay as they are.
    Connect(m_partner, m_member);
    Connect(m_partner, m_member);
    Connect(m_partner, AddMember(Beam()));
    Connect(m_partner, m_member).SetLimitPlane(Upright({1140, 0}, {940, 200}).data(), true);
    Connect(m_partner, m_member).SetPlaneAdjust(ZelxFeatureSweep::eAdjustNone, PlaneAtX(0).data());
    const KvDbObjectId partner = Meet();

    EXPECT_NEAR(EndOfBeam(), kMitredEnd, 1e-6);
    // On the partner's outer face, x = 1200, the mitre lies at y = 0, the old plane at 1150 - 1200
    // = -50 and the fourth sweep's plane at 1140 - 1200 = -60.
    const std::vector<double> mitredWhereTheyMatch = {0, 0, -50, -60, -50};
    EXPECT_THAT(EndsOfPartner(partner), testing::Pointwise(testing::DoubleNear(1e-6), mitredWhereTheyMatch));

    // With this wider partner a second mitre would end at 1250.
    m_partner.SetSolid(BoxSolid({900, -400, 0}, {1250, 1000, 300}));
    Meet();
    EXPECT_NEAR(EndOfBeam(), kMitredEnd, 1e-6) << "the mitre is made once";
}

TEST_F(SweepAdjust, RequestStandsUntilAPartnerAllowsTheMitre)
{
    const struct
    {
        const char* why;
        ZeltGe::MultiBody partner;
    } cases[] = {
        {"it turns the plane by more than 30°", BoxSolid({1040, -400, 0}, {1060, 1000, 300})},
        {"it lies 500 from the plane", BoxSolid({1700, -2000, 0}, {2000, 1000, 300})},
        {"one side does not reach the plane", BoxSolid({900, 100, 0}, {1200, 1000, 300})},
        {"the sides are parallel", BoxSolid({500, 0, 0}, {2000, 200, 300})},
    };
    EXPECT_NEAR(EndOfBeam(), kUnadjustedEnd, 1e-6) << "there is no partner";
    m_sweep.SetPartners(m_member, AddMember(ZelxBodyEntity()));
    EXPECT_NEAR(EndOfBeam(), kUnadjustedEnd, 1e-6) << "it has no solid";
    for (const auto& c : cases) {
        m_sweep.SetPartners(m_member, AddMember(c.partner));
        EXPECT_NEAR(EndOfBeam(), kUnadjustedEnd, 1e-6) << c.why;
    }

    ZelxBodyEntity* reader = nullptr;
    // The mitre also changes the partner's sweeps, so a partner held open for reading must stop it
    // on both sides. The request is still there once the reader has closed.
    ASSERT_EQ(kvdbOpenKvDbObject(reader, Meet(), KvDb::kForRead), Kvad::eOk);
    EXPECT_NEAR(EndOfBeam(), kUnadjustedEnd, 1e-6) << "it cannot be written";
    reader->close();
    EXPECT_NEAR(EndOfBeam(), kMitredEnd, 1e-6);
}

TEST_F(SweepAdjust, MitreTakesTheSideFacesNearestToThePath)
{
    // The two extra bodies also straddle the limit plane's extension, so reaching the plane is not
    // enough to choose the faces; the distance from the path has to decide.
    ZeltGe::MultiBody solids = BoxSolid({2500, -2000, 0}, {2600, -1000, 300});
    solids.AddBody(PartnerSolid().SingleBody());
    solids.AddBody(ZeltGe::Body(Box({-900, 1500, 0}, {-800, 2500, 300})));
    m_partner.SetSolid(solids);
    Meet();
    EXPECT_NEAR(EndOfBeam(), kMitredEnd, 1e-6);
}

TEST_F(SweepAdjust, MitreStaysWithinTheFacetsOfACurvedMember)
{
    // An outer face that goes 20 beyond the limit draws the outer corner back to (1185, -15).
    const double clampedEnd = 1185 - 15 * 285.0 / 215.0;
    Meet();
    EXPECT_NEAR(EndOfBeam(1170), 1170, 1e-6);
    Prepare(m_sweep, m_path);
    m_sweep.SetPath(m_path, ArcPath(5000));
    EXPECT_NEAR(EndOfBeam(1170), clampedEnd, 1e-6);

    // Now the partner is the curved member. Its outer face x = 1200 ends at y = -30, again 20
    // beyond the limit, which gives the same corner.
    const Polykern::Point3d plan[] = {{900, -400, 0}, {1200, -400, 0}, {1200, -30, 0}, {900, 270, 0}};
    m_partner.SetSolid(
        ZeltGe::MultiBody(Polykern::Body::extrusion(plan, nullptr, 4, {0, 0, 1}, {0, 0, 300})));
    m_partner.SetAxis(ArcPath(5000));
    Meet();
    Prepare(m_sweep, m_path);
    EXPECT_NEAR(EndOfBeam(), clampedEnd, 1e-6);
}

TEST_F(SweepAdjust, PlaneMovesOnceToTheNearestRoundEdgeWithinReach)
{
    AskForNearestCrossing();
    m_sweep.SetPartners(m_member, AddMember(ZelxBodyEntity()));
    EXPECT_NEAR(EndOfBeam(), 1000, 1e-6) << "no solid";
    Meet();
    EXPECT_NEAR(EndOfBeam(), 1000, 1e-6) << "no round edge";
    // The column has radius 100, so its near crossing is at 1510, 510 away from the plane.
    MeetColumnAt(1610);
    EXPECT_NEAR(EndOfBeam(2000), 1000, 1e-6) << "too far";

    // The refusals above left the request standing, and the near crossing is at 1250 - 100 = 1150.
    MeetColumnAt(1250);
    EXPECT_NEAR(EndOfBeam(), 1150, 1e-6);
    // The request is spent, so the closer column changes nothing until the next one, which picks
    // 900 over 700.
    MeetColumnAt(800);
    EXPECT_NEAR(EndOfBeam(), 1150, 1e-6);
    AskForNearestCrossing();
    EXPECT_NEAR(EndOfBeam(), 900, 1e-6);
}

TEST_F(SweepAdjust, PartnerThatThrowsIsClosedAndChangesNothing)
{
    m_sweep.SetPartners(m_member, m_host.Drawing().addClosed(std::make_unique<FailingMember>()));
    EXPECT_NEAR(EndOfBeam(), kUnadjustedEnd, 1e-6);
    AskForNearestCrossing();
    EXPECT_NEAR(EndOfBeam(), 1000, 1e-6);
}

TEST_F(SweepAdjust, SectionThatFailsAnswersFalseAndLeavesTheBody)
{
    MeetColumnAt(1250);
    std::set<double> ends;
    ForEachFailure([&](long n) {
        // Asked anew in each run, because a run that succeeds spends the request and moves the
        // plane.
        AskForNearestCrossing();
        ZeltGe::MultiBody body = BoxSolid({0, 0, 0}, {1500, 200, 300});
        const ModellerFailures::Failure failure(n);
        // The ends are rounded because the set compares them exactly.
        if (m_sweep.ApplyFeature(body, nullptr, nullptr))
            ends.insert(std::round(ExtentsOf(body).maxPoint().x));
        else
            EXPECT_THAT(ExtentsOf(body), Spans({}, {1500, 200, 300})) << n;
        return failure.HasFailed();
    });
    // A failure inside the adjustment leaves the limit plane where it was, and the section cuts there.
    EXPECT_EQ(ends, (std::set<double>{1000, 1150}));
}

} // namespace
