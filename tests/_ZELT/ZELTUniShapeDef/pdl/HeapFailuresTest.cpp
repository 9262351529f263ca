#include "PdlFixture.h"
#include "support/FailingHeapOperators.h"
#include "support/PdlScripts.h"

namespace {

using FailingHeap::Failure;

class PdlHeap : public PdlFixture
{
protected:
    /// Whether a run of `text` allocates through this program's `operator new`, where a failure can be made.
    bool RunReachesTheFailingHeap(const wchar_t* text)
    {
        const long before = FailingHeap::AllocationCount();
        analyser.setDefinition(text);
        return FailingHeap::AllocationCount() != before;
    }
};

constexpr double kRolledArea = 2 * 150 * 10.7 + (300 - 2 * 10.7) * 7.1 + (4 - 3.141592653589793) * 15 * 15;

/// Only what a text draws allocates while it runs; the closing of the drawing after the run allocates
/// too, and its failures are not the run's.
TEST_F(PdlHeap, RunThatRunsOutOfMemoryReportsAnInternalErrorAndALaterRunSucceeds)
{
    if (!RunReachesTheFailingHeap(PdlScripts::kRolledI))
        GTEST_SKIP() << FailingHeap::kHeapOutOfReach;

    const std::wstring internalError = L"Internal error while interpreting line ";
    int reported = 0;
    ForEachFailure([&](long n) {
        int count = 0;
        bool isThrown = false;
        {
            const Failure failure(n);
            try {
                count = analyser.setDefinition(PdlScripts::kRolledI);
            } catch (const std::bad_alloc&) {
                EXPECT_TRUE(failure.HasFailed()); // in the closing, outside the run
                isThrown = true;
            }
            if (!failure.HasFailed())
                return false;
        }
        KvArray<ZELTString> errors;
        analyser.getLastErrors(errors);
        if (!isThrown) {
            EXPECT_GT(count, 0) << n << ": a failure answered as success";
        }
        if (count > 0) {
            EXPECT_EQ(count, errors.length()) << n;
            EXPECT_EQ(std::wstring(errors.last().View()).rfind(internalError, 0), 0u) << n;
            ++reported;
        }

        EXPECT_EQ(analyser.setDefinition(PdlScripts::kRolledI), 0) << n;
        EXPECT_NEAR(crossSection.getArea(), kRolledArea, 1e-4) << n;
        return true;
    });
    EXPECT_GT(reported, 0);
}

/// A text without `main` is first copied into one, outside every expression: a failure there is the run's
/// internal error alone.
TEST_F(PdlHeap, RunWhoseTextCannotBeWrappedReportsTheInternalErrorAlone)
{
    const wchar_t* const text = L"Point(1, 0);";
    if (!RunReachesTheFailingHeap(text))
        GTEST_SKIP() << FailingHeap::kHeapOutOfReach;

    const std::wstring internalError = L"Internal error while interpreting line 1";
    int alone = 0;
    ForEachFailure([&](long n) {
        int count = 0;
        {
            const Failure failure(n);
            try {
                count = analyser.setDefinition(text);
            } catch (const std::bad_alloc&) {
                EXPECT_TRUE(failure.HasFailed()); // in the closing, outside the run
                return true;
            }
            if (!failure.HasFailed())
                return false;
        }
        KvArray<ZELTString> errors;
        analyser.getLastErrors(errors);
        EXPECT_GT(count, 0) << n << ": a failure answered as success";
        if (count == 1 && std::wstring(errors.last().View()) == internalError)
            ++alone;
        return true;
    });
    EXPECT_GT(alone, 0);
    EXPECT_EQ(analyser.setDefinition(text), 0);
}

} // namespace
