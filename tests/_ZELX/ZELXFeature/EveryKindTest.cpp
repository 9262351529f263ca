/*
 * Runs the same checks over each feature type in a table: how a new feature describes itself, what
 * a transform, a copy or a DWG round trip keeps, how records with another base version are read,
 * and that DXF is refused. The fixture creates the feature through a holder before the test body
 * starts, and the body works on that reference. A last test, outside the table, holds the list
 * counts of three types to what their records can file.
 */
#include "FeatureFixture.h"
#include "ZelxFeatureNumbers.h"

#include <limits>

namespace {

struct Kind
{
    ZelxISvFeature::EFeatureType type;
    const wchar_t* name;
    int nature;
    bool isConnection;
    bool isBodyConstruct;
    bool isModification;
};

constexpr Kind kKinds[] = {
    {ZelxISvFeature::eCut, L"ZELX_OBJ_CUT_FEA", 2, true, false, false},
    {ZelxISvFeature::eSweep, L"ZELX_OBJ_SWEEP_FEA", 1, true, true, false},
    {ZelxISvFeature::eIntersection, L"ZELX_OBJ_INTERSECT_FEA", 8, true, false, false},
    {ZelxISvFeature::ePlates, L"ZELX_OBJ_PLATES_FEA", 1, true, true, false},
    {ZelxISvFeature::eCutWithPolyline, L"ZELX_OBJ_CUT_WITH_POLYLINE_FEA", 2, false, false, true},
    {ZelxISvFeature::eMeshMod, L"ZELX_OBJ_MESH_MOD_FEA", 1, false, false, true},
};

class EveryKind : public FeatureFixture, public testing::WithParamInterface<Kind>
{
protected:
    static KvGeMatrix3d CoordSystemOf(ZelxIFeature& feature)
    {
        // The coordinate system is a single attribute, so the index picks nothing and 7 does as
        // well as another.
        const HwIAttribute* attribute = feature.GetData()->GetAttribute(ZELX_ATT_COORD_SYSTEM3D, 7);
        return dynamic_cast<const ZelxACoordSystem3d&>(*attribute).GetMatrix();
    }

    // Initialised after the base fixture has loaded the module that creates features. Its holder
    // sits in a std::list, so the reference stays valid when later calls add holders.
    ZelxFeature& m_feature = Create<ZelxFeature>(GetParam().type);
};

INSTANTIATE_TEST_SUITE_P(FeatureService, EveryKind, testing::ValuesIn(kKinds));

TEST_P(EveryKind, IsCreatedAnewWithItsNameNatureAndFacets)
{
    const Kind& kind = GetParam();
    EXPECT_STREQ(m_feature.GetData()->GetName(), kind.name);
    EXPECT_EQ(m_feature.GetNature(), kind.nature);
    EXPECT_EQ(m_feature.GetConnectionFeature() != nullptr, kind.isConnection);
    EXPECT_EQ(m_feature.GetBodyConstructFeature() != nullptr, kind.isBodyConstruct);
    EXPECT_EQ(m_feature.GetModificationFeature() != nullptr, kind.isModification);
    EXPECT_EQ(m_feature.GetAttribute(ZELX_ATT_FEATURE, kSingleValue), nullptr);
    EXPECT_NE(&Create<ZelxFeature>(kind.type), &m_feature);
}

TEST_P(EveryKind, KeepsItsCoordinateSystemAndNumeratorWhenCopiedOrFiled)
{
    const KvGeMatrix3d shift = KvGeMatrix3d::translation({10, 20, 30});
    const KvGeMatrix3d turn = KvGeMatrix3d::rotation(1.0, KvGeVector3d::kZAxis);
    EXPECT_EQ(m_feature.TransformFeatureBy(shift), Kvad::eOk);
    EXPECT_EQ(m_feature.TransformFeatureBy(turn), Kvad::eOk);
    m_feature.SetNumerator(17);

    const std::unique_ptr<ZelxIFeature> copy(m_feature.CreateCopy());
    for (ZelxIFeature* other : {copy.get(), &Refiled<ZelxIFeature>()}) {
        EXPECT_STREQ(other->GetData()->GetName(), GetParam().name);
        // The later transform goes on the left. Shifting by (10, 20, 30) and then turning by 1
        // radian carries the origin to about (-11.4, 19.2, 30); in the other order it would end at
        // (10, 20, 30).
        EXPECT_EQ(CoordSystemOf(*other), turn * shift);
        EXPECT_EQ(other->GetNumerator(), 17);
    }
}

TEST_P(EveryKind, KeepsItsNumeratorOverAnOlderBasePart)
{
    DwgBytes ownPart = DwgBytesOf(m_feature);
    // Strips the base part (version, coordinate system, numerator) and leaves the type's own
    // bytes, to be put behind a base part of another version.
    ownPart.erase(ownPart.begin(), ownPart.begin() + std::ssize(FeaturePart().Bytes()));
    m_feature.SetNumerator(17);

    for (const int version : {1, 2}) {
        // Base versions 1 and 2 have no numerator after the coordinate system, so reading them
        // must leave the 17 that is already set.
        const DwgBytes older =
            DwgRecord().Int16(version).Nested(DwgBytesOf(ZelxACoordSystem3d())).Nested(ownPart);
        EXPECT_EQ(ReadDwg(older, m_feature), Kvad::eOk);
        EXPECT_EQ(m_feature.GetNumerator(), 17);
    }
    EXPECT_EQ(ReadDwg(DwgRecord().Int16(4), m_feature), Kvad::eNewerVersion);
}

TEST_P(EveryKind, HasNoDxfForm)
{
    KvDbMemoryDxfFiler filer;
    EXPECT_EQ(m_feature.dxfOutFields(&filer), Kvad::eNotImplementedYet);
    EXPECT_EQ(m_feature.dxfInFields(&filer), Kvad::eNotImplementedYet);
    EXPECT_TRUE(filer.groups().empty());
    EXPECT_EQ(m_feature.GetDxfName(), nullptr);
}

using ListFeatures = FeatureFixture;

TEST_F(ListFeatures, RefuseACountThatTheirRecordCannotHold)
{
    const struct
    {
        ZelxISvFeature::EFeatureType type;
        long list;
    } cases[] = {
        {ZelxISvFeature::eSweep, ZELX_ATT_CONTOUR},
        {ZelxISvFeature::eCutWithPolyline, ZELX_ATT_SHAPE},
        {ZelxISvFeature::eMeshMod, ZelxAtt::kVertexOffsets},
    };
    for (const auto& c : cases) {
        ZelxFeature& feature = Create<ZelxFeature>(c.type);
        HwIData& data = *feature.GetData();
        ASSERT_TRUE(data.SetAttrNum(c.list, 3));
        const DwgBytes before = DwgBytesOf(feature);
        // 32767 is the most a signed 16-bit count can hold; 32768 would come back as -32768. A
        // refused count must also leave the three entries as they were, hence the compared bytes.
        for (const int count : {32768, std::numeric_limits<int>::max()})
            EXPECT_FALSE(data.SetAttrNum(c.list, count)) << count;
        EXPECT_EQ(DwgBytesOf(feature), before);

        EXPECT_TRUE(data.SetAttrNum(c.list, 32767));
        KvDbMemoryDwgFiler filer;
        EXPECT_EQ(feature.dwgOutFields(&filer), Kvad::eOk);
    }
}

} // namespace
