/*
 * Checks the plane, half-plane and coordinate system attributes: their parameters by number and
 * index, the geometry derived from them, and the reading of newer or incomplete records. The
 * record tests start from what an attribute writes itself, then change or cut that and expect a
 * particular refusal. For the coordinate system they also expect that a refused record changes
 * nothing.
 */
#include "Params.h"
#include "ZelxAAbstractHalfplane3d.h"
#include "ZelxACoordSystem3d.h"
#include "ZelxAPlane3d.h"
#include "support/DwgRecord.h"

namespace {

TEST(ZelxAPlane3d, IsAListOfFourPoints)
{
    ZelxAPlane3d plane;
    int count = 0;
    EXPECT_TRUE(plane.GetParamNum(ZELX_PAR_POINT, count));
    EXPECT_EQ(count, 4);
    EXPECT_FALSE(plane.GetParamNum(ZELX_PAR_VECTOR, count));
    // A parameter the plane does not have sets the count to -1 instead of leaving the 4.
    EXPECT_EQ(count, -1);

    KvGePoint3d point(1, 2, 3);
    Put(plane, ZELX_PAR_POINT, point, 3);
    // These are the neighbours of the valid range 0 to 3. A wrong index leaves the output point
    // alone, whereas a parameter the plane lacks resets it to the origin, as the last two checks
    // show.
    for (const int index : {-1, 4}) {
        EXPECT_FALSE(plane.SetValue(ZELX_PAR_POINT, point, index));
        EXPECT_FALSE(plane.GetValue(ZELX_PAR_POINT, point, index));
    }
    EXPECT_EQ(point, KvGePoint3d(1, 2, 3));
    EXPECT_FALSE(plane.GetValue(ZELX_PAR_VECTOR, point, 3));
    EXPECT_EQ(point, KvGePoint3d());
}

TEST(ZelxAAbstractHalfplane3d, TurnsOverOnlyForADirectionToItsOtherSide)
{
    const struct
    {
        KvGePoint3d direction;
        // The points give the normal (2, 0, 0) x (2, 3, 0) = (0, 0, 6). The direction (1, 0, 0) is
        // at right angles to it and turns nothing, while (9, 0, -5) has the product -30 and flips
        // it to -6.
        double normalZ;
    } cases[] = {{{0, 0, 5}, 6}, {{1, 0, 0}, 6}, {{9, 0, -5}, -6}};
    for (const auto& c : cases) {
        ZelxAAbstractHalfplane3d halfplane;
        halfplane.SetPoints({{{0, 0, 0}, {2, 0, 0}, {2, 3, 0}}});
        // The result is false in all three cases, including the one that turns the plane over.
        EXPECT_FALSE(halfplane.SetValue(ZELX_PAR_VECTOR, c.direction, kSingleValue));
        EXPECT_EQ(ValueOf<KvGePoint3d>(halfplane, ZELX_PAR_VECTOR), KvGePoint3d(0, 0, c.normalZ));
        EXPECT_EQ(ValueOf<KvGePoint3d>(halfplane, ZELX_PAR_POINT, 0), KvGePoint3d());
    }
}

TEST(ZelxAAbstractHalfplane3d, RefusesANewerVersionOfEitherPart)
{
    ZelxAAbstractHalfplane3d halfplane;
    EXPECT_EQ(ReadDwg(DwgRecord().Nested(DwgBytesOf(ZelxAAbstractPlane3d())).Int32(2), halfplane),
              Kvad::eNewerVersion);

    const DxfGroups groups = DxfGroupsOf(halfplane);
    // Group 1 holds the version of the plane part and the last group that of the half-plane part,
    // so each is raised once by itself.
    for (const std::size_t versionGroup : {std::size_t{1}, groups.size() - 1}) {
        DxfGroups newer = groups;
        newer[versionGroup].value = 2;
        KvDbMemoryDxfFiler filer(newer);
        EXPECT_EQ(halfplane.dxfInFields(&filer), Kvad::eNewerVersion);
    }
}

TEST(ZelxAAbstractHalfplane3d, ARecordCutShortAnywhereIsRefused)
{
    ZelxAAbstractHalfplane3d halfplane;
    halfplane.SetPoints({{{0, 0, 0}, {2, 0, 0}, {2, 3, 0}}});
    const DxfGroups groups = DxfGroupsOf(halfplane);
    // Stops one short of the full record, which is complete and would be read.
    for (std::size_t kept = 1; kept < groups.size(); ++kept) {
        KvDbMemoryDxfFiler filer(
            DxfGroups(groups.begin(), groups.begin() + static_cast<std::ptrdiff_t>(kept)));
        ZelxAAbstractHalfplane3d target;
        EXPECT_NE(target.dxfInFields(&filer), Kvad::eOk) << "cut to " << kept << " groups";
    }

    // Leaves out the last two groups, the half-plane's own marker and version, so that the record
    // ends exactly where its second part should begin.
    const DxfGroups planePart(groups.begin(), groups.end() - 2);
    const struct
    {
        DxfGroups after;
        Kvad::ErrorStatus status;
        const wchar_t* message;
    } cases[] = {
        {{}, Kvad::eMissingDxfField, L"\nMissing DXF group code: 100"},
        {{{100, L"PLANE3D"}, {90, 1}}, Kvad::eInvalidDxfCode, L"\nError: expected group code 100"},
    };
    for (const auto& c : cases) {
        DxfGroups record = planePart;
        record.insert(record.end(), c.after.begin(), c.after.end());
        KvDbMemoryDxfFiler filer(record);
        ZelxAAbstractHalfplane3d target;
        EXPECT_EQ(target.dxfInFields(&filer), c.status);
        EXPECT_EQ(filer.errorMessage(), c.message);
        EXPECT_EQ(filer.numUnreadGroups(), c.after.size()) << "what follows stays unread";
    }
}

TEST(ZelxACoordSystem3d, OriginAndAxesAreSetApart)
{
    ZelxACoordSystem3d system;
    Put(system, ZELX_PAR_ORIGIN, KvGePoint3d(10, 0, 0));
    EXPECT_EQ(ValueOf<KvGePoint3d>(system, ZELX_PAR_X), KvGePoint3d(1, 0, 0));

    EXPECT_TRUE(system.SetValue(ZELX_PAR_X, KvGePoint3d(0, 5, 0), kSingleValue));
    EXPECT_FALSE(system.SetValue(ZELX_PAR_Y, KvGePoint3d(0, 0, 1), kSingleValue));
    // The X axis was stored with length 1 and the refused Y left no trace: (10, 0, 0) + 1 * (0, 1,
    // 0) + 2 * (-1, 0, 0) + 3 * (0, 0, 1) = (8, 1, 3).
    EXPECT_EQ(system.GetMatrix() * KvGePoint3d(1, 2, 3), KvGePoint3d(8, 1, 3));
}

TEST(ZelxACoordSystem3d, AnIncompleteRecordLeavesItAsItWas)
{
    ZelxACoordSystem3d moved;
    Put(moved, ZELX_PAR_ORIGIN, KvGePoint3d(10, 0, 0));
    ZelxACoordSystem3d target;

    DxfGroups groups = DxfGroupsOf(moved);
    std::erase_if(groups, [](const KvDbDxfGroup& group) { return group.code == 220; });
    KvDbMemoryDxfFiler filer(groups);
    EXPECT_EQ(target.dxfInFields(&filer), Kvad::eMissingDxfField);
    EXPECT_EQ(filer.errorMessage(), L"\nMissing DXF group code: 220");

    EXPECT_NE(ReadDwg(DwgRecord().Int32(1).Point(10, 0, 0), target), Kvad::eOk);
    // Both failed reads contained the origin (10, 0, 0), so values may be taken over only after
    // the whole record has been read.
    EXPECT_EQ(target.GetMatrix(), KvGeMatrix3d::kIdentity);
}

} // namespace
