#pragma once

#include "KvDbObjectId.h"
#include "KvGePoint2d.h"
#include "KvGePoint3d.h"
#include "KvGeVector3d.h"
#include "KvadErrorStatus.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>

namespace KvDb {

/// The code of a result buffer that holds no group.
inline constexpr short kDxfNoGroup = -9999;

/// The code of the group that names the class whose data follows.
inline constexpr short kDxfSubclass = 100;

} // namespace KvDb

/// The result buffer of a DXF read: one group, with its code and its value. A value that is asked for
/// as another type than its own reads as zero.
struct KVDB_EXPORT KvDbDxfGroup
{
    /// A whole point or vector; a 2D point has 0 as its third coordinate.
    using Coordinates = std::array<double, 3>;

    /// An object is referred to by its entity name, which is its handle.
    using Value = std::variant<std::int32_t, double, Coordinates, std::wstring, KvDbHandle>;

    short code = KvDb::kDxfNoGroup;
    Value value;

    std::int32_t asInt32() const;
    double asDouble() const;
    KvGePoint2d asPoint2d() const;
    KvGePoint3d asPoint3d() const;
    KvGeVector3d asVector3d() const;

    /// Valid until the buffer changes; never null.
    const wchar_t* asText() const;
    KvDbHandle asEntityName() const;

    friend bool operator==(const KvDbDxfGroup&, const KvDbDxfGroup&) = default;
};

/// Turns an entity name into the id of its object; `eNullObjectId` and the null id for the empty name.
KVDB_EXPORT Kvad::ErrorStatus kvdbGetObjectId(KvDbObjectId& id, KvDbHandle entityName);
