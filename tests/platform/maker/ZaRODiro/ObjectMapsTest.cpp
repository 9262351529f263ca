/*
 * Checks that names and numbers stay separate per context and per kind, and that a context out of
 * range shares the common maps.
 */
#include "ZELTObjectMaps.h"

#include <gtest/gtest.h>

TEST(ObjectMaps, KeepContextsAndNumberSpacesApart)
{
    ZELTObjectMaps& steel = *GetObjectMaps(ZELTCONTEXT_STEEL);
    steel.RegisterAttr(L"BOLT", 7);
    steel.RegisterPar(L"GRADE", 7);
    // Parameter 7 already belongs to GRADE, which keeps it.
    steel.RegisterPar(L"LATECOMER", 7);

    EXPECT_EQ(steel.Attr2Num(L"BOLT"), 7);
    EXPECT_EQ(steel.Num2Par(7).View(), L"GRADE");
    EXPECT_EQ(steel.Num2Srv(7).View(), L"***");
    EXPECT_EQ(GetObjectMaps(ZELTCONTEXT_REINF)->Attr2Num(L"BOLT"), long{ZELTObjectMaps::kUnknownNumber});
    EXPECT_EQ(GetObjectMaps(ZELTCONTEXT_TYPE{9}), GetObjectMaps(ZELTCONTEXT_COMMON));
}
