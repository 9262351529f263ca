/*
 * Checks how a feature holder creates, copies, files and drops the feature that belongs to its
 * type code, and how a connection files and uses a list of such holders. A service registered by
 * the fixture turns type codes into PointFeature objects, so holders depend on it both when a type
 * is set and when a record is read. Records are built from the inside out: CutRecord gives the
 * holder part, the connection part follows it, and Start nests both in a connection.
 */
#include "DwgFiling.h"
#include "Host.h"
#include "HwIData.h"
#include "Params.h"
#include "ZelServices.h"
#include "ZeltService.h"
#include "ZelxAConnection.h"
#include "ZelxIBodyConstructFeature.h"
#include "ZelxISvFeature.h"
#include "support/DwgRecord.h"

namespace {

/// A feature that is a point. The shaping one takes part in building the body.
struct PointFeature final : ZelxIFeature, HwIData, ZelxIBodyConstructFeature
{
    // Filed as a 16-bit number ahead of the point. A record with a 2 in this place is refused as
    // newer.
    static constexpr short kVersion = 1;

    explicit PointFeature(ENature kind) : nature(kind) {}

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override
    {
        return Dwg::ReadRecord(filer, kVersion, point);
    }
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override
    {
        // A test can set writeFailure to make the feature fail before it writes anything, and then
        // watch the status travel up through holder and connection.
        return writeFailure != Kvad::eOk ? writeFailure : Dwg::WriteRecord(filer, kVersion, point);
    }
    Kvad::ErrorStatus dxfInFields(KvDbDxfFiler*) override { return Kvad::eNotImplementedYet; }
    Kvad::ErrorStatus dxfOutFields(KvDbDxfFiler*) const override { return Kvad::eNotImplementedYet; }
    const wchar_t* GetDxfName() const override { return nullptr; }
    const wchar_t* GetName() const override { return L"POINT_FEATURE"; }

    ZelxIFeature* CreateCopy() const override { return new PointFeature(*this); }
    // The feature is its own data object, so this pointer lives no longer than the feature.
    HwIData* GetData() override { return this; }
    ENature GetNature() const override { return nature; }
    ZelxIConnectionFeature* GetConnectionFeature() override { return nullptr; }
    ZelxIBodyConstructFeature* GetBodyConstructFeature() override
    {
        // A sweep offers the interface and a cut does not, which is the difference
        // HasBodyConstructFeature is tested on.
        return nature == eNatureShape ? this : nullptr;
    }
    ZelxIModificationFeature* GetModificationFeature() override { return nullptr; }
    bool ApplyFeature(ZeltGe::MultiBody&, ZelxIGeEntity*, ZelxBodyConstructParams*) override { return false; }
    long GetNumerator() const override { return 0; }

    Kvad::ErrorStatus TransformFeatureBy(const KvGeMatrix3d& xform) override
    {
        point.transformBy(xform);
        return Kvad::eOk;
    }

    ENature nature;
    KvGePoint3d point;
    Kvad::ErrorStatus writeFailure = Kvad::eOk;
};

// Answers for two type codes and gives null for the rest, which is how a holder comes to have a
// code without a feature.
struct PointFeatureService : ZelxService<ZelxISvFeature>
{
    ZelxIFeature* CreateFeature(long type) override
    {
        if (type == eSweep)
            return new PointFeature(ZelxIFeature::eNatureShape);
        return type == eCut ? new PointFeature(ZelxIFeature::eNatureCut) : nullptr;
    }
};

PointFeature& FeatureOf(ZelxAFeature& holder)
{
    // The holder must have a feature, as the pointer is dereferenced unchecked. A feature of
    // another class ends in std::bad_cast.
    return dynamic_cast<PointFeature&>(*holder.GetFeature());
}

class FeatureHolder : public testing::Test
{
protected:
    static constexpr const wchar_t* kServiceName = L"ZELX_SRV_FEATURE";

    FeatureHolder()
    {
        GetObjectMaps(ZELTCONTEXT_FORMWORK)->RegisterSrv(kServiceName, 4);
        RegisterService(kServiceName, std::make_unique<PointFeatureService>());
    }

    // One test unregisters the service itself, so this call can be the second for the same name.
    ~FeatureHolder() override { UnregisterService(kServiceName); }

    /// A cut at (1, 2, 3) with the id 9.
    static ZelxAConnectionFeature Cut()
    {
        ZelxAConnectionFeature holder;
        // Setting the type is what creates the feature, so it has to come before FeatureOf.
        Put(holder, ZELX_PAR_TYPE, 800L);
        holder.SetFeatureId(9);
        FeatureOf(holder).point = {1, 2, 3};
        return holder;
    }

