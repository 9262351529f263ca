// The parameter numbers and the stored form of each class, which drawings and clients rely on.

#include "Params.h"
#include "ZelxAAbstractHalfplane3d.h"
#include "ZelxAAngLen.h"
#include "ZelxACavityDepth.h"
#include "ZelxACavityLocation.h"
#include "ZelxACoordSystem3d.h"
#include "ZelxADefAxis.h"
#include "ZelxADefLevel.h"
#include "ZelxADimArcEdgeInfo.h"
#include "ZelxADimGeomRefresh.h"
#include "ZelxADimHoles.h"
#include "ZelxADimParams.h"
#include "ZelxADimPoint3d.h"
#include "ZelxADimRefLines.h"
#include "ZelxADimType.h"
#include "ZelxADouble.h"
#include "ZelxAExtents2d.h"
#include "ZelxAHardPointer.h"
#include "ZelxAPlane3d.h"
#include "ZelxAPoint2d.h"
#include "ZelxAPoint3d.h"
#include "ZelxAPointOnSegment2d.h"
#include "ZelxAPriority.h"
#include "ZelxAReprezentation.h"
#include "ZelxASoftPointer.h"
#include "ZelxAString.h"
#include "ZelxAVector3d.h"
#include "ZelxAVertexOffset.h"
#include "support/DwgRecord.h"

