/*
 * Loads and unloads the feature module through a Host and checks what comes and goes with it: the
 * service found by name, the root module, and whether a feature accepts a type.
 */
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

/// The root module is there, and a feature takes a type, exactly while the feature module is loaded.
void ExpectRootAndService(bool loaded)
{
    EXPECT_EQ(kvrxDynamicLinker()->isModuleLoaded(L"ZELXRoot.nmx"), loaded);
    EXPECT_EQ(ZelxAFeature().SetType(ZelxISvFeature::eCut), loaded);
}

TEST(FeatureModule, OffersItsServiceAndKeepsTheRootModuleOnlyWhileLoaded)
{
    Host host;
    // The second round shows that the module can be loaded again after an unload.
    for (int round = 0; round < 2; ++round) {
        host.Load(kModule);
        ExpectRootAndService(true);

        host.Unload(kModule);
        ExpectRootAndService(false);
        // The name kept for number 4 outlives the module, though the library itself must be gone.
        EXPECT_EQ(GetObjectMaps(ZELTCONTEXT_FORMWORK)->Num2Srv(4).View(), L"ZELX_SRV_FEATURE");
        EXPECT_EQ(SharedLibrary::FindLoaded("ZELXFeature.nmx"), nullptr);
    }
}

} // namespace
