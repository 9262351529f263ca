/*
 * Checks the colouring of a body's edges where a partner member stands flush against it.
 * ColorAgainst sets the colour and the partner on a connection feature and applies it to a new
 * beam; the tests then look at the beam's half-edges. An edge consists of two half-edges, one for
 * each face that meets there, and just the one on the outer face takes the colour. Where only part
 * of an edge is touched, the edge is split.
 */
#include "FeatureFixture.h"

#include "ZelxFeatureCut.h"
#include "ZelxFeatureIntersection.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// Must differ from zero, which counts as uncoloured.
constexpr unsigned long kColor = 3;

/// A half-edge between these points, in either direction.
MATCHER_P2(JoinsPoints, first, second, "")
{
    const KvGePoint3d start = arg->point();
    const KvGePoint3d end = arg->endPoint();
    *result_listener << "from " << testing::PrintToString(start) << " to " << testing::PrintToString(end);
    return (start == first && end == second) || (start == second && end == first);
}

auto Joins(const KvGePoint3d& first, const KvGePoint3d& second)
{
    return JoinsPoints(first, second);
}

class EdgeColoring : public FeatureFixture
{
protected:
    // A box has 12 edges with two half-edges each; a higher count means that an edge was split.
    static constexpr std::size_t kHalfEdgesOfBox = 24;

    // Carries the beam on from its end at x = 1000 with the same section, so the whole end face is
    // touched.
    static ZeltGe::MultiBody Continuation() { return BoxSolid({1000, 0, 0}, {1500, 200, 300}); }

    /// Colours a new beam against that partner.
    bool ColorAgainst(KvDbObjectId partner, unsigned long color = kColor)
    {
        // A new beam for each call keeps colours and splits of an earlier case out of the next.
        m_body = Beam();
        m_feature->SetColor(color);
        // Only the second partner is given; the first stays null.
        m_feature->SetPartners(KvDbObjectId::kNull, partner);
        return m_feature->ApplyColor(m_body);
    }

    bool ColorAgainst(ZeltGe::MultiBody partner, unsigned long color = kColor)
    {
        return ColorAgainst(AddMember(std::move(partner)), color);
    }

    std::vector<Polykern::Edge*> Colored() const
    {
        return EdgesWhere(m_body, [](const Polykern::Edge& edge) { return edge.color() != 0; });
    }

    std::size_t NumHalfEdges() const
    {
        return EdgesWhere(m_body, [](const Polykern::Edge&) { return true; }).size();
    }

    ZelxFeatureCut& m_cut = Create<ZelxFeatureCut>(ZelxISvFeature::eCut);
    // Points into m_cut and must stay declared below it. Tests redirect it to try another feature.
    ZelxIConnectionFeature* m_feature = m_cut.GetConnectionFeature();
    ZeltGe::MultiBody m_body;
};

TEST_F(EdgeColoring, AWholeFaceColoursItsOutlineOnTheOuterFaces)
{
    auto& intersection = Create<ZelxFeatureIntersection>(ZelxISvFeature::eIntersection);
    for (ZelxIConnectionFeature* feature :
         {m_cut.GetConnectionFeature(), intersection.GetConnectionFeature()}) {
        m_feature = feature;
        EXPECT_TRUE(ColorAgainst(Continuation()));
        EXPECT_THAT(Colored(), UnorderedElementsAre(Joins({1000, 0, 0}, {1000, 200, 0}),
                                                    Joins({1000, 200, 0}, {1000, 200, 300}),
                                                    Joins({1000, 200, 300}, {1000, 0, 300}),
                                                    Joins({1000, 0, 300}, {1000, 0, 0})));
        EXPECT_EQ(NumHalfEdges(), kHalfEdgesOfBox);
        for (const Polykern::Edge* edge : Colored()) {
            EXPECT_EQ(edge->color(), kColor);
            // No coloured half-edge may lie on the end face itself, whose normal runs along X.
            EXPECT_NEAR(edge->plane().normal.x, 0.0, 1e-9);
        }
    }
}

