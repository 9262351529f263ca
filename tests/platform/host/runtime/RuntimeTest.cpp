/*
 * Checks class descriptors, text buffers and array bounds in the runtime layer.
 */
#include "KvArray.h"
#include "KvRxRegistry.h"
#include "KvutText.h"

#include <gtest/gtest.h>

TEST(RuntimeClass, KindTestAcceptsDerivedClasses)
{
    const std::unique_ptr<KvRxObject> object(KvRxService::desc()->create());
    EXPECT_TRUE(object->isKindOf(KvRxService::desc()));
    EXPECT_TRUE(object->isKindOf(KvRxObject::desc()));
    EXPECT_FALSE(object->isKindOf(KvRxDictionary::desc()));
    EXPECT_FALSE(object->isKindOf(nullptr));
}

TEST(TextBuffer, IsUpdatedFromItsOwnText)
{
    wchar_t* buffer = nullptr;
    kvutUpdString(L"steel beam", buffer);
    // The source lies inside the buffer being replaced, so the new text has to be copied before
    // the old is freed.
    kvutUpdString(buffer + 6, buffer);
    EXPECT_STREQ(buffer, L"beam");
    kvutDelBuffer(buffer);
    EXPECT_EQ(buffer, nullptr);
    // Deleting again is allowed, as the pointer is now null.
    kvutDelBuffer(buffer);
}

TEST(KvArray, RefusesIndexesOutOfRange)
{
    KvArray<int> numbers{1, 3};
    numbers.insertAt(1, 2);
    // An index equal to the length appends; one more throws.
    numbers.insertAt(3, 4);
    numbers.removeAt(0);
    EXPECT_THROW(numbers.insertAt(4, 0), std::out_of_range);
    EXPECT_THROW(numbers.removeAt(-1), std::out_of_range);
    EXPECT_EQ(numbers, (KvArray<int>{2, 3, 4}));
}