    // Lists the holder's version, the type code, a 1 for a feature being present, then the
    // feature's version and point. The feature id is left to the caller, because a version 1
    // record ends without it.
    static DwgRecord CutRecord(long version = 2, int featureVersion = 1)
    {
        return DwgRecord().Int32(version).Int32(800).Int16(1).Int16(featureVersion).Point(1, 2, 3);
    }

private:
    // Being a member, the host exists before the constructor body registers the service and is
    // destroyed after the destructor body has unregistered it.
    Host m_host;
};

TEST_F(FeatureHolder, KeepsATypeCodeThatGivesNoFeature)
{
    ZelxAConnectionFeature holder = Cut();
    EXPECT_EQ(ValueOf<HwIData*>(holder, ZELX_PAR_OBJECTDATA), holder.GetFeature()->GetData());

    // The call returns false as the service has no feature for 802, yet the code is stored and the
    // former cut is gone.
    EXPECT_FALSE(holder.SetValue(ZELX_PAR_TYPE, 802L, kSingleValue));
    EXPECT_EQ(holder.GetType(), 802);
    EXPECT_EQ(holder.GetFeature(), nullptr);
    EXPECT_EQ(holder.GetConnectionFeature(), nullptr);
    HwIData* data = nullptr;
    EXPECT_FALSE(holder.GetValue(ZELX_PAR_OBJECTDATA, data, kSingleValue));
}

TEST_F(FeatureHolder, ACopyOwnsACopyOfTheFeature)
{
    // Copies just the base part of the connection feature, so the bytes expected below end with
    // the id 9 and lack the connection part.
    ZelxAFeature holder = Cut();
    const ZelxAFeature& alias = holder;
    const ZelxIFeature* feature = holder.GetFeature();
    // This is self-assignment through a reference. The same feature object must still be there,
    // neither freed nor replaced by a copy.
    holder = alias;
    EXPECT_EQ(holder.GetFeature(), feature);

    ZelxAFeature copy = holder;
    EXPECT_NE(copy.GetFeature(), feature);
    EXPECT_EQ(DwgBytesOf(copy), CutRecord().UInt32(9).Bytes());

    copy = ZelxAFeature();
    EXPECT_EQ(copy.GetFeature(), nullptr);
}

TEST_F(FeatureHolder, RecreatesItsFeatureWhenItIsRead)
{
    const ZelxAFeature holder = Cut();
    ZelxAFeature read = DwgRoundTrip(holder);
    ExpectTruncatedDwgRefused(holder);

    // The version 1 record carries no id, so the 5 stays. The refused version 3 record must not
    // disturb it either, as the bytes compared next show.
    read.SetFeatureId(5);
    EXPECT_EQ(ReadDwg(CutRecord(1), read), Kvad::eOk);
    EXPECT_EQ(ReadDwg(CutRecord(3), read), Kvad::eNewerVersion);
    EXPECT_EQ(DwgBytesOf(read), CutRecord().UInt32(5).Bytes());
    EXPECT_EQ(ReadDwg(CutRecord(2, 2).UInt32(9), read), Kvad::eNewerVersion);

    DwgRoundTrip(ZelxAFeature(), read);
    EXPECT_EQ(read.GetFeature(), nullptr);

    // Neither the point nor the id 9 appears in the DXF groups. A holder read from them still has
    // a feature, created anew from the type code.
    EXPECT_EQ(DxfGroupsOf(holder), (DxfGroups{{100, L"FEATURE"}, {90, 2}, {90, 800}, {90, 1}}));
    EXPECT_NE(DxfRoundTrip(holder).GetFeature(), nullptr);
    EXPECT_EQ(DxfRoundTrip(ZelxAFeature()).GetFeature(), nullptr);
}

TEST_F(FeatureHolder, WithoutTheServiceHoldsOnlyItsTypeCode)
{
    // The groups are taken while the service is still registered, so they describe a holder with a
    // feature.
    KvDbMemoryDxfFiler dxf(DxfGroupsOf(Cut()));
    UnregisterService(kServiceName);

    ZelxAFeature holder;
    EXPECT_FALSE(holder.SetType(806));
    EXPECT_EQ(DwgBytesOf(holder), DwgRecord().Int32(2).Int32(806).Int16(0).UInt32(0).Bytes());

    // The DWG record contains the feature's own fields, which nothing can read without a feature,
    // so reading fails after 800 has been stored. The DXF groups have no such fields, and there
    // the missing feature is no error.
    EXPECT_NE(ReadDwg(CutRecord().UInt32(9), holder), Kvad::eOk);
    EXPECT_EQ(holder.GetType(), 800);
    EXPECT_EQ(holder.dxfInFields(&dxf), Kvad::eOk);
    EXPECT_EQ(holder.GetFeature(), nullptr);
}

TEST_F(FeatureHolder, OfAConnectionDropsThePointersOfAnOldRecord)
{
    ZelxAConnectionFeature holder;
    // After the id comes a connection part of version 1 with a short, a number and a hard pointer.
    // They are read and dropped, and what is written back is the bare version 2.
    EXPECT_EQ(ReadDwg(CutRecord().UInt32(9).Int32(1).Int16(1).Int32(1).HardPointer(kSomeId), holder),
              Kvad::eOk);
    EXPECT_EQ(DwgBytesOf(holder), CutRecord().UInt32(9).Int32(2).Bytes());
    EXPECT_EQ(ReadDwg(CutRecord().UInt32(9).Int32(3), holder), Kvad::eNewerVersion);
}

class Connection : public FeatureHolder
{
protected:
    /// What every version holds: one cut, a point and the two numbers.
    static DwgRecord Start(long version)
    {
        // The 16-bit 1 is the number of features. 0xF0000000 does not fit a signed 32-bit number
        // and -2 does not fit an unsigned one, so a mix-up of the two fields' types would show.
        return DwgRecord()
            .Int32(version)
            .Int16(1)
            .Nested(CutRecord().UInt32(9).Int32(2))
            .Point(4, 5, 6)
            .UInt32(0xF0000000)
            .Int32(-2);
    }

