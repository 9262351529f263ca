/*
 * Exercises the calls of algo that turn one bar of a distribution, net, surface or shape into
 * geometry and attributes on a separate target object. The tests build a source, pick a bar, zone,
 * sub-shape or sector through a key, make the call and read the target back as world points,
 * hooks, steel or raw attributes. ExplodeNetBar runs before CopyNetSectorData where the turning of
 * a sector is tested, because it leaves the bar's direction across or along the net on the bar.
 * Several tests reuse one target, so a later expectation can rest on what an earlier call wrote.
 */
#include "AlgoTest.h"

namespace {

/// The third bar of a distribution, which starts at (500, 200).
constexpr HwBarKey kThirdBar{.bar = 2};

class Explosion : public AlgoTest
{
protected:
    /// Two zones of four bars, 250 apart and 1000 long, that start on the line y = 200.
    Placed<> Distribution(long kind, KvDbObjectId shape = {}, long shapeNumber = 0)
    {
        // The zones follow each other along the base line, so bar b of zone z starts at x = 1000 *
        // z + 250 * b: bar 2 of zone 0 at 500, bar 1 of zone 1 at 1250.
        const auto distribution = Loose(kind);
        distribution.data.SetList(kBaseLine, {{0, 200, 0}, {2000, 200, 0}});
        distribution.data.SetList(kShapeReference, {{0, 0, 0}, {1000, 0, 0}});
        distribution.data.SetList(Zones::kSpacing, {250.0, 250.0});
        distribution.data.SetList(Zones::kBarCount, {4, 4});
        // There is one shape entry for two zones; the test that explodes a bar of zone 1 replaces
        // both shape lists with lists of two entries.
        distribution.data.SetList(Base::kShape, {shape});
        distribution.data.SetList(Numbers::kShapeNumber, {shapeNumber});
        return distribution;
    }

    /// A shape of two sub-shapes, straight and angled, with a hook at either end.
    Placed<> AddLappedShape(long kind)
    {
        std::unique_ptr<ZelrObject> shape = ZelrObject::Create(kind);
        // The shape's own polygon is 5000 long, unlike either sub-shape, so the results show
        // whether it was taken in place of a sub-shape.
        Straight(0, 5000).StoreIn(shape.get());
        shape->AddSubShape(Straight());
        shape->AddSubShape(Angle());
        SetSteel(shape.get());
        // The pair 100 and 1.5 belongs to the start and 150 and -2 to the end; the values differ
        // so that a test can tell which hook was copied.
        SetHooks(shape.get(), 100, 1.5, 150, -2);
        shape->Update();
        return Place(std::move(shape));
    }

    static void AddSector(ZelrHwIData net, double length, double width, long link)
    {
        const ZelrHwIData shapeData = net.Get(kShapeData);
        // The old count is the index of the new sector, so the count is raised first and the index
        // is in range when the sector is filled.
        const int index = shapeData.Count(kSectors.attribute);
        shapeData.SetAttrNum(kSectors.attribute, index + 1);
        const ZelrHwIData sector = shapeData.Get(kSectors[index]);
        sector.Set(Net::kSectorLength, length);
        sector.Set(Net::kSectorWidth, width);
        sector.Set(kSectorLink, link);
    }

    // Reads entry 0 of the bar's first sector table, in the order length, width, link, count.
    static auto SectorEntryOf(ZelrHwIData bar)
    {
        const ZelrHwIData table = bar.Get(kSectorTables[0]);
        return std::tuple(table.Get(SectorEntry::kLength[0]), table.Get(SectorEntry::kWidth[0]),
                          table.Get(SectorEntry::kLink[0]), table.Get(SectorEntry::kCount[0]));
    }

    static std::vector<double> WiresOf(ZelrHwIData bar)
    {
        // Reads eight consecutive parameters; the default of -1 keeps one that was not written
        // apart from one written as 0.
        std::vector<double> values;
        for (long parameter = 2311; parameter <= 2318; ++parameter)
            values.push_back(bar.Get(DoubleField{1505, parameter}, -1.0));
        return values;
    }

