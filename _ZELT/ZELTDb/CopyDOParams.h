#pragma once

#include "ZELTDb_export.h"
#include "ZELTString.h"

class HwIData;

/// Copies every value that the template of `objName`, in the current application context, names from `src`
/// to `dst`, in the template's order. Nothing is reported; a name without a template copies nothing.
///
/// - Lists in `dst` are resized to those of `src`, except that an empty list attribute leaves `dst` alone.
/// - An attribute that either object lacks is skipped; a value that `src` lacks is written as zero or null.
/// - An object id is written twice: as an id, and then as what `src` answers for it as a `long`.
/// - Matrices, nested data objects and parameters of an unnamed type are not copied.
///
/// `freeStrings` says that `src` hands out texts that the caller owns; each is then released with
/// `kvutDelBuffer` once it is written. The last argument has no effect.
ZELTDB_EXPORT void CopyDOParams(HwIData* src, HwIData* dst, const ZELTString& objName, bool freeStrings,
                                bool);

/// `CopyDOParams` for a source that keeps its texts.
ZELTDB_EXPORT void CopyDOAParameters(HwIData* src, HwIData* dst, const ZELTString& objName);
