#pragma once

#include "zelt_numberList.h"

/// The object types of the steel family that have a name.
// clang-format off
#define ZELS_OBJECT_LIST(ENTRY) \
    ENTRY(ZELS_PRF_OBJ, 2) \
    ENTRY(ZELS_PRS_OBJ, 6) \
    ENTRY(ZELS_PLT_OBJ, 13) \
    ENTRY(ZELS_WF_OBJ, 19) \
    ENTRY(ZELS_J2J_OBJ, 25) \
    ENTRY(ZELS_FITOBJ_OBJ, 26) \
    ENTRY(ZELS_DRILL_OBJ, 27) \
    ENTRY(ZELS_BOLT_OBJ, 48) \
    ENTRY(ZELS_WELD_OBJ, 51) \
    ENTRY(ZELS_DIMSTYLE_OBJ, 58) \
    ENTRY(ZELS_DIMDESC_OBJ, 59) \
    ENTRY(ZELS_CUSSYM_OBJ, 60) \
    ENTRY(ZELS_POSIT_OBJ, 67) \
    ENTRY(ZELS_CHAMF_OBJ, 74) \
    ENTRY(ZELS_GRATE_OBJ, 82)
// clang-format on

ZELT_DEFINE_NUMBERS(ZELS_OBJECT_LIST, kZelsObjectNames);
