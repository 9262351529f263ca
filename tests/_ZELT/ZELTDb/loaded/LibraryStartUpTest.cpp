#include "AfxExtension.h"
#include "support/SharedLibrary.h"

#include <gtest/gtest.h>

TEST(DefinitionLibrary, IsAnExtensionLibraryFromItsLoadToItsUnload)
{
    const int before = CDynLinkLibrary::Count();

    void* library = SharedLibrary::Open(ZELTDB_FILE);
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(CDynLinkLibrary::Count(), before + 1);

    SharedLibrary::Close(library);
    EXPECT_EQ(CDynLinkLibrary::Count(), before);
}