    static DwgRecord Priority() { return DwgRecord().Int16(2).Int32(1).Int32(4).Int32(1).Int32(8); }

    ZelxAConnection m_connection;
};

TEST_F(Connection, EveryVersionIsWrittenBackAsTheNewest)
{
    const DwgRecord newest = Start(3).Int32(1).SoftPointer(kSomeId).Nested(Priority());
    // The order matters. A version 1 record ends after Start, so the pointer and priorities
    // expected afterwards are those left in m_connection by the version 2 record before it.
    const DwgRecord records[] = {Start(2).Int32(1).HardPointer(kSomeId).Nested(Priority()), Start(1), newest};
    for (const DwgRecord& record : records) {
        EXPECT_EQ(ReadDwg(record, m_connection), Kvad::eOk);
        EXPECT_EQ(DwgBytesOf(m_connection), newest.Bytes());
    }
    EXPECT_EQ(m_connection.m_nSecond, -2);
    DwgRoundTrip(m_connection);
    ExpectTruncatedDwgRefused(m_connection);
}

TEST_F(Connection, RefusesWhatIsNewerAtAnyDepth)
{
    EXPECT_EQ(ReadDwg(Start(4), m_connection), Kvad::eNewerVersion);
    EXPECT_EQ(ReadDwg(Start(3).Int32(2).Nested(Priority()), m_connection), Kvad::eNewerVersion);
    // The newer version sits in the feature, inside the holder, inside the connection. The record
    // can stop there since reading ends at that point.
    EXPECT_EQ(ReadDwg(DwgRecord().Int32(3).Int16(1).Nested(CutRecord(2, 2)), m_connection),
              Kvad::eNewerVersion);
}

TEST_F(Connection, PassesUpAFailureToWrite)
{
    KvDbMemoryDwgFiler filer;
    m_connection.m_Features = {Cut()};
    FeatureOf(m_connection.m_Features[0]).writeFailure = Kvad::eInvalidInput;
    EXPECT_EQ(m_connection.dwgOutFields(&filer), Kvad::eInvalidInput);

    // The count is filed in 16 bits with a sign, so 32767 is the largest that fits. One more has
    // to be refused before it turns negative.
    m_connection.m_Features.assign(32768, ZelxAConnectionFeature());
    EXPECT_EQ(m_connection.dwgOutFields(&filer), Kvad::eOutOfRange);
}

TEST_F(Connection, AsksAndMovesTheFeaturesThatAreHeld)
{
    EXPECT_EQ(m_connection.m_nSecond, 1);
    // The first holder is empty on purpose: questions and moves must pass over a holder without a
    // feature.
    m_connection.m_Features = {ZelxAConnectionFeature(), Cut()};
    EXPECT_TRUE(m_connection.HasFeatureOfNature(ZelxIFeature::eNatureCut));
    EXPECT_FALSE(m_connection.HasFeatureOfNature(ZelxIFeature::eNatureShape));
    EXPECT_FALSE(m_connection.HasBodyConstructFeature());

    m_connection.TransformBy(KvGeMatrix3d::translation({10, 0, 0}));
    EXPECT_EQ(m_connection.m_Point, KvGePoint3d(10, 0, 0));
    EXPECT_EQ(FeatureOf(m_connection.m_Features[1]).point, KvGePoint3d(11, 2, 3));

    m_connection.m_Features[0].SetType(ZelxISvFeature::eSweep);
    EXPECT_TRUE(m_connection.HasBodyConstructFeature());
}

} // namespace
