/*
 * Reads a distribution's shape data and places its bars by matching two reference points to two
 * end points.
 */
#include "detail/ShapePlacing.h"

#include "ZelrReGeUtl.h"

using namespace Zelr;

ZelrBarEnds ShapeReferenceOf(ZelrHwIData distribution)
{
    return {distribution.Get(kShapeReference[0]), distribution.Get(kShapeReference[1])};
}

void PlaceBar(ZelrObject& bar, const ZelrBarEnds& reference, const ZelrBarEnds& ends)
{
    const KvGeVector3d& normal = KvGeVector3d::kZAxis;
    const double angle =
        ZelrReGeUtl::GetSignedAngle(reference.end - reference.start, ends.end - ends.start, normal);
    // The right-hand factor acts first: the shift brings the start into place, and the turn about
    // that point leaves it there.
    bar.TransformBy(KvGeMatrix3d::rotation(angle, normal, ends.start) *
                    KvGeMatrix3d::translation(ends.start - reference.start));
    bar.Update();
}

int SubShapeCount(ZelrHwIData shape)
{
    return ZelrHwIData(shape.Get(kShapeData)).Count(kSubShapes.attribute);
}
