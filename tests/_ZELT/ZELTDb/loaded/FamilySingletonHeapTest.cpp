#include "support/FailingHeapOperators.h"
#include "support/SharedLibrary.h"

#include <gtest/gtest.h>

#include <new>

class HwDbDatabase;

namespace {

/// The steps of the first request for a family's database are some ten thousand allocations; a stride
/// gives a few hundred runs, each with the library loaded anew so that its database is still to be made.
constexpr long kRuns = 200;

using Request = HwDbDatabase* (*)();

class LoadedLibrary
{
public:
    LoadedLibrary() : m_handle(SharedLibrary::Open(ZELTDB_FILE)) {}
    ~LoadedLibrary()
    {
        if (m_handle)
            SharedLibrary::Close(m_handle);
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    /// `GetDatabaseInstance`, by its exported name.
    Request DatabaseRequest() const
    {
        return m_handle
                   ? reinterpret_cast<Request>(SharedLibrary::Function(m_handle, "_Z19GetDatabaseInstancev"))
                   : nullptr;
    }

private:
    void* m_handle;
};

TEST(FamilySingletonHeap, RequestThatRunsOutOfMemoryLeavesNoDatabaseAndTheNextOneMakesIt)
{
    long allocations = 0;
    {
        const LoadedLibrary library;
        const Request request = library.DatabaseRequest();
        ASSERT_NE(request, nullptr);
        const long before = FailingHeap::AllocationCount();
        EXPECT_NE(request(), nullptr);
        allocations = FailingHeap::AllocationCount() - before;
    }
    if (allocations < kRuns)
        GTEST_SKIP() << FailingHeap::kHeapOutOfReach;

    const long failures = ForEachFailure(
        [&](long n) {
            const LoadedLibrary library;
            const Request request = library.DatabaseRequest();
            bool thrown = false;
            {
                const FailingHeap::Failure failure(n);
                try {
                    EXPECT_NE(request(), nullptr);
                } catch (const std::bad_alloc&) {
                    thrown = true;
                }
                if (!failure.HasFailed())
                    return false;
            }
            EXPECT_TRUE(thrown) << n;
            HwDbDatabase* const database = request();
            EXPECT_NE(database, nullptr) << n;
            EXPECT_EQ(request(), database) << n;
            return true;
        },
        allocations / kRuns);
    EXPECT_GE(failures, kRuns - 1);
}

} // namespace
