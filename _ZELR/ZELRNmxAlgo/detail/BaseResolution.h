#pragma once

#include "HwIData.h"

#include <optional>

/// What a pull or a tablet stands for.
struct ZelrBase
{
    static constexpr int kNone = -1;

    /// Of an object, never of its entity.
    KvDbObjectId id;
    int shapeNumber = kNone;
    int subIndex = kNone;
};

/// Nothing for null data and for the kinds that have no base.
std::optional<ZelrBase> ResolveBase(HwIData* data);

/// Needs the id of an object.
std::optional<ZelrBase> ResolveBaseOfId(KvDbObjectId objectId);
