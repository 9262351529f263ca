#include "AfxExtension.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

TEST(DefinitionLibrary, IsAnExtensionLibraryFromItsLoadToItsUnload)
{
    const int before = CDynLinkLibrary::Count();

    void* library = dlopen(ZELTDB_FILE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    EXPECT_EQ(CDynLinkLibrary::Count(), before + 1);

    dlclose(library);
    EXPECT_EQ(CDynLinkLibrary::Count(), before);
}