namespace {

// A success status handed to DxfRoundTrip. In these tests kOrdered goes with the classes whose DXF
// data repeats a group code or mixes several, apart from ZelxACoordSystem3d, while kCollected goes
// with single values and that coordinate system.
constexpr Kvad::ErrorStatus kOrdered = Kvad::eOk;
constexpr Kvad::ErrorStatus kCollected = Kvad::eEndOfFile;

// A two-dimensional point leaves z at 0, so it is compared as a full coordinate group: (1, 2)
// becomes (1, 2, 0).
KvDbDxfGroup PointGroup(short code, double x, double y, double z = 0.0)
{
    return {code, KvDbDxfGroup::Coordinates{x, y, z}};
}

/// An attribute given a parameter number and a value, then another number and value, and so on.
template <class Attribute>
Attribute With()
{
    // Ends the recursion of the overload below with a default attribute, to which the pairs are
    // then applied.
    return Attribute();
}

// Value is deduced from each argument, so literals need the exact type the parameter takes: 4L for
// a long, 5.0 for a double.
template <class Attribute, class Value, class... More>
Attribute With(long par, const Value& value, const More&... more)
{
    // The remaining pairs are built first, so values are put from last to first:
    // With<ZelxAExtents2d>(205, a, 206, b) puts 206 and then 205. An attribute whose parameters
    // depended on order would notice.
    Attribute attribute = With<Attribute>(more...);
    Put(attribute, par, value);
    return attribute;
}

// Checks the exact bytes, then that they read back, that a shortened record is refused, and that a
// newer version is refused without changing the target.
template <class Attribute>
void ExpectDwg(const Attribute& attribute, const DwgBytes& record)
{
    // One template serves many classes, so a failure has to name the class it was instantiated
    // for.
    SCOPED_TRACE(typeid(Attribute).name());
    EXPECT_EQ(DwgBytesOf(attribute), record);
    DwgRoundTrip(attribute);
    ExpectTruncatedDwgRefused(attribute);

    // The record begins with the version, so raising its first byte makes it newer than the class
    // accepts.
    DwgBytes newer = DwgBytesOf(Attribute());
    ++newer.front();
    // The target starts with the attribute's values while the newer record carries the defaults. A
    // read that stored anything before refusing would show up as a difference from `record`.
    Attribute target = attribute;
    EXPECT_EQ(ReadDwg(newer, target), Kvad::eNewerVersion);
    EXPECT_EQ(DwgBytesOf(target), record);
}

// For classes that write both forms. `groups` holds the data groups only, and `success` is the
// status expected from reading them back.
template <class Attribute>
void ExpectForms(const Attribute& attribute, const DwgBytes& record, const wchar_t* name, DxfGroups groups,
                 Kvad::ErrorStatus success)
{
    SCOPED_TRACE(typeid(Attribute).name());
    ExpectDwg(attribute, record);
    // Every class checked here opens its DXF data with its name under 100 and version 1 under 90,
    // so callers leave these two out. A derived class with a second marker has to list that one
    // itself.
    groups.insert(groups.begin(), {{100, name}, {90, 1}});
    EXPECT_EQ(DxfGroupsOf(attribute), groups);
    DxfRoundTrip(attribute, success);
}

// For classes that write no DXF groups. The binary form gets the same checks as elsewhere, and the
// DXF round trip runs with its default status.
template <class Attribute>
void ExpectDwgOnly(const Attribute& attribute, const DwgBytes& record, const wchar_t* name = L"")
{
    ExpectDwg(attribute, record);
    EXPECT_STREQ(attribute.GetDxfName(), name);
    EXPECT_TRUE(DxfGroupsOf(attribute).empty());
    DxfRoundTrip(attribute);
}

// Starts a record with a 32-bit version. Classes that store a 16-bit version build their record
// from DwgRecord directly, and the two widths must not be mixed up, as every later byte would
// shift.
DwgRecord Version(long version)
{
    return DwgRecord().Int32(version);
}

TEST(StoredForm, OfPointsAndVectors)
{
    ExpectForms(With<ZelxAPoint3d>(200, KvGePoint3d(1, 2, 3)), Version(1).Point(1, 2, 3), L"POINT3D",
                {PointGroup(10, 1, 2, 3)}, kCollected);
    // The binary form holds two coordinates, whereas the DXF group carries a z of 0 as well.
    ExpectForms(With<ZelxAPoint2d>(200, KvGePoint2d(1, 2)), Version(1).Point(1, 2), L"POINT2D",
                {PointGroup(10, 1, 2)}, kCollected);
    // Both corners use group code 10, so only their order tells the first from the second.
    ExpectForms(With<ZelxAExtents2d>(205, KvGePoint2d(1, 2), 206, KvGePoint2d(3, 4)),
                Version(1).Point(1, 2).Point(3, 4), L"EXTENTS2D",
                {PointGroup(10, 1, 2), PointGroup(10, 3, 4)}, kOrdered);
    // The vector is put as a KvGePoint3d, and its version takes 16 bits, unlike that of the points
    // above.
    ExpectDwgOnly(With<ZelxAVector3d>(215, KvGePoint3d(1, 2, 3)), DwgRecord().Int16(1).Point(1, 2, 3));

    ZelxAPointOnSegment2d onSegment;
    EXPECT_EQ(onSegment.GetOffset(), 0.0);
    onSegment.SetOffset(2.5);
    ExpectDwgOnly(onSegment, DwgRecord().Int16(1).Double(2.5));

    ZelxAVertexOffset vertex;
    vertex.m_Vertex = {1, 2};
    vertex.m_dOffset = 3;
    ExpectDwgOnly(vertex, DwgRecord().Int16(1).Point(1, 2).Double(3));
}

TEST(StoredForm, OfNumbersTextsAndReferences)
{
    ExpectForms(With<ZelxADouble>(201, 2.5), Version(1).Double(2.5), L"DOUBLE", {{40, 2.5}}, kCollected);
    ExpectForms(With<ZelxALong>(202, -7L), Version(1).Int32(-7), L"LONG", {{90, -7}}, kCollected);
    ExpectForms(With<ZelxAAngLen>(3021, 0.5, 3022, 9.0), Version(1).Double(0.5).Double(9), L"ANG_LEN",
                {{40, 0.5}, {40, 9.0}}, kOrdered);
    ExpectForms(With<ZelxAString>(203, L"wall"), Version(1).Text(L"wall"), L"STRING", {{1, L"wall"}},
                kCollected);
    ExpectForms(ZelxAString(), Version(1).Text(L""), L"STRING", {{1, L""}}, kCollected);
    ExpectForms(With<ZelxAReprezentation>(221, L"3D"), Version(1).Text(L"3D"), L"REPREZENTATION",
                {{1, L"3D"}}, kCollected);
    // Hard and soft pointers share parameter 204 but differ in the kind of reference stored and in
    // the group code, 340 against 330. The DXF group carries the handle, not the object id.
    ExpectForms(With<ZelxAHardPointer>(204, kSomeId), Version(1).HardPointer(kSomeId), L"HARDPOINTER",
                {{340, kSomeId.handle()}}, kCollected);
    ExpectForms(With<ZelxASoftPointer>(204, kSomeId), Version(1).SoftPointer(kSomeId), L"SOFTPOINTER",
                {{330, kSomeId.handle()}}, kCollected);

    ZelxAPriority priority;
    Put(priority.m_Value, 202, 4L);
    priority.SetNumerator(9);
    // Two nested records follow the class's own version 2: the value as version 1 and 4, then the
    // numerator as version 1 and 9. Each member keeps its own 32-bit version.
    ExpectDwgOnly(priority, DwgRecord().Int16(2).Int32(1).Int32(4).Int32(1).Int32(9));
}

TEST(StoredForm, OfPlacementsAndCavities)
{
    // Three classes share this layout, a long and then a double, and differ in their parameter
    // numbers and DXF name.
    const DwgRecord record = Version(1).Int32(3).Double(2.5);
    const DxfGroups groups = {{90, 3}, {40, 2.5}};
    ExpectForms(With<ZelxADefAxis>(209, 3L, 208, 2.5), record, L"DEF_AXIS", groups, kOrdered);
    ExpectForms(With<ZelxACavityDepth>(210, 3L, 222, 2.5), record, L"CAVITY_DEPTH", groups, kOrdered);
    ExpectForms(With<ZelxACavityLocation>(210, 3L, 223, 2.5), record, L"CAVITY_LOCATION", groups, kOrdered);
    ExpectForms(With<ZelxADefLevel>(207, kSomeId, 208, 2.5), Version(1).HardPointer(kSomeId).Double(2.5),
                L"DEF_LEVEL", {{340, kSomeId.handle()}, {40, 2.5}}, kOrdered);
}

TEST(StoredForm, OfPlanesAndCoordinateSystems)
{
    const ZelxAAbstractPlane3d::Points points = {{{1, 0, 0}, {0, 2, 0}, {0, 0, 3}}};
    const DwgRecord record = Version(1).Point(1, 0, 0).Point(0, 2, 0).Point(0, 0, 3);
    const KvDbDxfGroup first = PointGroup(10, 1, 0, 0);
    const KvDbDxfGroup second = PointGroup(10, 0, 2, 0);
    const KvDbDxfGroup third = PointGroup(10, 0, 0, 3);

    ZelxAAbstractPlane3d plane;
    plane.SetPoints(points);
    ExpectForms(plane, record, L"ABSTRACT_PLANE3D", {first, second, third}, kOrdered);

    ZelxAAbstractHalfplane3d halfplane;
    halfplane.SetPoints(points);
    // The derived part adds its own version after the three points, and in DXF its own marker and
    // version. The shared record is copied first because appending changes the object it is called
    // on.
    ExpectForms(halfplane, DwgRecord(record).Int32(1), L"ABSTRACT_HALFPLANE3D",
                {first, second, third, {100, L"ABSTRACT_HALFPLANE3D"}, {90, 1}}, kOrdered);

    ZelxAPlane3d quadrangle;
    // Unlike the halfplane, the fourth point follows the inherited three with no version or marker
    // between them.
    quadrangle.SetPoints({points[0], points[1], points[2], {4, 5, 6}});
    ExpectForms(quadrangle, DwgRecord(record).Point(4, 5, 6), L"PLANE3D",
                {first, second, third, PointGroup(10, 4, 5, 6)}, kOrdered);

    ZelxACoordSystem3d system;
    // A quarter turn about z with origin (7, 8, 9). Origin and axes all differ, so an exchange of
    // two of them would show in the record, which holds the origin and then the x, y and z axes.
    system.SetMatrix(KvGeMatrix3d().setCoordSystem({7, 8, 9}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}));
    ExpectForms(system, Version(1).Point(7, 8, 9).Point(0, 1, 0).Point(-1, 0, 0).Point(0, 0, 1),
                L"COORD_SYSTEM_3D",
                {PointGroup(110, 7, 8, 9), PointGroup(210, 0, 1, 0), PointGroup(220, -1, 0, 0),
                 PointGroup(230, 0, 0, 1)},
                kCollected);
}

