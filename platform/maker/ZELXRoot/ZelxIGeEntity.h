#pragma once

#include "KvGeMatrix3d.h"
#include "ZelxASingleSegment3d.h"

/// Where a structural member stands.
class ZEL_INTERFACE ZelxIGeEntity
{
public:
    /// What a member is placed by. There are further kinds, none with a reference segment.
    enum EKind : int
    {
        eOnSegment = 0, ///< one reference segment
        eOnSpans = 1,   ///< a cross-section that runs along one span after another
        eOnOutline = 2, ///< an outline in plan
    };

    virtual EKind GetKind() const = 0;
    virtual KvGeMatrix3d GetCoordSystem() const = 0;

    /// The reference segment of a member `eOnSegment`.
    virtual ZelxASingleSegment3d GetRefSegment() const = 0;
    /// The way that one foothold of the cross-section takes along one span of a member `eOnSpans`.
    virtual ZelxASingleSegment3d GetRefSegment(int span, int foothold) const = 0;

protected:
    ~ZelxIGeEntity() = default;
};
