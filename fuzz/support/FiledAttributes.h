/*
 * Keeps one list of attribute classes as a tuple type and runs a generic visitor over a fresh
 * object of each, so that the DWG and DXF fuzzers try the same classes. A call builds the whole
 * tuple first, visits its elements in the order of the list and then destroys them, so nothing
 * carries over to the next input. A class joins both fuzzers by its header and its entry in the
 * tuple, and must be default constructible.
 */
#pragma once

#include "ZelxAAbstractHalfplane3d.h"
#include "ZelxAAbstractPlane3d.h"
#include "ZelxAAngLen.h"
#include "ZelxACavityDepth.h"
#include "ZelxACavityLocation.h"
#include "ZelxAConnection.h"
#include "ZelxAConnectionFeature.h"
#include "ZelxACoordSystem3d.h"
#include "ZelxADefAxis.h"
#include "ZelxADefLevel.h"
#include "ZelxADimArcEdgeInfo.h"
#include "ZelxADimGeomRefresh.h"
#include "ZelxADimHoles.h"
#include "ZelxADimParams.h"
#include "ZelxADimPoint3d.h"
#include "ZelxADimRefLines.h"
#include "ZelxADimType.h"
#include "ZelxADouble.h"
#include "ZelxAExtents2d.h"
#include "ZelxAFeature.h"
#include "ZelxAHardPointer.h"
#include "ZelxALong.h"
#include "ZelxAPlane3d.h"
#include "ZelxAPoint2d.h"
#include "ZelxAPoint3d.h"
#include "ZelxAPointOnSegment2d.h"
#include "ZelxAPriority.h"
#include "ZelxAReprezentation.h"
#include "ZelxASegment2d.h"
#include "ZelxASegment3d.h"
#include "ZelxASingleSegment2d.h"
#include "ZelxASingleSegment3d.h"
#include "ZelxASoftPointer.h"
#include "ZelxAString.h"
#include "ZelxAVector3d.h"
#include "ZelxAVertexOffset.h"

#include <tuple>

/// A new attribute of every class that is filed.
using FiledAttributes =
    std::tuple<ZelxAAbstractHalfplane3d, ZelxAAbstractPlane3d, ZelxAAngLen, ZelxACavityDepth,
               ZelxACavityLocation, ZelxAConnection, ZelxAConnectionFeature, ZelxACoordSystem3d, ZelxADefAxis,
               ZelxADefLevel, ZelxADimArcEdgeInfo, ZelxADimGeomRefresh, ZelxADimHoles, ZelxADimParams,
               ZelxADimPoint3d, ZelxADimRefLines, ZelxADimType, ZelxADouble, ZelxAExtents2d, ZelxAFeature,
               ZelxAHardPointer, ZelxALong, ZelxAPlane3d, ZelxAPoint2d, ZelxAPoint3d, ZelxAPointOnSegment2d,
               ZelxAPriority, ZelxAReprezentation, ZelxASegment2d, ZelxASegment3d, ZelxASingleSegment2d,
               ZelxASingleSegment3d, ZelxASoftPointer, ZelxAString, ZelxAVector3d, ZelxAVertexOffset>;

/// Calls `visit` with each of them.
template <class Visitor>
void ForEachFiledAttribute(const Visitor& visit)
{
    // The temporary tuple lives until the last visit is over. Inside the lambda each named element
    // is an lvalue, which lets a visitor take it as `auto&` and change it. The fold over the comma
    // goes from left to right and drops what a visit returns, so a class that refuses the input
    // does not stop the ones after it.
    std::apply([&](auto&&... attributes) { (visit(attributes), ...); }, FiledAttributes());
}
