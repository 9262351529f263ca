#pragma once

#include "ZELTString.h"

/// Names an entry of the catalogue. A key without an entry has an empty name and still has its kind.
struct ZelrCatalogKey
{
    /// The values of `Kind`: which of the catalogue's two mappings of sub-names gave `Index`.
    static constexpr int kItem = 1;
    static constexpr int kPart = 2;
    static constexpr int kNoIndex = -1;

    ZELTString Name;
    int Index = kNoIndex;
    int Kind = kItem;

    friend bool operator==(const ZelrCatalogKey&, const ZelrCatalogKey&) = default;
};