TEST(StoredForm, OfDimensions)
{
    auto point = With<ZelxADimPoint3d>(200, KvGePoint3d(1, 2, 3), 415, 4L, 416, 5.0, 417, 6.0, 442, 7L);
    // The hole id is set through its own method, and its place in the record is between the values
    // of 417 and 442, not at the end.
    point.SetHoleId(kSomeId);
    ExpectDwgOnly(point, Version(4).Point(1, 2, 3).Int32(4).Double(5).Double(6).SoftPointer(kSomeId).Int32(7),
                  L"DIM_POINT3D");

    ExpectDwgOnly(With<ZelxADimRefLines>(404, 1L, 405, 2L, 406, 3.0, 407, 4.0, 408, 5.0, 409, 6.0),
                  Version(1).Int32(1).Int32(2).Double(3).Double(4).Double(5).Double(6), L"DIM_REF_LINES");
    ExpectDwgOnly(With<ZelxADimParams>(451, 2L, 452, 3.0), Version(1).Int32(2).Double(3), L"DIM_PARAMS");
    ExpectDwgOnly(With<ZelxADimHoles>(413, L"%w", 414, L"%h"), Version(1).Text(L"%w").Text(L"%h"),
                  L"DIM_HOLES");
    ExpectDwgOnly(With<ZelxADimGeomRefresh>(443, 0L, 444, 1L), Version(1).Int32(0).Int32(1),
                  L"DIM_GEOM_REFRESH");
    ExpectDwgOnly(With<ZelxADimArcEdgeInfo>(446, 1L, 447, KvGePoint3d(1, 2, 3), 448, 4.0, 449, 0.5, 450, 1.5),
                  Version(1).Int32(1).Point(1, 2, 3).Double(4).Double(0.5).Double(1.5), L"DIM_ARC_EDGE_INFO");

    // These numbers stand in the order in which the flags are stored, one byte each.
    const long flags[] = {400, 401, 402, 403, 445};
    // Raising one flag at a time ties each number to its byte: with 401 raised the bytes are 0, 1,
    // 0, 0, 0. A single mixed pattern could hide an exchange of two equal flags.
    for (const long raised : flags) {
        ZelxADimType type;
        DwgRecord record = Version(2);
        for (const long flag : flags) {
            Put(type, flag, flag == raised ? 1L : 0L);
            record.UInt8(flag == raised ? 1 : 0);
        }
        ExpectDwgOnly(type, record, L"DIM_TYPE");
    }
}

