#include "ZelxFeaturePlates.h"

#include "DwgFiling.h"
#include "ZeltGeBodyGeomProcessor.h"
#include "ZelxGeCast.h"
#include "detail/ContourExtension.h"
#include "detail/LimitPlane.h"

const short ZelxFeaturePlates::m_nVersion = 1;

void ZelxFeaturePlates::SetLimitPlane(const KvGePoint3d points[3])
{
    m_limitPlane.SetPoints({points[0], points[1], points[2]});
}

Kvad::ErrorStatus ZelxFeaturePlates::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadRecord(filer, Dwg::BasePart{ZelxConnectionFeature::dwgInFields(filer)}, m_nVersion,
                           m_extendPath, m_limitPlane);
}

Kvad::ErrorStatus ZelxFeaturePlates::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, Dwg::BasePart{ZelxConnectionFeature::dwgOutFields(filer)}, m_nVersion,
                            m_extendPath, m_limitPlane);
}

ZelxIFeature* ZelxFeaturePlates::CreateCopy() const
{
    return new ZelxFeaturePlates(*this);
}

bool ZelxFeaturePlates::ApplyFeature(ZeltGe::MultiBody& body, ZelxIGeEntity*, ZelxBodyConstructParams*)
{
    const std::optional<KvGePlane> limit = PlaneThrough(m_limitPlane.GetPoints());
    return limit && ZeltGe::BodyGeomProcessor(&body).Section(Facing(*limit, m_extendPath.AsVector()));
}

Kvad::ErrorStatus ZelxFeaturePlates::TransformFeatureBy(const KvGeMatrix3d& xform)
{
    m_extendPath.transformBy(xform);
    TransformPlane(m_limitPlane, xform);
    return ZelxConnectionFeature::TransformFeatureBy(xform);
}

bool ZelxFeaturePlates::ApplyColor(ZeltGe::MultiBody& body)
{
    return IsColoring() && ColorizeConnectionEdges(body);
}

bool ZelxFeaturePlates::ExtendContour(ZelxContour& contour) const
{
    if (contour.size() < 2)
        return false;
    ExtendFront(contour, ZelxGe::CastXY(m_extendPath.GetFirstPoint()),
                ZelxGe::CastXY(m_extendPath.AsVector()));
    return true;
}
