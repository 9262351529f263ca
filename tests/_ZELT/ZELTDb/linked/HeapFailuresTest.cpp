#include "Definitions.h"
#include "support/FailingHeapOperators.h"
#include "zels_objList.h"

#include <new>

namespace {

/// The steel family's definitions take some ten thousand allocations; failing every one of them would
/// build the definitions as many times, so a stride gives a few hundred runs over every stage instead.
constexpr long kRuns = 400;

long AllocationsOfOpening()
{
    const long before = FailingHeap::AllocationCount();
    HwDbDatabase database;
    database.Open(L"", L"", L"");
    return FailingHeap::AllocationCount() - before;
}

TEST(FamilyDatabaseHeap, OpeningThatRunsOutOfMemoryThrowsAndALaterOneIsComplete)
{
    const ScopedContext steel(ZELTCONTEXT_STEEL);
    const long allocations = AllocationsOfOpening();
    if (allocations < kRuns)
        GTEST_SKIP() << FailingHeap::kHeapOutOfReach;

    const long failures = ForEachFailure(
        [&](long n) {
            HwDbDatabase database;
            const FailingHeap::Failure failure(n);
            try {
                database.Open(L"", L"", L"");
            } catch (const std::bad_alloc&) {
                EXPECT_TRUE(failure.HasFailed()) << n;
            }
            return failure.HasFailed();
        },
        std::max(1L, allocations / kRuns));
    EXPECT_GE(failures, kRuns - 1);

    HwDbDatabase database;
    database.Open(L"", L"", L"");
    EXPECT_NE(database.GetObjInfoEx(ZELS_GRATE_OBJ), nullptr);
    EXPECT_NE(database.GetDialogMngr()->GetDialog(L"IDD_PRFD"), nullptr);
}

} // namespace
