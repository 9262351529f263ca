#pragma once

#include "KvGePoint3d.h"
#include "KvGeVector2d.h"

/// The caller's attribute of a point. It is only handed through.
using GeoAttr = long;

/// A point of an edge, with the edge's unit direction.
struct ZelxDirPoint
{
    /// Added to the attribute of an end that an unflagged edge has moved.
    static constexpr GeoAttr kMovedEnd = 0x100000;

    ZelxDirPoint(const KvGePoint3d& point, GeoAttr attr, const KvGeVector2d& direction)
        : m_pt(point), m_nAttr(attr), m_vDir(direction)
    {}

    KvGePoint3d m_pt;
    GeoAttr m_nAttr;
    KvGeVector2d m_vDir;
};