TEST_F(EdgeColoring, OnlyThePieceThatIsTouchedIsColoured)
{
    // The partner stands against the side y = 0 and is flush with the top.
    const struct
    {
        // The partner spans partnerFrom to partnerTo along the beam, and the colour runs over the
        // part they share. Each end of that part inside the edge costs one split: 300 to 500 needs
        // two, -100 to 500 only the one at 500. Ends 0.1 away from a corner count as the corner
        // and split nothing.
        double partnerFrom, partnerTo, from, to;
        std::size_t numSplits;
    } cases[] = {
        {-100, 1100, 0, 1000, 0},  {300, 500, 300, 500, 2}, {-100, 500, 0, 500, 1},
        {300, 1100, 300, 1000, 1}, {0, 500, 0, 500, 1},     {0.1, 999.9, 0, 1000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.partnerFrom << " to " << c.partnerTo);
        EXPECT_TRUE(ColorAgainst(BoxSolid({c.partnerFrom, -400, 150}, {c.partnerTo, 0, 300})));

        const auto onTop = [](const Polykern::Edge& edge) {
            return edge.color() == kColor && edge.plane().normal.z > 0.5;
        };
        EXPECT_THAT(EdgesWhere(m_body, onTop), ElementsAre(Joins({c.from, 0, 300}, {c.to, 0, 300})));
        const auto alongTheBeam = [](const Polykern::Edge& edge) { return std::abs(edge.vector().x) > 1.0; };
        // Four edges run along the beam, which makes 8 half-edges, and each split adds one edge,
        // hence two more. For 300 to 500 that is 8 + 2 x 2 = 12.
        EXPECT_EQ(EdgesWhere(m_body, alongTheBeam).size(), 8 + 2 * c.numSplits);
        EXPECT_THAT(m_body, HasVolume(kBeamVolume));
    }
}

TEST_F(EdgeColoring, APartnersEdgeInPiecesCountsAsOne)
{
    ZeltGe::MultiBody partner = BoxSolid({300, -400, 150}, {500, 0, 300});
    // Finds the half-edge on the face that touches the beam and whose other face is the partner's
    // top.
    const auto isFlushEdge = [](const Polykern::Edge& edge) {
        return edge.plane().normal.y > 0.5 && edge.partner()->plane().normal.z > 0.5;
    };
    // Splits the partner's edge at x = 400 without changing its shape; the beam must still get one
    // coloured piece and no split there.
    partner.SingleBody().PolykernBody().splitEdge(EdgesWhere(partner, isFlushEdge).front(), {400, 0, 300});

    EXPECT_TRUE(ColorAgainst(partner));
    EXPECT_THAT(Colored(), ElementsAre(Joins({300, 0, 300}, {500, 0, 300})));
}

TEST_F(EdgeColoring, APartnersEdgeDoesNotRunOnToAHoleInLineWithIt)
{
    Polykern::Body stepped = Box({300, -400, -200}, {900, 0, 700});
    // Leaves a step at z = 300 from x = 300 to 500, flush with the beam's top; beyond 500 the
    // partner rises to 700.
    stepped -= Box({200, -500, 300}, {500, 100, 800});
    // The ceiling of this hole also lies at z = 300, in line with the step, but from 550 to 650.
    // Joining both would wrongly carry the colour past 500.
    stepped -= Box({550, -500, 200}, {650, 100, 300});

    EXPECT_TRUE(ColorAgainst(ZeltGe::MultiBody(stepped)));
    EXPECT_THAT(Colored(), ElementsAre(Joins({300, 0, 300}, {500, 0, 300})));
}

TEST_F(EdgeColoring, AGapOrATurnWithinTheTolerancesStillTouches)
{
    const struct
    {
        // Over the beam's width of 200, a turn of 0.02 degrees opens a gap of about 0.07, one of
        // 0.2 degrees about 0.7. The limits lie between the accepted and the refused values.
        double gap, degrees;
        std::size_t numColored;
    } cases[] = {
        {0.2, 0, 4},
        {0.6, 0, 0},
        {0, 0.02, 4},
        {0, 0.2, 0},
    };
    for (const auto& c : cases) {
        ZeltGe::MultiBody partner = BoxSolid({-500, 0, 0}, {-c.gap, 200, 300});
        partner.Transform(KvGeMatrix3d::rotation(c.degrees * KvGe::kRadiansPerDegree, KvGeVector3d::kZAxis));
        EXPECT_TRUE(ColorAgainst(partner));
        EXPECT_EQ(Colored().size(), c.numColored) << c.gap << ", " << c.degrees;
    }
}