// Only a version above the known one is refused. Zero and negative versions are read with the
// current layout, so 2.5 still arrives.
TEST(StoredForm, AVersionOfZeroOrBelowIsRead)
{
    for (const long version : {0, -5}) {
        ZelxADouble number;
        EXPECT_EQ(ReadDwg(Version(version).Double(2.5), number), Kvad::eOk);
        EXPECT_EQ(number.Get(), 2.5);
    }
}

TEST(StoredForm, AllClassesShareOneDxfName)
{
    // The pointer is kept across the next call on purpose. Both calls return the same address, and
    // the text there has become that of the second class, so a name must be used or copied before
    // another class is asked.
    const wchar_t* name = ZelxALong().GetDxfName();
    EXPECT_EQ(ZelxAAbstractHalfplane3d().GetDxfName(), name);
    EXPECT_STREQ(name, L"ABSTRACT_HALFPLANE3D");
}

// Returns what a refused read leaves in an output that held 7: 7 if it was not touched, 0 if the
// class cleared it.
template <class Attribute>
double AfterReadingAnUnknownParameter()
{
    Attribute attribute;
    double out = 7.0;
    EXPECT_FALSE(attribute.SetValue(999, 1.0, kSingleValue));
    EXPECT_FALSE(attribute.GetValue(999, out, kSingleValue));
    return out;
}

// Both groups return false, but the last two classes also overwrite the output with 0. Callers
// must therefore check the result and not count on a default they stored beforehand.
TEST(UnknownParameter, OnlyThePlainValuesLeaveTheOutputUntouched)
{
    EXPECT_EQ(AfterReadingAnUnknownParameter<ZelxADouble>(), 7.0);
    EXPECT_EQ(AfterReadingAnUnknownParameter<ZelxAAngLen>(), 7.0);
    EXPECT_EQ(AfterReadingAnUnknownParameter<ZelxADefAxis>(), 0.0);
    EXPECT_EQ(AfterReadingAnUnknownParameter<ZelxADimParams>(), 0.0);
}

} // namespace
