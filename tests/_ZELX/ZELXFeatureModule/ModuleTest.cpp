#include "Host.h"
#include "ZelServices.h"
#include "ZelxAFeature.h"
#include "ZelxISvFeature.h"
#include "support/SharedLibrary.h"

#include <gtest/gtest.h>

namespace {

constexpr const wchar_t* kModule = L"ZELXFeature.nmx";

TEST(FeatureModule, CreatesNothingForOtherCodes)
{
    Host host;
    host.Load(kModule);
    auto* service = FindService<ZelxISvFeature>(L"ZELX_SRV_FEATURE");
    ASSERT_NE(service, nullptr);
    for (const long type : {-1, 0, 799, 802, 803, 808})
        EXPECT_EQ(service->CreateFeature(type), nullptr) << type;
}

TEST(FeatureModule, OffersItsServiceAndKeepsTheRootModuleOnlyWhileLoaded)
{
    Host host;
    for (int round = 0; round < 2; ++round) {
        host.Load(kModule);
        EXPECT_TRUE(kvrxDynamicLinker()->isModuleLoaded(L"ZELXRoot.nmx"));
        EXPECT_TRUE(ZelxAFeature().SetType(ZelxISvFeature::eCut));

        host.Unload(kModule);
        EXPECT_FALSE(kvrxDynamicLinker()->isModuleLoaded(L"ZELXRoot.nmx"));
        EXPECT_FALSE(ZelxAFeature().SetType(ZelxISvFeature::eCut));
        EXPECT_EQ(GetObjectMaps(ZELTCONTEXT_FORMWORK)->Num2Srv(4).View(), L"ZELX_SRV_FEATURE");
        EXPECT_EQ(SharedLibrary::FindLoaded("ZELXFeature.nmx"), nullptr);
    }
}

} // namespace
