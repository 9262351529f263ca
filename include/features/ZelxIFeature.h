#pragma once

#include "KvGeMatrix3d.h"
#include "ZelInterface.h"
#include "ZeltISerialization.h"

class HwIData;
class ZelxBodyConstructParams;
class ZelxIBodyConstructFeature;
class ZelxIConnectionFeature;
class ZelxIGeEntity;
class ZelxIModificationFeature;

namespace ZeltGe {
class MultiBody;
}

/// One change of the solid body of a structural member.
/// Its data object and its facets are parts of the feature itself: a caller never frees them.
class ZEL_INTERFACE ZelxIFeature : public ZeltISerialization
{
public:
    /// The kind of change. The values are compared for equality, never as bits.
    enum ENature : int
    {
        eNatureShape = 1,        ///< builds or reshapes the body itself
        eNatureCut = 2,          ///< cuts the body by the feature's own geometry
        eNatureCutByPartner = 4, ///< subtracts the partner member's body
        eNatureIntersection = 8, ///< meets the partner and leaves the body unchanged
    };

    /// A new, equal feature of the same class, owned by the caller.
    virtual ZelxIFeature* CreateCopy() const = 0;

    /// The feature as a data object; never null.
    virtual HwIData* GetData() = 0;

    virtual ENature GetNature() const = 0;

    /// The facets, each null when the feature does not have it.
    virtual ZelxIConnectionFeature* GetConnectionFeature() = 0;
    virtual ZelxIBodyConstructFeature* GetBodyConstructFeature() = 0;
    virtual ZelxIModificationFeature* GetModificationFeature() = 0;

    /// Changes `body`, the solid of the member `entity`, in place; true on success.
    virtual bool ApplyFeature(ZeltGe::MultiBody& body, ZelxIGeEntity* entity,
                              ZelxBodyConstructParams* params) = 0;

    /// Moves the feature with its member.
    virtual Kvad::ErrorStatus TransformFeatureBy(const KvGeMatrix3d& xform) = 0;

    /// A number that the feature keeps for the modules that create and apply it.
    virtual long GetNumerator() const = 0;
};
