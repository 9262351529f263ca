#pragma once

#include "KvGePoint3d.h"
#include "ZelInterface.h"

class ZelxContour;

/// The facet of a feature that takes part in building the member's body.
class ZEL_INTERFACE ZelxIBodyConstructFeature
{
public:
    /// Gives the start and the length with which a swept member is to be built; false for none.
    virtual bool ExtendPath(KvGePoint3d& /*start*/, double& /*length*/) const { return false; }

    /// Extends the contour from which a plate is to be built; false when it is left as it is.
    virtual bool ExtendContour(ZelxContour& /*contour*/) const { return false; }

protected:
    ~ZelxIBodyConstructFeature() = default;
};
