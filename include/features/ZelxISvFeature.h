#pragma once

#include "ZelInterface.h"

class ZelxIFeature;

/// The number of the feature service in the object maps of the formwork context.
inline constexpr long ZELX_SRV_FEATURE = 4;

/// The service that creates features by type code.
class ZEL_INTERFACE ZelxISvFeature
{
public:
    /// The type codes, which are stored in drawings.
    enum EFeatureType : long
    {
        eCut = 800,
        eSweep = 801,
        eIntersection = 804,
        ePlates = 805,
        eCutWithPolyline = 806,
        eMeshMod = 807,
    };

    virtual ~ZelxISvFeature() = default;

    /// A new feature, owned by the caller; null for a code that names none.
    virtual ZelxIFeature* CreateFeature(long type) = 0;
};
