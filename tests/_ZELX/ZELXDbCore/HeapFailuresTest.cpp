/*
 * Makes each allocation fail in turn while the database service creates its objects, and checks
 * that the failure is reported and can be recovered from. Each round loads a fresh host, fails
 * allocation number n, and then repeats the request with memory available. The rounds end once n
 * exceeds the allocations made, so that nothing fails any more.
 */
#include "DbCoreFixture.h"
#include "ZeltDictionaryObject.h"
#include "support/FailingHeapOperators.h"

namespace {

using FailingHeap::Failure;

constexpr long kMembers = 1;
constexpr const wchar_t* kModule = L"ZELXDbCore.nmx";

/// Each run loads the module anew, so that its singletons are still to be made.
class DbCoreHeap : public testing::Test
{
protected:
    void SetUp() override
    {
        Host probe;
        probe.Load(kModule);
        ZelxISvDb& service = Service();
        const long before = FailingHeap::AllocationCount();
        delete service.CreateDictionaryAccess(nullptr);
        // If creating an access object does not move the counter, the module's allocations cannot
        // be made to fail and the tests would prove nothing.
        if (FailingHeap::AllocationCount() == before)
            GTEST_SKIP() << FailingHeap::kHeapOutOfReach;
    }

    static ZelxISvDb& Service() { return *FindService<ZelxISvDb>(L"ZELX_SRV_DBCORE"); }

    /// Fails each allocation of `get` in turn: it answers null, and the next request makes what it asks for.
    template <class Get>
    static void ExpectNullWhileMemoryRunsOut(Get get)
    {
        const long failures = ForEachFailure([&](long n) {
            Host host;
            host.Load(kModule);
            const void* answer = nullptr;
            {
                // The inner scope ends the failure before the request is repeated below, which
                // must then succeed.
                const Failure failure(n);
                answer = get();
                // With n past the last allocation the request ran undisturbed: it has to give a
                // real answer, and false ends the rounds.
                if (!failure.HasFailed()) {
                    EXPECT_NE(answer, nullptr);
                    return false;
                }
            }
            EXPECT_EQ(answer, nullptr) << n;
            EXPECT_NE(get(), nullptr) << n;
            return true;
        });
        // Guards against passing without a single failed allocation.
        EXPECT_GT(failures, 0);
    }
};

TEST_F(DbCoreHeap, DictionaryAccessIsNullWhileMemoryRunsOut)
{
    const auto create = [] {
        // The access object is deleted before the lambda returns, so the result may be compared
        // with null but must not be dereferenced.
        return std::unique_ptr<ZelxIDictionaryAccess>(Service().CreateDictionaryAccess(nullptr)).get();
    };
    ExpectNullWhileMemoryRunsOut(create);
}

TEST_F(DbCoreHeap, RegistryThatCannotBeMadeRegistersNothing)
{
    const long failures = ForEachFailure([&](long n) {
        Host host;
        host.Load(kModule);
        GetObjectMaps(ZELTCONTEXT_FORMWORK)->RegisterDic(L"MEMBERS", kMembers);
        // The access object and the class are obtained before the failure is armed, so that it
        // hits the registration alone.
        const std::unique_ptr<ZelxIDictionaryAccess> access(Service().CreateDictionaryAccess(nullptr));
        KvRxClass* const dictionaryClass = ZeltDictionaryObject::desc();
        bool failed = false;
        {
            const Failure failure(n);
            access->RegisterRootDictionary(kMembers, dictionaryClass);
            failed = failure.HasFailed();
        }
        // Starting from the root's id, a null afterwards can only have been written by
        // GetDictionaryId.
        KvDbObjectId id = host.Drawing().namedObjectsDictionaryId();
        access->GetDictionaryId(id, kMembers, true);
        EXPECT_EQ(id.isNull(), failed) << n;
        EXPECT_EQ(access->GetClass(kMembers) == nullptr, failed) << n;
        if (failed) {
            // A failed registration must leave nothing half-made that would block the next
            // attempt.
            access->RegisterRootDictionary(kMembers, dictionaryClass);
            EXPECT_EQ(access->GetClass(kMembers), dictionaryClass) << n;
        }
        return failed;
    });
    EXPECT_GT(failures, 0);
}

} // namespace
