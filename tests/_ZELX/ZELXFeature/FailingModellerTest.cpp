/*
 * Applies features while one call into the modeller after another is made to fail, and checks what
 * is left of the body each time. A run starts from a fresh body, made before the failure is armed
 * so that building it is not disturbed, and the loop goes on until a run meets no failure.
 * Refusals are counted, because a loop in which nothing was refused would prove nothing.
 */
#include "LimitPlanes.h"
#include "MeshFixture.h"

#include "ZelxFeatureCut.h"
#include "ZelxFeatureCutWithPolyline.h"
#include "ZelxFeatureIntersection.h"
#include "ZelxFeaturePlates.h"
#include "support/ModellerFailures.h"

#include <set>

namespace {

using ModellerFailures::Failure;

/// Whether the two are the same bodies, vertex for vertex.
bool AreAlike(const ZeltGe::MultiBody& first, const ZeltGe::MultiBody& second)
{
    if (first.BodyCount() != second.BodyCount())
        return false;
    for (int index = 0; index < first.BodyCount(); ++index) {
        const Polykern::Body& one = first.GetBody(index)->PolykernBody();
        const Polykern::Body& other = second.GetBody(index)->PolykernBody();
        if (one.faceCount() != other.faceCount() || one.vertexCount() != other.vertexCount())
            return false;
        // Walks both lists in step, so the same vertices in another order do not count as alike.
        // The counts are equal by now, so neither list can end before the other.
        for (const Polykern::Vertex *a = one.vertexList(), *b = other.vertexList(); a && b;
             a = a->next(), b = b->next()) {
            if (!a->point().isEqual(b->point()))
                return false;
        }
    }
    return true;
}

/// Whether the modeller's errors reach the caller of `ApplyFeature`.
enum class Errors
{
    kCaught,
    kPassedOn
};

/// Applies `feature` to a beam with each call into the modeller failing in turn, and checks that the
/// failure answers false, or throws where errors are passed on, and leaves the beam as it was; unless the
/// kernel got over it by trying again, when the beam is cut to `volume` as it is without a failure.
void ExpectFailuresChangeNothing(ZelxIFeature& feature, double volume, Errors errors,
                                 ZelxIGeEntity* member = nullptr)
{
    long refused = 0;
    ForEachFailure([&](long n) {
        ZeltGe::MultiBody body = Beam();
        const Failure failure(n);
        bool answer = false;
        try {
            answer = feature.ApplyFeature(body, member, nullptr);
        } catch (Polykern::ErrorCode) {
            // `answer` is still false here, so a throw goes through the same checks below as a
            // plain refusal.
            EXPECT_EQ(errors, Errors::kPassedOn) << n;
        }
        if (answer) {
            EXPECT_THAT(body, HasVolume(volume)) << n;
        } else {
            // A refusal is accepted only if the armed failure came up; the last run, in which
            // nothing fails, must therefore answer true and give the right volume.
            EXPECT_TRUE(failure.HasFailed()) << n;
            EXPECT_TRUE(AreAlike(body, Beam())) << n;
            ++refused;
        }
        return failure.HasFailed();
    });
    EXPECT_GT(refused, 0);
}

class FailingModeller : public FeatureFixture
{};

TEST_F(FailingModeller, CutThatCannotBeMadeLeavesTheBody)
{
    auto& cut = Create<ZelxFeatureCut>(ZelxISvFeature::eCut);
    // Three points of the plane x = 400, with its normal along +X. With no depth, 400 * 200 * 300
    // = 2.4e7 is left; a depth of 100 takes only 100 * 200 * 300 = 6e6 from the beam's 6e7.
    const KvGePoint3d across[] = {{400, 0, 0}, {400, 1, 0}, {400, 0, 1}};
    for (const int index : {0, 1, 2})
        cut.GetData()->SetAttrValue(ZELX_ATT_HALFPLANE, ZELX_PAR_POINT, across[index], kSingleValue, index);
    const struct
    {
        double depth, volume;
    } cases[] = {{ZelxFeatureCut::kNoDepth, 2.4e7}, {100, 5.4e7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        cut.m_depth.Set(c.depth);
        ExpectFailuresChangeNothing(cut, c.volume, Errors::kCaught);
    }
}

TEST_F(FailingModeller, CutWithPolylineWhoseToolOrCutFailsLeavesTheBody)
{
    auto& cut = Create<ZelxFeatureCutWithPolyline>(ZelxISvFeature::eCutWithPolyline);
    ZelxBodyEntity member;
    member.SetSolid(Beam());
    member.SetAxis(ZeltGe::SingleSegment3d(KvGePoint3d(0, 100, 0), KvGePoint3d(1000, 100, 0)));
    HwIData& data = *cut.GetData();
    // The line crosses the beam's width at x = 400 and the direction points to -X, so that end
    // goes and 600 * 200 * 300 = 3.6e7 stays.
    const KvGePoint3d line[] = {{400, 0, 0}, {400, 200, 0}};
    data.SetAttrNum(ZELX_ATT_SHAPE, 2);
    for (const int index : {0, 1})
        data.SetAttrValue(ZELX_ATT_SHAPE, ZELX_PAR_FIRSTPOINT, line[index], index, kSingleValue);
    data.SetAttrValue(ZELX_ATT_PLANE, ZELX_PAR_VECTOR, KvGePoint3d(0, 0, 1), kSingleValue, kSingleValue);
    data.SetAttrValue(ZELX_ATT_DIRECTION, ZELX_PAR_VECTOR, KvGePoint3d(-1, 0, 0), kSingleValue, kSingleValue);
    data.SetAttrValue(ZelxAtt::kCutType, ZELX_PAR_LONG, ZelxFeatureCutWithPolyline::eRemoveSide, kSingleValue,
                      kSingleValue);
    cut.SetOrigCs(member.GetSolid(ZelxIBody::eOwnSolid), &member);
    ExpectFailuresChangeNothing(cut, 3.6e7, Errors::kPassedOn, &member);
}

TEST_F(FailingModeller, IntersectionThatFailsTriesAgainNextTime)
{
    auto& intersection = Create<ZelxFeatureIntersection>(ZelxISvFeature::eIntersection);
    intersection.SetCut(true);
    const KvDbObjectId member = AddMember(Beam());
    const KvDbObjectId overEnd = AddMember(BoxSolid({800, 0, 0}, {1200, 200, 300}));

    long refused = 0;
    ForEachFailure([&](long n) {
        // Starts a new evaluation for each n; otherwise a run that had cut would keep the next
        // ones from cutting.
        intersection.OnConnectionStart();
        intersection.SetPartners(member, overEnd);
        ZeltGe::MultiBody body = Beam();
        const Failure failure(n);
        const bool answer = intersection.ApplyFeature(body, nullptr, nullptr);
        if (!failure.HasFailed())
            return false;

        if (answer) {
            EXPECT_THAT(body, HasVolume(4.8e7)) << n; // the kernel got over the failure
            return true;
        }
        EXPECT_TRUE(AreAlike(body, Beam())) << n;
        ++refused;
        // Disarms the failure for the retry. `OnConnectionStart` is not called in between: a
        // failed application must not use up the evaluation's one subtraction.
        Polykern::faults::armFailure(0);
        EXPECT_TRUE(intersection.ApplyFeature(body, nullptr, nullptr)) << n;
        EXPECT_THAT(body, HasVolume(4.8e7));
        return true;
    });
    EXPECT_GT(refused, 0);
}

TEST_F(FailingModeller, PlatesPassOnTheKernelsAnswer)
{
    auto& plates = Create<ZelxFeaturePlates>(ZelxISvFeature::ePlates);
    // The path runs along +X, so the beam ends at the plane: 700 * 200 * 300 = 4.2e7.
    plates.SetLimitPlane(PlaneAtX(700).data());
    plates.SetExtendPath(LinePath({0, 0, 0}, {1, 0, 0}));
    ExpectFailuresChangeNothing(plates, 4.2e7, Errors::kPassedOn);
}

class FailingMeshModeller : public MeshFixture
{};

TEST_F(FailingMeshModeller, FailedMoveRestoresTheBodyAndInsertionErrorsReachTheCaller)
{
    // A vertex 60 above the top puts a pyramid of 1000 * 1000 * 60 / 3 = 2e7 on the slab's 2e8.
    EXPECT_EQ(m_mesh.SetVertex({500, 500}, 60, nullptr, &m_body), 0);
    enum Outcome
    {
        kReshaped,
        kRestored,
        kThrown
    };
    std::set<Outcome> outcomes;
    ForEachFailure([&](long n) {
        m_body = Slab();
        const Failure failure(n);
        try {
            const bool answer = m_mesh.ApplyFeature(m_body, nullptr, nullptr);
            EXPECT_TRUE(answer) << n;
            // A move that fails is still answered with true, but the body must then be the slab as
            // it was.
            const bool reshaped = std::abs(m_body.GetVolume() - 2.2e8) < 1e-2;
            EXPECT_TRUE(reshaped || AreAlike(m_body, Slab())) << n;
            if (failure.HasFailed())
                outcomes.insert(reshaped ? kReshaped : kRestored);
        } catch (Polykern::ErrorCode) {
            EXPECT_TRUE(failure.HasFailed());
            // After a throw the body has to be valid, but it need not equal the slab.
            EXPECT_TRUE(m_body.IsValid()) << n;
            outcomes.insert(kThrown);
        }
        return failure.HasFailed();
    });
    // Both outcomes must occur and kReshaped must not: no run with a failure may end with the move
    // done.
    EXPECT_EQ(outcomes, (std::set<Outcome>{kRestored, kThrown}));
}

} // namespace
