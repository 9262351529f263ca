/*
 * Gives a list of profiles in space its extents, first point, scaling, transformation and filing.
 * All but the first point go through helpers that take the whole list.
 */
#include "ZelxComposedProfile3d.h"

#include "DwgFiling.h"
#include "detail/ShapeList.h"

const short ZelxComposedProfile3d::m_nLastVersion = 1;

bool ZelxComposedProfile3d::GetGeomExtents(KvDbExtents& extents) const
{
    return UniteExtents(*this, extents);
}

bool ZelxComposedProfile3d::GetFirstPoint(KvGePoint3d& point) const
{
    // Only the first profile counts: if its outer contour is empty the answer is false and `point`
    // is untouched, even if later profiles have vertices.
    if (empty() || front().GetContour().empty())
        return false;
    point = front().GetContour().front().GetFirstPoint();
    return true;
}

void ZelxComposedProfile3d::Scale(double factor)
{
    ScaleEach(*this, factor);
}

Kvad::ErrorStatus ZelxComposedProfile3d::dwgInFields(KvDbDwgFiler* filer)
{
    // The 16-bit type must match `dwgOutFields`; the planar list files with 32 bits, so the two
    // records differ.
    return Dwg::ReadRecord(filer, m_nLastVersion, Dwg::List<std::int16_t>(*this));
}

Kvad::ErrorStatus ZelxComposedProfile3d::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, m_nLastVersion, Dwg::List<std::int16_t>(*this));
}

Kvad::ErrorStatus ZelxComposedProfile3d::transformBy(const KvGeMatrix3d& matrix)
{
    return TransformEach(*this, matrix);
}
