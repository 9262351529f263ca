/*
 * Checks when two solids count as equal and which rigid motion is found to carry the second, B,
 * onto the first, A. The tests build a body, move a copy by a known matrix and compare the two.
 * They then apply the transform that was found after the known one, which must bring a chosen
 * point back to its place in A. The fixture at the end adds neighbouring bodies, which can rule
 * out a motion that would fit the two bodies alone.
 */
#include "ZelxGeBodyComparator.h"
#include "support/GeometryMatchers.h"
#include "support/Members.h"

using ZeltGe::MultiBody;
using ZelxGe::BodyComparator;

namespace {

// Turns about an axis through the origin first and shifts afterwards, since the right-hand matrix
// of the product acts first.
KvGeMatrix3d TurnAndMove(double angle, const KvGeVector3d& axis, const KvGeVector3d& shift)
{
    return KvGeMatrix3d::translation(shift) * KvGeMatrix3d::rotation(angle, axis);
}

/// A solid without any symmetry, not even a mirror's.
MultiBody Lopsided()
{
    Polykern::Body body = Prism(Section(Oblong(400, 600), {Round(40, {100, 100})}), 200);
    // Takes away the top corner at the far end of both sides: 300 + 100 = 400, 450 + 150 = 600 and
    // 120 + 80 = 200.
    body -= Polykern::Body::box({300, 450, 120}, {100, 150, 80});
    return MultiBody(body);
}

bool AreEqual(const MultiBody& one, const MultiBody& other)
{
    return BodyComparator(&one, {}, &other, {}).AreEqual();
}

TEST(BodyComparator, TurnedBoxIsCarriedBackOnEveryRun)
{
    const MultiBody box = Block({100, 200, 300});
    const MultiBody turned = Transformed(box, TurnAndMove(KvGe::kHalfPi, {0, 0, 1}, {1000, 0, 0}));
    BodyComparator comparator(&box, {}, &turned, {});
    // Until a comparison has run, the transform is the identity.
    EXPECT_EQ(comparator.GetB2ATransform(), KvGeMatrix3d::kIdentity);

    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(comparator.AreEqual());
        EXPECT_THAT(ExtentsOf(Transformed(turned, comparator.GetB2ATransform())), Spans({}, {100, 200, 300}));
    }
    // The quarter turn lays the box over X from -200 to 0 and Y from 0 to 100; the shift then adds
    // 1000 to X. Comparing must not have moved it.
    EXPECT_THAT(ExtentsOf(turned), Spans({800, 0, 0}, {1000, 100, 300}));
}

TEST(BodyComparator, FindsAnyRigidMotionNearTheOriginAndFarFromIt)
{
    const KvGeMatrix3d motion = TurnAndMove(1.1, {1, 2, 3}, {500, -700, 90});
    for (const double distance : {0.0, 5e6}) {
        const KvGeMatrix3d away = KvGeMatrix3d::translation({distance, 0, 0});
        const MultiBody bodyA = Transformed(Lopsided(), away);
        const MultiBody bodyB = Transformed(Lopsided(), motion);
        BodyComparator comparator(&bodyA, {}, &bodyB, {});
        ASSERT_TRUE(comparator.AreEqual()) << distance;
        // The motion takes the point to its place in B, and the transform found must take it from
        // there to its place in A, which is shifted by the distance alone.
        EXPECT_THAT(comparator.GetB2ATransform() * motion * KvGePoint3d(1, 2, 3), IsAt(distance + 1, 2, 3));
    }
}

TEST(BodyComparator, CoordinateSystemsChooseAmongSymmetries)
{
    const KvGeMatrix3d systemA = TurnAndMove(0.3, {0, 0, 1}, {10, 0, 0});
    const KvGeMatrix3d systemB = TurnAndMove(2.0, {0, 1, 1}, {0, 900, 0});
    const MultiBody bodyA = Transformed(Block({100, 100, 100}), systemA);
    const MultiBody bodyB = Transformed(Block({100, 100, 100}), systemB);
    BodyComparator comparator(&bodyA, systemA, &bodyB, systemB);
    ASSERT_TRUE(comparator.AreEqual());
    // A cube fits onto itself in 24 ways, so many motions would do. The one wanted carries system
    // B exactly onto system A.
    EXPECT_EQ(comparator.GetB2ATransform() * systemB, systemA);
}