    // The angled shape after a quarter turn onto bar 2: its leg of 1000 runs up from (500, 200)
    // and its leg of 300 then runs to the left.
    const Points placedAngle{{500, 200, 0}, {500, 1200, 0}, {200, 1200, 0}};
    const Placed<> bar = Loose(ZELR_OBJ_BAR);
};

TEST_F(Explosion, ALineDistributionsShapeIsMovedBetweenTheBarsEnds)
{
    const auto shape = Add(ZELR_OBJ_BAR, Angle());
    SetSteel(Writing(shape).data);
    ASSERT_EQ(algo->ExplodeBar(bar, Distribution(ZELR_OBJ_RED_CONSTLINEZONE, shape.id), kThirdBar),
              HwISvAlgo::kSuccess);

    EXPECT_THAT(WorldPoints(bar), ArePoints(placedAngle));
    EXPECT_THAT(WorldPoints(bar->GetRealBar()), ArePoints(placedAngle));
    ExpectSteel(bar);
    // The shape is only the pattern: it must keep its own coordinates while the copy in the bar is
    // moved.
    EXPECT_THAT(WorldPoints(shape), ArePoints(Angle().Points()));
}

TEST_F(Explosion, EachZoneHasItsOwnShapeOrSubShape)
{
    const auto distribution = Distribution(ZELR_OBJ_RED_CONSTLINEZONE);
    // Zone 0 has a null shape, which must not matter to a bar of zone 1. Shape number 1 picks the
    // angled sub-shape, since sub-shapes count from 0.
    distribution.data.SetList(Base::kShape, {KvDbObjectId(), AddLappedShape(ZELR_OBJ_BARLAP).id});
    distribution.data.SetList(Numbers::kShapeNumber, {0, 1});

    ASSERT_EQ(algo->ExplodeBar(bar, distribution, {.bar = 1, .zone = 1}), HwISvAlgo::kSuccess);
    EXPECT_THAT(WorldPoints(bar), ArePoints({{1250, 200, 0}, {1250, 1200, 0}, {950, 1200, 0}}));
    EXPECT_EQ(bar.data.Get(Steel::kGrade), L"B500");
}

TEST_F(Explosion, BarsThatVaryAreFittedAndPlacedByTheAdaptor)
{
    const auto distribution = Distribution(ZELR_OBJ_RED_VARLINEZONE, Add(ZELR_OBJ_BAR, Angle()).id);
    // This reference differs from the one that Distribution sets and has no effect on the expected
    // points, unlike for a constant line zone.
    distribution.data.SetList(kShapeReference, {{77, 0, 0}, {0, 77, 0}});
    // The bars reach up to this sloping line. At x = 500 it has y = 600 + 500 * 800 / 2000 = 800,
    // so the first leg shrinks from 1000 to 600 while the second stays 300.
    ZelrPolygon(Points{{0, 600, 0}, {2000, 1400, 0}}).StoreIn(distribution);

    ASSERT_EQ(algo->ExplodeBar(bar, distribution, kThirdBar), HwISvAlgo::kSuccess);
    EXPECT_THAT(WorldPoints(bar), ArePoints({{500, 200, 0}, {500, 800, 0}, {200, 800, 0}}));

    const auto untouched = Loose(ZELR_OBJ_BAR);
    // Constructed directly instead of through ZelrObject::Create, the object has the same data and
    // kind but no adaptor, so the call must fail and leave its target empty.
    ZelrObject withoutAdaptor(ZELR_OBJ_RED_VARLINEZONE);
    withoutAdaptor.copyFrom(distribution.object);
    EXPECT_EQ(algo->ExplodeBar(untouched, &withoutAdaptor, kThirdBar), HwISvAlgo::kFailure);
    EXPECT_THAT(WorldPoints(untouched), IsEmpty());
}

TEST_F(Explosion, AWrongKindOrIndexFails)
{
    constexpr long kLine = ZELR_OBJ_RED_CONSTLINEZONE;
    const KvDbObjectId angle = Add(ZELR_OBJ_BAR, Angle()).id;
    const KvDbObjectId lapped = AddLappedShape(ZELR_OBJ_BARLAP).id;

    // A pull is no valid target for a line distribution; the surface test below uses one with a
    // surface instead.
    EXPECT_EQ(algo->ExplodeBar(Loose(ZELR_OBJ_BARPULL), Distribution(kLine, angle), kThirdBar),
              HwISvAlgo::kFailure);
    // A zone holds four bars with the indices 0 to 3, so 4 is the first one out of range.
    EXPECT_EQ(algo->ExplodeBar(bar, Distribution(kLine, angle), {.bar = 4}), HwISvAlgo::kFailure);
    EXPECT_EQ(algo->ExplodeBar(bar, Distribution(kLine), kThirdBar), HwISvAlgo::kFailure);
    EXPECT_EQ(algo->ExplodeBar(bar, Distribution(kLine, Add(ZELR_OBJ_BARSPIRAL).id), kThirdBar),
              HwISvAlgo::kFailure);
    // The lapped shape has the sub-shapes 0 and 1, so 2 and -1 lie just outside on either side.
    EXPECT_EQ(algo->ExplodeBar(bar, Distribution(kLine, lapped, 2), kThirdBar), HwISvAlgo::kFailure);
    EXPECT_EQ(algo->ExplodeBar(bar, Distribution(kLine, lapped, -1), kThirdBar), HwISvAlgo::kFailure);
    EXPECT_EQ(algo->ExplodeBar(bar, Distribution(ZELR_OBJ_RE_SURFACE), kThirdBar), HwISvAlgo::kFailure);
    // The angle is a fitting shape elsewhere, but a net line fails with a plain bar as target; it
    // succeeds with a net side object.
    EXPECT_EQ(algo->ExplodeNetBar(bar, Distribution(ZELR_OBJ_RE_NETSIDE_DCONSTLINE, angle), kThirdBar, {}),
              HwISvAlgo::kFailure);
    // All the failing calls but the first share this bar, so one check at the end shows that none
    // of them left points or steel behind.
    EXPECT_THAT(WorldPoints(bar), IsEmpty());
    EXPECT_EQ(bar.data.Get(Steel::kGrade), L"");
}

TEST_F(Explosion, OtherKindsOfDistributionSucceedAndWriteNothing)
{
    // A kind that these calls do not handle counts as success, not failure, so a caller cannot
    // take the result as proof that something was written.
    const auto points = Distribution(ZELR_OBJ_RED_POINTREGULAR, Add(ZELR_OBJ_BAR, Angle()).id);
    EXPECT_EQ(algo->ExplodeBar(bar, points, kThirdBar), HwISvAlgo::kSuccess);
    EXPECT_EQ(algo->ExplodeNetBar(bar, points, kThirdBar, {}), HwISvAlgo::kSuccess);
    EXPECT_EQ(algo->CopyDistributionParams(bar, points, kThirdBar), HwISvAlgo::kSuccess);
    EXPECT_EQ(algo->CopyNetSectorData(bar, points, kThirdBar), HwISvAlgo::kSuccess);

    EXPECT_THAT(WorldPoints(bar), IsEmpty());
    // The default of -1 shows that the parameter is absent and not merely 0.
    EXPECT_EQ(bar.data.Get(LineParams::kCount, -1), -1);
    EXPECT_EQ(bar.data.Count(kSectorTables.attribute), 0);
}

TEST_F(Explosion, ASurfaceGivesAPullThatIsScaledOnlyInTheScalingMode)
{
    const auto surface = Distribution(ZELR_OBJ_RE_SURFACE);
    SetSteel(surface);
    surface.data.Set(Laying::kCover, 25.0);
    const auto pull = Loose(ZELR_OBJ_SURFACEPULL);
    // The factor is set from the start, but it changes the points only in scale mode 2; mode 1
    // just marks them.
    REINF_JOBSET().scaleFactor = 0.1;

    ASSERT_EQ(algo->ExplodeBar(pull, surface, kThirdBar), HwISvAlgo::kSuccess);
    ExpectSteel(pull);
    EXPECT_EQ(pull.data.Get(Laying::kCover), 25);
    EXPECT_THAT(pull.data.GetList(Polygon::kIsMarked), ElementsAre(0, 0));

    REINF_JOBSET().scaleMode = 1;
    ASSERT_EQ(algo->CreateBarData(pull, surface, kThirdBar), HwISvAlgo::kSuccess);
    EXPECT_THAT(WorldPoints(pull), ArePoints({{500, 200, 0}, {500, 1200, 0}}));
    EXPECT_THAT(pull.data.GetList(Polygon::kIsMarked), ElementsAre(1, 1));

    REINF_JOBSET().scaleMode = 2;
    ASSERT_EQ(algo->CreateBarData(pull, surface, kThirdBar), HwISvAlgo::kSuccess);
    // Each coordinate is multiplied by 0.1, the position as well as the length: (500, 1200)
    // becomes (50, 120).
    EXPECT_THAT(WorldPoints(pull), ArePoints({{50, 20, 0}, {50, 120, 0}}));
}

TEST_F(Explosion, AShapeGivesAnUnboundPullWithItsHooksAndCovers)
{
    const auto shape = Loose(ZELR_OBJ_BAR, Angle());
    SetSteel(shape);
    SetHooks(shape, 100, 1.5, 0, 0);
    // The source is bound to another shape, and the pull must not inherit that binding.
    shape.data.Set(kBoundShape, Add(ZELR_OBJ_BAR).id);
    ZelrHwIData(shape.data.Get(kShapeData)).SetList(SegmentCovers::kCover, {30.0, 20.0});

    const auto pull = Loose(ZELR_OBJ_BARPULL);
    ASSERT_EQ(algo->CreateBarData(pull, shape, {}), HwISvAlgo::kSuccess);
    EXPECT_THAT(WorldPoints(pull), ArePoints(Angle().Points()));
    EXPECT_THAT(HooksOf(pull), ElementsAre(100, 1.5, 0, 0));
    EXPECT_THAT(ZelrHwIData(pull.data.Get(kShapeData)).GetList(SegmentCovers::kCover), ElementsAre(30, 20));
    EXPECT_FALSE(algo->IsBoundToShape(pull));
    ExpectSteel(pull);
}

TEST_F(Explosion, ASubShapeGivesAPullWithOnlyItsOwnHook)
{
    const auto lapped = AddLappedShape(ZELR_OBJ_BARLAP);
    const auto pull = Loose(ZELR_OBJ_BARPULL);
    ASSERT_EQ(algo->CreateBarData(pull, lapped, {.subShape = 1}), HwISvAlgo::kSuccess);
    EXPECT_THAT(WorldPoints(pull), ArePoints(Angle().Points()));
    // Sub-shape 1 is the last one, so it has the end hook; its start lies at the lap and gets
    // zeros.
    EXPECT_THAT(HooksOf(pull), ElementsAre(0, 0, 150, -2));
    ExpectSteel(pull);

    // The same pull is written again, so the zeros at its end also show that the former end hook
    // of 150 is cleared.
    ASSERT_EQ(algo->CreateBarData(pull, lapped, {.subShape = 0}), HwISvAlgo::kSuccess);
    EXPECT_THAT(HooksOf(pull), ElementsAre(100, 1.5, 0, 0));
}

TEST_F(Explosion, APullThatCannotBeDescribedOrWrittenFails)
{
    const auto lapped = AddLappedShape(ZELR_OBJ_BARLAP);
    const auto withoutRealBar = Loose(ZELR_OBJ_BAR, Angle());
    // The geometry is still there, but a shape without this attribute cannot be described for a
    // pull.
    withoutRealBar->Attributes().Remove(kRealBar.attribute);
    const auto pull = Loose(ZELR_OBJ_BARPULL);

    EXPECT_EQ(algo->CreateBarData(pull, lapped, {.subShape = 2}), HwISvAlgo::kFailure);
    EXPECT_EQ(algo->CreateBarData(pull, lapped, {.subShape = -1}), HwISvAlgo::kFailure);
    EXPECT_EQ(algo->CreateBarData(pull, withoutRealBar, {}), HwISvAlgo::kFailure);
    EXPECT_EQ(algo->CreateBarData(pull, Loose(ZELR_OBJ_BARPULL, Angle()), {}), HwISvAlgo::kFailure);
    EXPECT_EQ(algo->CreateBarData(bar, lapped, {}), HwISvAlgo::kFailure);
    // Stopped last, because the calls above must fail for their own reasons and not for want of
    // the service.
    StopService(ZelrShapeService::kNumber);
    EXPECT_EQ(algo->CreateBarData(pull, lapped, {}), HwISvAlgo::kFailure);
    EXPECT_THAT(WorldPoints(pull), IsEmpty());
}

TEST_F(Explosion, ANetBarGetsTheWiresOfItsNetOrThoseOfTheUnits)
{
    const auto net = Distribution(ZELR_OBJ_RE_NET);
    net.data.Set(NetLabel::kName, L"Q188");
    net.data.Set(Net::kSheetLength, 6000.0);
    // The cover is set on the bar and not on the net: the call copies it to the polygon's first
    // segment.
    bar.data.Set(Laying::kCover, 25.0);

    ASSERT_EQ(algo->ExplodeNetBar(bar, net, kThirdBar, {0, -1, 0}), HwISvAlgo::kSuccess);
    // The third argument gives the direction, so the bar runs 1000 down from y = 200 to y = -800.
    EXPECT_THAT(WorldPoints(bar), ArePoints({{500, 200, 0}, {500, -800, 0}}));
    // Only the 6000 comes from the net, as its sheet length; the values 0.5 and 6 stand in for
    // wires it does not give.
    EXPECT_THAT(WiresOf(bar), ElementsAre(0.5, 0.5, 6000, 0, 6, 6, 0, 0));
    EXPECT_EQ(bar.data.Get(Wires::kNetName), L"Q188");
    EXPECT_EQ(bar.data.Get(Polygon::kCover[0]), 25);
    EXPECT_EQ(bar->GetNetBarMode(), 1);

    const auto nets = Distribution(ZELR_OBJ_RE_NET_DISTRIBUTION);
    nets.data.Set(NetDistribution::kName, L"R257");
    // Each value equals its parameter number, which shows where it ends up: 2312 and 2318 keep
    // their numbers, while 891 goes to 2314, the fourth value.
    for (const long parameter : {891, 2312, 2318})
        nets.data.Set(DoubleField{1500, parameter}, static_cast<double>(parameter));
    // With these settings the wires that the distribution lacks come out as 20 and 300.
    ZELR_EPSILON().unitFlag = true;
    ZELR_EPSILON().unitFactor = 2;

    ASSERT_EQ(algo->ExplodeNetBar(bar, nets, kThirdBar, {0, 1, 0}), HwISvAlgo::kSuccess);
    EXPECT_THAT(WiresOf(bar), ElementsAre(20, 2312, 0, 891, 300, 300, 0, 2318));
    EXPECT_EQ(bar.data.Get(Wires::kNetName), L"R257");
}

TEST_F(Explosion, ABarAcrossItsNetGetsItsSectorTurned)
{
    const auto nets = Distribution(ZELR_OBJ_RE_NET_DISTRIBUTION);
    // The direction is not of unit length, so only its orientation may count. A bar along (0, -1,
    // 0) is parallel to it although it points the other way.
    nets.data.Set(NetDistribution::kDirection, {0, 3, 0});
    AddSector(nets, 1, 2, 3);
    AddSector(nets, 6000, 2400, 7);

    ASSERT_EQ(algo->ExplodeNetBar(bar, nets, kThirdBar, {0, -1, 0}), HwISvAlgo::kSuccess);
    ASSERT_EQ(algo->CopyNetSectorData(bar, nets, {.sector = 1}), HwISvAlgo::kSuccess);
    EXPECT_EQ(SectorEntryOf(bar), std::tuple(6000.0, 2400.0, 7L, 1L));

    // A bar along x lies across the net. Exploding it again also resets the sector length that the
    // copy before had stored.
    ASSERT_EQ(algo->ExplodeNetBar(bar, nets, kThirdBar, {1, 0, 0}), HwISvAlgo::kSuccess);
    EXPECT_EQ(bar.data.Get(NetSide::kSectorLength), 0);
    ASSERT_EQ(algo->CopyNetSectorData(bar, nets, {.sector = 1}), HwISvAlgo::kSuccess);
    EXPECT_EQ(SectorEntryOf(bar), std::tuple(2400.0, 6000.0, 7L, 1L));

    EXPECT_EQ(algo->CopyNetSectorData(bar, nets, {.sector = 2}), HwISvAlgo::kFailure);
    // The side fields keep the sector's unturned length and width even though the table entry is
    // swapped, and the failed call for sector 2 leaves them alone.
    EXPECT_EQ(bar.data.Get(NetSide::kSectorLength), 6000);
    EXPECT_EQ(bar.data.Get(NetSide::kSectorWidth), 2400);
}

TEST_F(Explosion, ASingleNetIsItsOwnSectorAndANetLineNeverTurnsOne)
{
    const auto net = Distribution(ZELR_OBJ_RE_NET);
    net.data.Set(Net::kSectorLength, 50.0);
    net.data.Set(NetLabel::kSectorLink, 4);
    // The sector index 9 is ignored, since a single net has no list to look it up in. The width
    // was not set and reads as 0.
    ASSERT_EQ(algo->CopyNetSectorData(bar, net, {.sector = 9}), HwISvAlgo::kSuccess);
    EXPECT_EQ(SectorEntryOf(bar), std::tuple(50.0, 0.0, 4L, 1L));

    const auto netLine = Distribution(ZELR_OBJ_RE_NETSIDE_DCONSTLINE);
    AddSector(netLine, 10, 20, 5);
    // The crosswise state would swap the length and width for a net distribution, but a net line
    // leaves them as they are.
    bar.data.Set(NetSide::kIsCrosswise, 1);
    ASSERT_EQ(algo->CopyNetSectorData(bar, netLine, {}), HwISvAlgo::kSuccess);
    EXPECT_EQ(SectorEntryOf(bar), std::tuple(10.0, 20.0, 5L, 1L));
    // The 50 is left from the single net above: a net line fills the table and does not write this
    // field.
    EXPECT_EQ(bar.data.Get(NetSide::kSectorLength), 50);
}

TEST_F(Explosion, ANetLineBarIsItsShapeOrASubShapeAndKeepsItsOwnLink)
{
    constexpr long kNetLine = ZELR_OBJ_RE_NETSIDE_DCONSTLINE;
    const auto netSide = Loose(ZELR_OBJ_NETSIDE);
    const KvDbObjectId ownBase = Add(kNetLine).id;
    netSide.data.Set(Base::kLink, ownBase);
    netSide.data.Set(Numbers::kShapeNumber, 8);

    // This shape has just one sub-shape, so shape number 1 is beyond it; the bar still gets the
    // shape's own angled polygon and the call succeeds.
    const auto whole = Add(ZELR_OBJ_NETSIDE, Angle());
    whole->AddSubShape(Straight());
    ASSERT_EQ(algo->ExplodeNetBar(netSide, Distribution(kNetLine, whole.id, 1), kThirdBar, {}),
              HwISvAlgo::kSuccess);
    EXPECT_THAT(WorldPoints(netSide), ArePoints(placedAngle));
    EXPECT_EQ(netSide.data.Get(Base::kLink), ownBase);
    EXPECT_EQ(netSide.data.Get(Numbers::kShapeNumber), 8);

    // With two sub-shapes the number does count, and 1 picks the angled one rather than the
    // polygon of 5000.
    const KvDbObjectId lapped = AddLappedShape(ZELR_OBJ_NETSIDE).id;
    ASSERT_EQ(algo->ExplodeNetBar(netSide, Distribution(kNetLine, lapped, 1), kThirdBar, {}),
              HwISvAlgo::kSuccess);
    EXPECT_THAT(WorldPoints(netSide), ArePoints(placedAngle));

    // The net side still has the angle from the call before, so the checks show that a failure
    // overwrites neither points nor link.
    for (const long missing : {-1, 2}) {
        EXPECT_EQ(algo->ExplodeNetBar(netSide, Distribution(kNetLine, lapped, missing), kThirdBar, {}),
                  HwISvAlgo::kFailure);
        EXPECT_THAT(WorldPoints(netSide), ArePoints(placedAngle));
        EXPECT_EQ(netSide.data.Get(Base::kLink), ownBase);
    }
}

TEST_F(Explosion, ABarTakesItsZonesParametersAndTheWholeZoneTable)
{
    const auto distribution = Distribution(ZELR_OBJ_RED_CONSTLINEMODULE);
    distribution.data.SetList(LineParams::kCount, {1, 2});
    distribution.data.SetList(LineParams::kEndValue, {10.0, 20.0});
    distribution.data.SetList(kLineCodes, {5, 6, 7});
    distribution.data.SetList(ZoneTable::kCode, {8, 9});
    distribution.data.SetList(ZoneTable::kSecondValue, {0.5, 1.5});
    ZelrHwIData(distribution.data.Get(ZoneTable::kRow[1])).SetList(ZoneTable::kRowValues, {100.0, 200.0});
    // The distribution has no length, and the bar's old 99 must become 0 rather than survive the
    // copy.
    bar.data.Set(LineParams::kLength, 99.0);

    ASSERT_EQ(algo->CopyDistributionParams(bar, distribution, {.zone = 1}), HwISvAlgo::kSuccess);
    EXPECT_EQ(bar.data.Get(LineParams::kCount), 2);
    EXPECT_EQ(bar.data.Get(LineParams::kEndValue), 20);
    EXPECT_EQ(bar.data.Get(LineParams::kLength), 0);
    // Lists such as this one are copied whole whatever the zone: three codes arrive although zone
    // 1 was asked for.
    EXPECT_THAT(bar.data.GetList(kLineCodes), ElementsAre(5, 6, 7));
    EXPECT_THAT(bar.data.GetList(ZoneTable::kCode), ElementsAre(8, 9));
    EXPECT_THAT(bar.data.GetList(ZoneTable::kSecondValue), ElementsAre(0.5, 1.5));
    EXPECT_THAT(ZelrHwIData(bar.data.Get(ZoneTable::kRow[1])).GetList(ZoneTable::kRowValues),
                ElementsAre(100, 200));
}

} // namespace
