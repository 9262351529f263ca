#pragma once

/// The application context: the product family of the current drawing. Every value without a name
/// of its own means the common family.
enum ZELTCONTEXT_TYPE : long
{
    ZELTCONTEXT_REINF = 0,
    ZELTCONTEXT_STEEL = 1,
    ZELTCONTEXT_COMMON = 2,
    ZELTCONTEXT_FORMWORK = 4,
};
