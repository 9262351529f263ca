/*
 * Checks the binary records of plane and spatial profiles against bytes put together by hand. A
 * record nests like the shape: each list writes a version, its count and then its elements, down
 * to the segments. Reading is tested with good, cut, outdated, newer and damaged records.
 */
#include "support/ContourShapes.h"
#include "support/DwgRecord.h"

using namespace ContourShapes;

namespace {

ZelxComposedProfile Ring()
{
    return Composed({{Circle(0, 0, 5), {Polygon({{1, 2}, {3, 1}})}}});
}

// Reads into a fresh shape, so that the status depends on the record alone.
template <class Shape>
Kvad::ErrorStatus StatusOfReading(const DwgBytes& record)
{
    Shape shape;
    return ReadDwg(record, shape);
}

TEST(ProfileFiling, PlaneShapesHaveCountsOf32Bits)
{
    const ZelxComposedProfile ring = Ring();
    const ZelxContour& hole = ring[0].GetHoles()[0];
    // The order is composed profile, profile, outer contour with one segment, number of holes,
    // then the hole with two segments. A profile has version 1 although the plane lists around and
    // inside it have version 2.
    DwgRecord record;
    record.Int16(2).UInt32(1);
    record.Int16(1);
    record.Int16(2).UInt32(1).Nested(DwgBytesOf(ring[0].GetContour()[0]));
    record.UInt32(1);
    record.Int16(2).UInt32(2).Nested(DwgBytesOf(hole[0])).Nested(DwgBytesOf(hole[1]));
    EXPECT_EQ(DwgBytesOf(ring), record.Bytes());

    // The target starts with more profiles and holes than the record has, so reading must replace
    // its content and not add to it.
    ZelxComposedProfile longer = Composed({{Rectangle(0, 0, 1, 1), {hole, hole}}, ZelxProfile()});
    DwgRoundTrip(ring, longer);
    EXPECT_TRUE(longer == ring);
    ExpectTruncatedDwgRefused(ring);
}

TEST(ProfileFiling, SpatialShapesHaveCountsOf16Bits)
{
    const ZelxComposedProfile3d ring = ZelxGe::CastXY(Ring(), 7);
    const ZelxContour3d& hole = ring[0].GetHoles()[0];
    DwgRecord record;
    record.Int16(1).Int16(1);
    record.Int16(1);
    record.Int16(1).Int16(1).Nested(DwgBytesOf(ring[0].GetContour()[0]));
    record.Int16(1);
    record.Int16(1).Int16(2).Nested(DwgBytesOf(hole[0])).Nested(DwgBytesOf(hole[1]));
    EXPECT_EQ(DwgBytesOf(ring), record.Bytes());

    DwgRoundTrip(ring);
    ExpectTruncatedDwgRefused(ring);
}

// The record holds nothing but the version. Reading succeeds and keeps what the shape had before.
TEST(ProfileFiling, RecordsOfVersion1LeaveThePlaneListsAlone)
{
    ZelxComposedProfile composed = Ring();
    EXPECT_EQ(ReadDwg(DwgRecord().Int16(1), composed), Kvad::eOk);
    EXPECT_EQ(ReadDwg(DwgRecord().Int16(1), composed[0].GetContour()), Kvad::eOk);
    EXPECT_TRUE(composed == Ring());
}

// The two longer records hide the newer version in an outer contour inside valid outer levels; its
// status must come up through each of them.
TEST(ProfileFiling, NewerVersionIsRefusedAtEveryDepth)
{
    const Kvad::ErrorStatus statuses[] = {
        StatusOfReading<ZelxContour>(DwgRecord().Int16(3)),
        StatusOfReading<ZelxProfile>(DwgRecord().Int16(2)),
        StatusOfReading<ZelxComposedProfile>(DwgRecord().Int16(3)),
        StatusOfReading<ZelxComposedProfile>(DwgRecord().Int16(2).UInt32(1).Int16(1).Int16(3).UInt32(0)),
        StatusOfReading<ZelxContour3d>(DwgRecord().Int16(2)),
        StatusOfReading<ZelxProfile3d>(DwgRecord().Int16(2)),
        StatusOfReading<ZelxComposedProfile3d>(DwgRecord().Int16(2)),
        StatusOfReading<ZelxComposedProfile3d>(DwgRecord().Int16(1).Int16(1).Int16(1).Int16(2).Int16(0)),
    };
    for (const Kvad::ErrorStatus& status : statuses)
        EXPECT_EQ(status, Kvad::eNewerVersion) << "case " << &status - statuses;
}

// The record promises four billion segments and then ends. Storage may not be reserved from the
// count alone. In a spatial path a negative count reads as an empty list.
TEST(ProfileFiling, DamagedCountAllocatesNothing)
{
    ZelxContour contour;
    EXPECT_NE(ReadDwg(DwgRecord().Int16(2).UInt32(4'000'000'000), contour), Kvad::eOk);
    EXPECT_LT(contour.capacity(), 100U);

    ZelxContour3d path = Path({{1, 2, 3}});
    EXPECT_EQ(ReadDwg(DwgRecord().Int16(1).Int16(-5), path), Kvad::eOk);
    EXPECT_TRUE(path.empty());
}

TEST(ProfileFiling, SpatialListBeyondItsCountIsNotWritten)
{
    ZelxComposedProfile3d composed;
    // One more than the largest signed 16-bit count, 32767. The list sits in a hole, so the error
    // has to travel up to the composed profile.
    composed.emplace_back().Holes().emplace_back().resize(32768);
    KvDbMemoryDwgFiler filer;
    EXPECT_EQ(composed.dwgOutFields(&filer), Kvad::eOutOfRange);
}

} // namespace