TEST_F(EdgeColoring, WhatIsNotFlushStaysUncoloured)
{
    ZeltGe::MultiBody sloping = BoxSolid({300, -400, 150}, {500, 0, 300});
    // Tilts the partner's top around the touching edge: the edge still matches the beam's, but the
    // faces are no longer in one plane.
    sloping.SingleBody().PolykernBody() -= Polykern::Plane({0, 0, 300}, Polykern::Vector3d(0, -0.1, 1));
    const ZeltGe::MultiBody partners[] = {
        BoxSolid({999.7, -400, 150}, {1400, 0, 300}), // overlaps by less than the tolerance
        BoxSolid({300, -400, 100}, {500, 0, 200}),    // meets the middle of the face
        BoxSolid({300, -400, 300}, {500, 0, 400}),    // shares only an edge
        sloping,
    };
    for (const ZeltGe::MultiBody& partner : partners) {
        EXPECT_TRUE(ColorAgainst(partner));
        EXPECT_THAT(Colored(), IsEmpty());
        // Uncoloured edges must not have been split in the attempt either.
        EXPECT_EQ(NumHalfEdges(), kHalfEdgesOfBox);
    }
}

TEST_F(EdgeColoring, SucceedsWithoutColouringForCutFacesAndForAPartnerWithoutASolid)
{
    // With this colour the call succeeds but marks no edge.
    EXPECT_TRUE(ColorAgainst(Continuation(), 5));
    EXPECT_THAT(Colored(), IsEmpty());
    // A partner that has no solid at all is accepted, unlike one whose solid is empty, which
    // throws.
    EXPECT_TRUE(ColorAgainst(AddMember(ZelxBodyEntity())));
    EXPECT_THAT(Colored(), IsEmpty());
}

TEST_F(EdgeColoring, IsRefusedWhenSwitchedOffOrWithoutAPartnerOrAValidBody)
{
    const KvDbObjectId partner = AddMember(Continuation());
    auto& intersection = Create<ZelxFeatureIntersection>(ZelxISvFeature::eIntersection);
    // The cut stands last on purpose: m_feature still points to it after the loop, where its own
    // switch is tested.
    for (ZelxIConnectionFeature* feature :
         {intersection.GetConnectionFeature(), m_cut.IsConnectionFeature()}) {
        m_feature = feature;
        EXPECT_FALSE(ColorAgainst(partner, 0));
        EXPECT_FALSE(ColorAgainst(KvDbObjectId::kNull));
        {
            // The flag is shared by all features, so it has to be reset at the end of the block,
            // or later tests would run without colours.
            const ScopedValue disabled(ZelxFeature::m_bDebugDisableColors, true);
            EXPECT_FALSE(ColorAgainst(partner));
            EXPECT_THAT(Colored(), IsEmpty());
        }
        ZeltGe::MultiBody noSolid;
        EXPECT_FALSE(feature->ApplyColor(noSolid));
    }

    m_cut.m_colorsEdges = false;
    EXPECT_FALSE(ColorAgainst(partner));
    EXPECT_THAT(Colored(), IsEmpty());
}

TEST_F(EdgeColoring, AnInvalidPartnerThrowsAndIsClosed)
{
    EXPECT_THAT([&] { ColorAgainst(ZeltGe::MultiBody()); },
                testing::Throws<Polykern::ErrorCode>(testing::Eq(3)));
}

TEST_F(EdgeColoring, ANewEvaluationForgetsWhatACopyKeeps)
{
    EXPECT_TRUE(ColorAgainst(Continuation()));
    // Taken while colour and partner are set, so the copy has both of its own.
    const std::unique_ptr<ZelxIFeature> copy(m_cut.CreateCopy());

    m_feature->OnConnectionStart();
    EXPECT_EQ(m_feature->GetColor(), 0UL);
    m_feature->SetColor(kColor);
    // Setting the colour again is not enough, because the new start has dropped the partner as
    // well.
    EXPECT_FALSE(m_feature->ApplyColor(m_body));
    EXPECT_TRUE(copy->GetConnectionFeature()->ApplyColor(m_body));
}

} // namespace
