/*
 * Checks the DWG records of the dimension attributes and the values they give by parameter number.
 * Expected bytes are built by hand with DwgRecord and compared with what an attribute writes, or
 * an older record is read into an attribute that already holds values, to see which of them stay.
 */
#include "Params.h"
#include "ZelxADimArcEdgeInfo.h"
#include "ZelxADimHoles.h"
#include "ZelxADimParams.h"
#include "ZelxADimPoint3d.h"
#include "ZelxADimRefLines.h"
#include "ZelxADimType.h"
#include "support/DwgRecord.h"

#include <numbers>

namespace {

// Holds what the point versions have in common. The caller appends the rest: nothing for version
// 1, a number for 2, a soft pointer for 3, and a soft pointer and a number for 4.
DwgRecord PointRecord(long version)
{
    return DwgRecord().Int32(version).Point(1, 2, 3).Int32(4).Double(5).Double(6);
}

TEST(Dimensions, StartWithTheirDefaults)
{
    EXPECT_EQ(DwgBytesOf(ZelxADimType()),
              DwgRecord().Int32(2).UInt8(1).UInt8(0).UInt8(0).UInt8(0).UInt8(0).Bytes());
    EXPECT_EQ(DwgBytesOf(ZelxADimRefLines()),
              DwgRecord().Int32(1).Int32(0).Int32(0).Double(100).Double(100).Double(100).Double(100).Bytes());
    EXPECT_EQ(ValueOf<double>(ZelxADimParams() * 2.5, 452), 12.5);
}

TEST(ZelxADimPoint3d, TakesARecordWithoutItsWidth)
{
    const ZelxADimPoint3d point(Zelx3dPnt{{1, 2, 3}, 4, 5.0, 99.0, 6.0, kSomeId, 8});
    // The width 99 between 5 and 6 is left out of the record, and so is the client value 8.
    EXPECT_EQ(DwgBytesOf(point), PointRecord(4).SoftPointer(kSomeId).Int32(0).Bytes());
    EXPECT_EQ(point.GetClientValue(), 8);
}

TEST(ZelxADimPoint3d, EachOldVersionNamesTheHoleItsOwnWay)
{
    ZelxADimPoint3d point;
    Put(point, 442, 9L);
    point.SetHoleId(kSomeId);

    // A version 1 record names no hole, so the id 77 set beforehand stays.
    EXPECT_EQ(ReadDwg(PointRecord(1), point), Kvad::eOk);
    EXPECT_EQ(point.GetHoleId(), 77);

    EXPECT_EQ(ReadDwg(PointRecord(2).Int32(7), point), Kvad::eOk);
    EXPECT_EQ(DwgBytesOf(point), PointRecord(4).SoftPointer(KvDbObjectId()).Int32(9).Bytes());
    // The number 7 from the version 2 record outranks an object id set later, until a version 3
    // record brings its own pointer.
    point.SetHoleId(kSomeId);
    EXPECT_EQ(point.GetHoleId(), 7);

    EXPECT_EQ(ReadDwg(PointRecord(3).SoftPointer(kSomeId), point), Kvad::eOk);
    EXPECT_EQ(point.GetHoleId(), 77);
    EXPECT_EQ(ValueOf<long>(point, 442), 9);
}

TEST(ZelxADimType, AnOldRecordLeavesTheConnectionFlag)
{
    ZelxADimType type;
    // The 5 reads back as 1. A version 1 record has four bytes after its number where version 2
    // has five, so it cannot supply this flag.
    EXPECT_TRUE(type.SetValue(445, 5L, kSingleValue));
    EXPECT_EQ(ReadDwg(DwgRecord().Int32(1).UInt8(0).UInt8(1).UInt8(0).UInt8(0), type), Kvad::eOk);
    EXPECT_EQ(ValueOf<long>(type, 401), 1);
    EXPECT_EQ(ValueOf<long>(type, 445), 1);
}

TEST(ZelxADimHoles, TakesItsOwnBufferAndNull)
{
    ZelxADimHoles holes;
    Put(holes, 413, L"a width");
    // The argument points into the buffer that is being replaced, two characters into "a width",
    // so the text must not be lost before it is copied.
    EXPECT_TRUE(holes.SetValue(413, holes.GetValue(413, kSingleValue) + 2, kSingleValue));
    EXPECT_STREQ(holes.GetValue(413, kSingleValue), L"width");
    EXPECT_TRUE(holes.SetValue(413, static_cast<const wchar_t*>(nullptr), kSingleValue));
    EXPECT_STREQ(holes.GetValue(413, kSingleValue), L"");
    EXPECT_EQ(holes.GetValue(415, kSingleValue), nullptr);
}

TEST(ZelxADimArcEdgeInfo, GivesThreePointsOfItsArc)
{
    using std::numbers::pi;
    const double diagonal = 10 / std::numbers::sqrt2;
    // The second arc runs from 270 to 90 degrees across zero. Its middle is at 0 degrees, (10, 0),
    // whereas the plain mean of the angles, 180 degrees, would give (-10, 0).
    const struct
    {
        double start;
        double end;
        KvGePoint3d first;
        KvGePoint3d middle;
        KvGePoint3d last;
    } cases[] = {
        {0, pi / 2, {10, 0, 4}, {diagonal, diagonal, 4}, {0, 10, 4}},
        {3 * pi / 2, pi / 2, {0, -10, 4}, {10, 0, 4}, {0, 10, 4}},
    };
    for (const auto& c : cases) {
        ZelxADimArcEdgeInfo arc;
        Put(arc, ZelxPar::kDimArcCenter, KvGePoint3d(0, 0, 4));
        Put(arc, ZelxPar::kDimArcRadius, 10.0);
        Put(arc, ZelxPar::kDimArcStartAngle, c.start);
        Put(arc, ZelxPar::kDimArcEndAngle, c.end);
        EXPECT_EQ(arc.GetArcFirstPoint(), c.first);
        EXPECT_EQ(arc.GetArcMidPoint(), c.middle);
        EXPECT_EQ(arc.GetArcLastPoint(), c.last);
    }
}

} // namespace