TEST(BodyComparator, VertexWithinASideIsNoCorner)
{
    const MultiBody plain = Block({100, 200, 300});
    // The same box as the plain one, with its sides in another order. Each face then has an edge
    // divided at a third of its length, which adds vertices but no corners.
    Polykern::Body split = Polykern::Body::box({}, {300, 100, 200});
    for (Polykern::Face* face = split.faceList(); face; face = face->next()) {
        Polykern::Edge* edge = face->edgeLoop();
        split.splitEdge(edge, edge->point() + edge->vector() / 3);
    }
    EXPECT_TRUE(AreEqual(plain, MultiBody(split)));
}

TEST(BodyComparator, FacesMatchHoweverTheirHolesAreBridged)
{
    const MultiBody upright(Prism(Section(Oblong(400, 600), {Oblong(50, 80, {100, 100})}), 200));
    // This is the upright slab after a quarter turn and a shift of 600 along X: the hole's Y range
    // of 100 to 180 becomes X from 600 - 180 = 420 to 500.
    const MultiBody lying(Prism(Section(Oblong(600, 400), {Oblong(80, 50, {420, 100})}), 200));
    EXPECT_TRUE(AreEqual(upright, lying));
}

TEST(BodyComparator, HoleTooSmallForTheVolumeTestStillDecidesTheTurn)
{
    const auto slabWithHoleAt = [](const KvGePoint2d& corner) {
        return MultiBody(Prism(Section(Oblong(4000, 3000), {Oblong(100, 100, corner)}), 200));
    };
    // The hole takes only 2e6 out of 2.4e9, one part in 1200. Yet a half turn would lay the
    // outline onto itself with the hole in the wrong place.
    const MultiBody slab = slabWithHoleAt({500, 300});
    for (const double angle : {1.0, 2.0, 4.0, 5.0}) {
        const KvGeMatrix3d turn = TurnAndMove(angle, {0, 0, 1}, {});
        const MultiBody turned = Transformed(slab, turn);
        BodyComparator comparator(&slab, {}, &turned, {});
        ASSERT_TRUE(comparator.AreEqual()) << angle;
        EXPECT_THAT(comparator.GetB2ATransform() * turn * KvGePoint3d(500, 300, 0), IsAt(500, 300, 0))
            << angle;
        // Moving the hole by 400 changes neither the volume nor the area of a face, so its
        // position alone must tell the slabs apart.
        EXPECT_FALSE(AreEqual(slab, Transformed(slabWithHoleAt({900, 300}), turn))) << angle;
    }
}

/// A prism of height 300 on a quadrilateral whose sides, from the first corner on, are 1000, 1000.44,
/// 1001.12 and 531.8 long: the areas of the first three sides lie within a thousandth of the next, though
/// not the first and the third. The faces come in the order of the corners, from `start` on.
MultiBody SidesOfChainedAreas(int start)
{
    const std::vector<Polykern::Point3d> corners = {{0, 0, 0}, {1000, 0, 0}, {600, 917, 0}, {-285, 449, 0}};
    std::vector<Polykern::Point3d> base;
    for (std::size_t corner = 0; corner < corners.size(); ++corner)
        base.push_back(corners[(start + corner) % corners.size()]);
    const Polykern::Vector3d height(0, 0, 300);
    return MultiBody(
        Polykern::Body::extrusion(base.data(), nullptr, static_cast<int>(base.size()), height, height));
}

TEST(BodyComparator, AreasChainedWithinTheToleranceGroupAlikeInAnyOrder)
{
    const KvGeMatrix3d turn = TurnAndMove(KvGe::kHalfPi, {0, 0, 1}, {3000, 0, 0});
    // The side areas are about 300000, 300132, 300336 and 159540. Grouping by the first area met
    // would split the chain differently depending on the start, so all 16 pairs of starts are
    // tried.
    for (int startA = 0; startA < 4; ++startA) {
        const MultiBody bodyA = SidesOfChainedAreas(startA);
        for (int startB = 0; startB < 4; ++startB) {
            const MultiBody bodyB = Transformed(SidesOfChainedAreas(startB), turn);
            BodyComparator comparator(&bodyA, {}, &bodyB, {});
            ASSERT_TRUE(comparator.AreEqual()) << startA << " " << startB;
            EXPECT_THAT(comparator.GetB2ATransform() * turn * KvGePoint3d(600, 917, 300), IsAt(600, 917, 300))
                << startA << " " << startB;
        }
    }
}

