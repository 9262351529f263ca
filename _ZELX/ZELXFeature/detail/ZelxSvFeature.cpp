/*
 * Turns a numeric feature type into a new, default-constructed feature object. A type without a
 * case and a failed allocation both come back as null, so a caller has to test the result before
 * using it.
 */
#include "detail/ZelxSvFeature.h"

#include "ZelxFeatureCut.h"
#include "ZelxFeatureCutWithPolyline.h"
#include "ZelxFeatureIntersection.h"
#include "ZelxFeatureMeshMod.h"
#include "ZelxFeaturePlates.h"
#include "ZelxFeatureSweep.h"

#include <new>

ZelxIFeature* ZelxSvFeature::CreateFeature(long type)
{
    switch (type) {
    case eCut:
        return new (std::nothrow) ZelxFeatureCut;
    case eSweep:
        return new (std::nothrow) ZelxFeatureSweep;
    case eIntersection:
        return new (std::nothrow) ZelxFeatureIntersection;
    case ePlates:
        return new (std::nothrow) ZelxFeaturePlates;
    case eCutWithPolyline:
        return new (std::nothrow) ZelxFeatureCutWithPolyline;
    case eMeshMod:
        return new (std::nothrow) ZelxFeatureMeshMod;
    default:
        return nullptr;
    }
}
