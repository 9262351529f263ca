#pragma once

// Operations on a list of segments, contours or profiles.

#include "KvGe.h"
#include "KvadErrorStatus.h"

#include <vector>

template <class Shape>
Kvad::ErrorStatus TransformEach(std::vector<Shape>& shapes, const KvGeMatrix3d& matrix)
{
    for (Shape& shape : shapes)
        shape.transformBy(matrix);
    return Kvad::eOk;
}

template <class Shape>
void ScaleEach(std::vector<Shape>& shapes, double factor)
{
    for (Shape& shape : shapes)
        shape.Scale(factor);
}

/// Replaces `extents` by the box around all shapes; false when there are none.
template <class Shape>
bool UniteExtents(const std::vector<Shape>& shapes, KvDbExtents& extents)
{
    if (shapes.empty())
        return false;

    extents = KvDbExtents();
    for (const Shape& shape : shapes) {
        KvDbExtents own;
        if (shape.GetGeomExtents(own))
            extents.addExt(own);
    }
    return true;
}

/// Mirrors a shape in the line along Y, at height 0, through the middle of its extents.
template <class Shape>
void MirrorAboutOwnMiddle(Shape& shape)
{
    KvDbExtents extents;
    if (!shape.GetGeomExtents(extents))
        return;

    const KvGePoint3d middle((extents.minPoint().x + extents.maxPoint().x) / 2.0, 0.0, 0.0);
    shape.transformBy(KvGeMatrix3d::mirroring(KvGeLine3d(middle, KvGeVector3d::kYAxis)));
}
