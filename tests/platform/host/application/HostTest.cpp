#include "Host.h"
#include "WinMessageBox.h"
#include "ZelServices.h"
#include "modules/ICounter.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class ModuleLoading : public testing::Test
{
protected:
    ModuleLoading()
    {
        SetMessageBoxHook([this](const wchar_t* text, const wchar_t*) { events.emplace_back(text); });
    }

    ~ModuleLoading() override
    {
        host.reset();
        SetMessageBoxHook({});
    }

    static ICounter* Counter() { return FindServiceByNumber<ICounter>(ZELTCONTEXT_STEEL, ICounter::kNumber); }

    std::vector<std::wstring> events;
    std::optional<Host> host{std::in_place};
};

} // namespace

TEST_F(ModuleLoading, ModuleIsReallyUnloadedAndStartsAfresh)
{
    host->Load(L"testcounter.NMX");
    ASSERT_NE(Counter(), nullptr);
    EXPECT_EQ(Counter()->Next(), 1);
    host->Load(L"TestCounter.nmx");
    EXPECT_EQ(Counter()->Next(), 2);

    EXPECT_TRUE(host->Unload(L"TestCounter.nmx"));
    EXPECT_THAT(events, ElementsAre(L"counter stops", L"counter destroyed"));
    EXPECT_EQ(Counter(), nullptr);
    EXPECT_FALSE(host->Unload(L"TestCounter.nmx"));

    host->Load(L"TestCounter.nmx");
    ASSERT_NE(Counter(), nullptr);
    EXPECT_EQ(Counter()->Next(), 1);
}

TEST_F(ModuleLoading, ModuleOutlivesThoseThatNeedIt)
{
    host->Load(L"TestCounter.nmx");
    host->Load(L"TestDependent.nmx");
    host->Unload(L"TestCounter.nmx");
    EXPECT_NE(Counter(), nullptr);

    host.reset();
    EXPECT_THAT(events, ElementsAre(L"dependent stops", L"counter stops", L"counter destroyed"));
}

TEST_F(ModuleLoading, FailureSaysWhyAndChangesNothing)
{
    EXPECT_THAT([&] { host->Load(L"Absent.nmx"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("no module Absent.nmx")));
    EXPECT_THAT([&] { host->Load(L"TestNoEntryPoint.nmx"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("has no kvrxEntryPoint")));
    EXPECT_FALSE(kvrxDynamicLinker()->isModuleLoaded(L"TestNoEntryPoint.nmx"));
    EXPECT_EQ(Counter(), nullptr);
}

TEST_F(ModuleLoading, ServiceStepsAreSkippedWithoutTheirRegistryEntry)
{
    KvRxService impostor;
    for (const wchar_t* key : {kKvrxDynamicLinker, kKvrxServiceDictionary}) {
        for (KvRxObject* replacement : std::initializer_list<KvRxObject*>{nullptr, &impostor}) {
            KvRxObject* genuine = kvrxSysRegistry()->atPut(key, replacement);
            EXPECT_FALSE(RegisterService(L"ORPHAN", std::make_unique<KvRxService>()));
            UnregisterService(L"ORPHAN");
            kvrxSysRegistry()->atPut(key, genuine);
            EXPECT_FALSE(kvrxServiceIsRegistered(L"ORPHAN"));
        }
    }
}

TEST(HostDeathTest, WithStaticStorageSendsNothingToADestroyedModule)
{
    const auto run = [] {
        static Host host;
        host.Load(L"TestCounter.nmx");
        std::exit(0);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), testing::EndsWith("counter destroyed\n"));
}
