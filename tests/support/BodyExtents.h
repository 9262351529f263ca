#pragma once

#include "ZeltGeMultiBody.h"

/// Unset when the body has none.
inline KvDbExtents ExtentsOf(const ZeltGe::MultiBody& body)
{
    KvDbExtents extents;
    return body.GetExtents(extents) ? extents : KvDbExtents();
}

inline KvDbExtents ExtentsOf(const Polykern::Body& body)
{
    return ExtentsOf(ZeltGe::MultiBody(body));
}
