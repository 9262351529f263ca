#pragma once

#include "ZelxASingleSegment2d.h"

/// A structural member that runs along an axis.
class ZEL_INTERFACE ZelxIGeAxialEntity
{
public:
    /// The axis in plan.
    virtual ZelxASingleSegment2d GetAxis() const = 0;

protected:
    ~ZelxIGeAxialEntity() = default;
};
