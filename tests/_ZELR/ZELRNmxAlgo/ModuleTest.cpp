/*
 * Probes the algorithm service at its edges: while its module is loaded, unloaded and loaded
 * again, when it is handed null data, and when the database service has been stopped. Answers of
 * one return type are gathered into a vector and compared with a single value, so each block
 * states the answer that its calls share. The fixture supplies the service pointer, the host and
 * the helpers that build objects.
 */
#include "AlgoTest.h"

namespace {

using Module = AlgoTest;

TEST_F(Module, OffersItsServiceAndKeepsTheGeometryKernelWhileLoaded)
{
    EXPECT_EQ(GetObjectMaps(ZELTCONTEXT_REINF)->Num2Srv(14), L"ZELR_SRV_DBALGO");
    EXPECT_EQ(HwISvAlgo::Find(), algo);
    EXPECT_TRUE(kvrxDynamicLinker()->isModuleLoaded(L"ZAVEZudo.nmx"));

    host.Unload(L"ZELRNmxAlgo.nmx");
    EXPECT_EQ(HwISvAlgo::Find(), nullptr);
    EXPECT_FALSE(kvrxDynamicLinker()->isModuleLoaded(L"ZAVEZudo.nmx"));

    // The service found after a reload may sit at another address, so it is checked for null
    // instead of being compared with the pointer taken before the unload.
    host.Load(L"ZELRNmxAlgo.nmx");
    EXPECT_NE(HwISvAlgo::Find(), nullptr);
}

TEST_F(Module, NullDataGivesTheNotFoundAnswers)
{
    ZelrCatalogService::Find()->CreateCatalog();
    // A valid bar and net fill the other argument of several calls below, which leaves the null as
    // the reason for the answer.
    const auto bar = Loose(ZELR_OBJ_BAR, Straight());
    const auto net = Loose(ZELR_OBJ_RE_NET);
    ZelrBarDescription description;

    EXPECT_THAT((std::vector{algo->ExplodeBar(bar, nullptr, {}), algo->ExplodeNetBar(nullptr, net, {}, {}),
                             algo->CreateBarData(nullptr, bar, {}), algo->CopyNetSectorData(nullptr, net, {}),
                             algo->GetBarDescription(description, nullptr),
                             algo->SetBarDescription(nullptr, description, false),
                             algo->CreateBentBarAxis(nullptr, {}, {}, 0, 0)}),
                testing::Each(HwISvAlgo::kFailure));
    // With null data these three report success, so their status does not tell a caller that
    // anything was changed.
    EXPECT_THAT((std::vector{algo->UpdateBarDirection(nullptr, {}), algo->SetUpdateFlag(nullptr),
                             algo->CopyDistributionParams(nullptr, nullptr, {})}),
                testing::Each(HwISvAlgo::kSuccess));
    EXPECT_THAT((std::vector{algo->GetCompoundTabletValue(nullptr, 0, 0), algo->GetObjectMark(nullptr, 0)}),
                testing::Each(0));
    EXPECT_THAT((std::vector{algo->IsBoundToShape(nullptr), algo->ClearShapeGeometryParams(nullptr),
                             algo->IsSpatialBar(nullptr), algo->IsCatalogItem(nullptr, 0, 0),
                             algo->Has3dData(nullptr), algo->FillBarFromDescription(bar, nullptr),
                             algo->FillShapeFromDescription(nullptr, bar, false)}),
                testing::Each(false));
    EXPECT_THAT(
        (std::vector{algo->GetAttachedObjectId(nullptr), algo->GetObjectLinkId(nullptr, 0),
                     algo->CreateOrUpdateBar(nullptr, {}), algo->CreateOrUpdateShape(nullptr, {}, false)}),
        testing::Each(KvDbObjectId()));
    // Zero is a usable index, as for the first entry of a list, so -1 has to stand for no index.
    EXPECT_EQ(algo->GetShapeIndex(nullptr), -1);
    EXPECT_EQ(algo->GetReferencePoint(nullptr), KvGeVector2d());
    EXPECT_EQ(algo->GetCatalogObject(nullptr, 0, 0), nullptr);
}

TEST_F(Module, WithoutTheDatabaseServiceNoIdOpens)
{
    // Objects are built before the service stops, because the ids must be genuine for the failures
    // below to come from opening them.
    const auto pull = AddPull(ZELR_OBJ_BARPULL, Add(ZELR_OBJ_BAR).id, 3);
    const KvDbObjectId entity = AddEntity(pull.id).id;
    StopService(HwISvDb::kNumber);

    KvGeMatrix3d lift;
    KvDbObjectId found;
    long number = 0;
    EXPECT_THAT((std::vector{algo->GetBaseReinforcement(found, number, pull.id, 0),
                             algo->GetDistributionShape(found, number, pull.id, 0),
                             algo->FindShapeAssociation(found, pull.id, 0)}),
                testing::Each(HwISvAlgo::kFailure));
    EXPECT_THAT((std::vector{algo->ClearEntityShapeGeometryParams(entity), algo->EntityHas3dData(entity),
                             algo->ResetVerticalBarLevel(entity, lift, true),
                             algo->TransformEntityObject(entity, lift, true)}),
                testing::Each(false));
    EXPECT_THAT((std::vector{algo->GetObjectIdOfEntity(entity), algo->GetObjectLinkIdById(entity, 0),
                             algo->GetAttachedObjectIdById(entity)}),
                testing::Each(KvDbObjectId()));
    EXPECT_EQ(algo->GetShapeIndexById(pull.id), -1);
    EXPECT_THAT(algo->GetEarsByMark(entity, 0), IsEmpty());
    // Unlike the other yes-or-no queries here, this one answers true when the entity cannot be
    // opened, so a true result is no proof that a bar was read.
    EXPECT_TRUE(algo->IsVerticalBar(entity));
}

} // namespace
