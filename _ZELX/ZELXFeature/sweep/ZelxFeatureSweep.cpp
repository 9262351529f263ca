#include "ZelxFeatureSweep.h"

#include "ListAttribute.h"
#include "ZeltGeBodyGeomProcessor.h"
#include "detail/LimitPlane.h"
#include "zelx_attribList.h"

#include <cstdint>

bool ZelxFeatureSweep::SetContour(const ZelxContour3d& contour)
{
    ZelxProfile3d profile;
    profile.Contour() = contour;
    m_profile.assign(1, profile);
    return true;
}

bool ZelxFeatureSweep::SetContour(const std::vector<KvGePoint3d>& points)
{
    ZelxContour3d contour;
    for (const KvGePoint3d& point : points)
        contour.emplace_back().SetLineSegment(point);
    return SetContour(contour);
}

void ZelxFeatureSweep::SetPath(const ZelxASingleSegment3d& path, const ZelxASingleSegment3d& secondPath)
{
    m_path = path;
    m_secondPath = secondPath;
}

void ZelxFeatureSweep::SetLimitPlane(const KvGePoint3d points[3], bool extend)
{
    m_limitPlane.SetPoints({points[0], points[1], points[2]});
    m_extends = extend;
    m_limitType = eLimitPlane;
}

void ZelxFeatureSweep::SetLimitPath(const ZelxComposedProfile3d& profile, const ZelxASingleSegment3d& path,
                                    bool extend)
{
    m_limitProfile = profile;
    m_limitPath = path;
    m_extends = extend;
    m_limitType = eLimitPath;
}

void ZelxFeatureSweep::SetPlaneAdjust(EAdjustPlane mode, const KvGePoint3d points[3])
{
    m_planeAdjust = mode;
    m_adjustPlane.SetPoints({points[0], points[1], points[2]});
}

ZelxIFeature* ZelxFeatureSweep::CreateCopy() const
{
    return new ZelxFeatureSweep(*this);
}

bool ZelxFeatureSweep::ApplyFeature(ZeltGe::MultiBody& body, ZelxIGeEntity*, ZelxBodyConstructParams*)
{
    if (m_limitType != eLimitPlane)
        return m_limitType == eLimitPath;

    if (m_planeAdjust == eAdjustSecPlane)
        AdjustSecPlane(body);
    else if (m_planeAdjust == eAdjustNearPlane)
        AdjustNearPlane();

    const std::optional<KvGePlane> limit = PlaneThrough(m_limitPlane.GetPoints());
    if (!limit)
        return false;

    const Polykern::Plane plane = Facing(*limit, m_path.StartDir());
    ZeltGe::BodyGeomProcessor processor(&body);
    if (m_secondPath.GetDefinitionType() == ZeltGe::eArc)
        return processor.LocalSection(plane, m_path.GetFirstPoint());
    return processor.Section(plane);
}

Kvad::ErrorStatus ZelxFeatureSweep::TransformFeatureBy(const KvGeMatrix3d& xform)
{
    m_profile.transformBy(xform);
    m_path.transformBy(xform);
    TransformPlane(m_limitPlane, xform);
    m_secondPath.transformBy(xform);
    return ZelxConnectionFeature::TransformFeatureBy(xform);
}

HwIAttribute* ZelxFeatureSweep::GetAttribute(long attr, int index)
{
    if (attr == ZELX_ATT_DIRECTION)
        return &m_path;
    if (attr != ZELX_ATT_CONTOUR)
        return ZelxConnectionFeature::GetAttribute(attr, index);

    for (ZelxProfile3d& profile : m_profile) {
        const int count = static_cast<int>(profile.GetContour().size());
        if (index < count)
            return ListAttribute::At(profile.Contour(), index);
        index -= count;
    }
    return nullptr;
}

bool ZelxFeatureSweep::GetAttrNum(long attr, int& count) const
{
    if (attr != ZELX_ATT_CONTOUR)
        return ZelxConnectionFeature::GetAttrNum(attr, count);

    count = 0;
    for (const ZelxProfile3d& profile : m_profile)
        count += static_cast<int>(profile.GetContour().size());
    return true;
}

bool ZelxFeatureSweep::SetAttrNum(long attr, int count)
{
    if (attr != ZELX_ATT_CONTOUR)
        return false;

    const bool hadProfile = !m_profile.empty();
    if (!hadProfile && !ListAttribute::Resize<std::int16_t>(m_profile, 1))
        return false;
    if (!ListAttribute::Resize<std::int16_t>(m_profile.front().Contour(), count)) {
        if (!hadProfile)
            m_profile.clear();
        return false;
    }
    m_profile.resize(1);
    return true;
}

bool ZelxFeatureSweep::ApplyColor(ZeltGe::MultiBody& body)
{
    const std::optional<KvGePlane> limit = PlaneThrough(m_limitPlane.GetPoints());
    if (m_colorizeType != eColorizeLimitPlane || !IsColoring() || !limit)
        return false;

    ZeltGe::BodyGeomProcessor processor(&body);
    processor.SetOperationColor(GetColor());
    processor.Colorize(*limit);
    return true;
}
