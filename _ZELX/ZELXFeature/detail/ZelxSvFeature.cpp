#include "detail/ZelxSvFeature.h"

#include "ZelxFeatureCut.h"
#include "ZelxFeatureCutWithPolyline.h"
#include "ZelxFeatureIntersection.h"

#include <new>

ZelxIFeature* ZelxSvFeature::CreateFeature(long type)
{
    switch (type) {
    case eCut:
        return new (std::nothrow) ZelxFeatureCut;
    case eIntersection:
        return new (std::nothrow) ZelxFeatureIntersection;
    case eCutWithPolyline:
        return new (std::nothrow) ZelxFeatureCutWithPolyline;
    default:
        return nullptr;
    }
}
