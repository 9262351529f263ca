/*
 * Scales, transforms and files a profile in space, each time the outer contour first and then its
 * holes.
 */
#include "ZelxProfile3d.h"

#include "DwgFiling.h"
#include "detail/ShapeList.h"

const short ZelxProfile3d::m_nLastVersion = 1;

void ZelxProfile3d::Scale(double factor)
{
    m_contour.Scale(factor);
    ScaleEach(m_holes, factor);
}

Kvad::ErrorStatus ZelxProfile3d::dwgInFields(KvDbDwgFiler* filer)
{
    // Fields, order and the 16-bit list type must match `dwgOutFields`, or the holes would be read
    // from the wrong place.
    return Dwg::ReadRecord(filer, m_nLastVersion, m_contour, Dwg::List<std::int16_t>(m_holes));
}

Kvad::ErrorStatus ZelxProfile3d::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, m_nLastVersion, m_contour, Dwg::List<std::int16_t>(m_holes));
}

Kvad::ErrorStatus ZelxProfile3d::transformBy(const KvGeMatrix3d& matrix)
{
    m_contour.transformBy(matrix);
    return TransformEach(m_holes, matrix);
}