TEST(BodyComparator, TellsBodiesApart)
{
    const MultiBody box = Block({100, 200, 300});
    // A width of 100.4 and a height of 301.2 are both 0.4 percent too much, yet only the first
    // passes: the length itself may differ by 0.4 here, but not by 0.6.
    EXPECT_TRUE(AreEqual(box, Block({100.4, 200, 300})));
    EXPECT_FALSE(AreEqual(box, Block({100.6, 200, 300})));
    EXPECT_FALSE(AreEqual(box, Block({100, 200, 301.2})));
    EXPECT_FALSE(AreEqual(box, Block({100, 200, 302})));
    // Both volumes are 6e6, so the volume cannot tell these two apart.
    EXPECT_FALSE(AreEqual(box, Block({50, 400, 300})));
    // A body as small as 9.9 in volume is not found equal even to its own like.
    EXPECT_FALSE(AreEqual(Block({1, 1, 9.9}), Block({1, 1, 9.9})));
    EXPECT_FALSE(BodyComparator(&box, {}, nullptr, {}).AreEqual());

    const KvGeMatrix3d mirror =
        KvGeMatrix3d::mirroring(KvGePlane(KvGePoint3d::kOrigin, KvGeVector3d::kXAxis));
    EXPECT_FALSE(AreEqual(Lopsided(), Transformed(Lopsided(), mirror)));
}

class Surroundings : public testing::Test
{
protected:
    /// B stands 5000 beside A. Their neighbours lie on opposite sides, and differ beyond a reach of 500.
    const MultiBody m_columnA = Block({100, 200, 300});
    const MultiBody m_columnB = Block({100, 200, 300}, {5000, 0, 0});
    const MultiBody m_beamA = Block({500, 50, 50}, {100, 0, 250});
    const MultiBody m_beamB = Block({900, 50, 50}, {4100, 150, 250});
    const MultiBody m_footingA = Block({300, 400, 80}, {-100, -100, -80});
    const MultiBody m_footingB = Block({300, 400, 80}, {4900, -100, -80});
    // Takes the addresses of both columns, so it is declared after them: they are built before it
    // and destroyed after it.
    BodyComparator m_comparator{&m_columnA, {}, &m_columnB, {}};
};

TEST_F(Surroundings, NeighboursPickTheSymmetryThatFitsThem)
{
    ASSERT_TRUE(m_comparator.AreSurroundingsEqual(400, {&m_beamA, &m_footingA}, {&m_footingB, &m_beamB}));
    // Beam A leaves its column at Y 0 to 50 towards +X, beam B at Y 150 to 200 towards -X. Only a
    // half turn about the column's upright axis brings them together, which takes B's corner at 0,
    // 0 to 100, 200. The footings are symmetric and allow it.
    EXPECT_THAT(m_comparator.GetB2ATransform() * KvGePoint3d(5000, 0, 0), IsAt(100, 200, 0));
}

TEST_F(Surroundings, EachNeighbourNeedsItsOwnEqualPartner)
{
    ASSERT_TRUE(m_comparator.MayBeSurroundingsEqual());
    EXPECT_TRUE(m_comparator.AreSurroundingsEqual(400, {}, {}));
    // Beam A ends 500 from its column and beam B 900, so a reach of 600 sees the difference that
    // 400 hides.
    EXPECT_FALSE(m_comparator.AreSurroundingsEqual(600, {&m_beamA}, {&m_beamB}));
    EXPECT_FALSE(m_comparator.AreSurroundingsEqual(400, {&m_beamA}, {&m_beamB, &m_footingB}));
    // The counts agree here, but the second mention of beam A finds only the footing left to pair
    // with.
    EXPECT_FALSE(m_comparator.AreSurroundingsEqual(400, {&m_beamA, &m_beamA}, {&m_beamB, &m_footingB}));
    EXPECT_FALSE(BodyComparator(&m_columnA, {}, &m_beamB, {}).AreSurroundingsEqual(400, {}, {}));
}

} // namespace
