/*
 * Checks that the formwork attribute and parameter names stay registered after the module that
 * brought them is unloaded.
 */
#include "Host.h"
#include "ZELTObjectMaps.h"

#include <gtest/gtest.h>

namespace {

TEST(ZELXAttributeModule, RegistersTheFormworkNamesForGood)
{
    Host host;
    host.Load(L"ZELXAttribute.nmx");
    ASSERT_TRUE(host.Unload(L"ZELXAttribute.nmx"));

    const ZELTObjectMaps& maps = *GetObjectMaps(ZELTCONTEXT_FORMWORK);
    int numAttributes = 0;
    int numParameters = 0;
    // A number without a name gives kUnknownName, so each sum counts the named numbers from 0 to
    // 3999.
    for (long number = 0; number < 4000; ++number) {
        numAttributes += maps.Num2Attr(number).View() != ZELTObjectMaps::kUnknownName;
        numParameters += maps.Num2Par(number).View() != ZELTObjectMaps::kUnknownName;
    }
    EXPECT_EQ(numAttributes, 86);
    EXPECT_EQ(numParameters, 46);
    EXPECT_EQ(maps.Attr2Num(L"ZELX_ATT_COORD_SYSTEM3D"), 500);
    EXPECT_EQ(maps.Par2Num(L"ZELX_PAR_LASTPOINT"), 214);
}

} // namespace
