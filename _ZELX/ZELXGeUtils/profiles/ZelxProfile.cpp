/*
 * Joins one outer contour and its holes into a profile that acts as a single shape. Transforming,
 * scaling and filing treat the contour first and then the holes. Through the attribute methods the
 * contour is a single value and the holes are a list that can be resized.
 */
#include "ZelxProfile.h"

#include "DwgFiling.h"
#include "detail/ShapeData.h"
#include "detail/ShapeList.h"

const short ZelxProfile::m_LastVersion = 1;

ZelxProfile::ZelxProfile()
{
    m_holes.reserve(1);
}

// Not explicit, so a contour can be passed where a profile is expected and becomes one without
// holes.
ZelxProfile::ZelxProfile(const ZelxContour& outer) : m_contour(outer) {}

ZelxProfile::ZelxProfile(const ZelxContour& outer, const std::vector<ZelxContour>& holes)
    : m_contour(outer), m_holes(holes)
{}

bool ZelxProfile::operator==(const ZelxProfile& other) const
{
    return m_contour == other.m_contour && m_holes == other.m_holes;
}

Kvad::ErrorStatus ZelxProfile::transformBy(const KvGeMatrix3d& matrix)
{
    m_contour.transformBy(matrix);
    return TransformEach(m_holes, matrix);
}

void ZelxProfile::Scale(double factor)
{
    m_contour.Scale(factor);
    ScaleEach(m_holes, factor);
}

const wchar_t* ZelxProfile::GetName() const
{
    return FormworkTypeName(ZELX_OBJ_PROFILE);
}

HwIAttribute* ZelxProfile::GetAttribute(long attr, int index)
{
    // The index is ignored here. The pointer leads into this profile, so it must not be deleted or
    // outlive it.
    if (attr == ZelxAtt::kOuterContour)
        return &m_contour;
    return attr == ZelxAtt::kHoles ? ListAttribute::At(m_holes, index) : nullptr;
}

bool ZelxProfile::GetAttrNum(long attr, int& count) const
{
    if (attr == ZelxAtt::kOuterContour) {
        // A marker in place of a list length, telling a single value from a list.
        count = kSingleValue;
        return true;
    }
    return attr == ZelxAtt::kHoles && ListAttribute::Count(m_holes, count);
}

bool ZelxProfile::SetAttrNum(long attr, int count)
{
    // The outer contour can be neither resized nor inserted: both calls answer false for it.
    return attr == ZelxAtt::kHoles && ListAttribute::Resize<std::uint32_t>(m_holes, count);
}

bool ZelxProfile::InsertAttr(long attr, int index, int count)
{
    return attr == ZelxAtt::kHoles && ListAttribute::Insert<std::uint32_t>(m_holes, index, count);
}

bool ZelxProfile::GetValue(long par, HwIData*& out, int /*index*/) const
{
    return GetDataObject(*this, par, out);
}

Kvad::ErrorStatus ZelxProfile::dwgInFields(KvDbDwgFiler* filer)
{
    // The contour comes before the holes, in the order `dwgOutFields` writes them; change both
    // together.
    return Dwg::ReadRecord(filer, m_LastVersion, m_contour, Dwg::ReusedList<std::uint32_t>(m_holes));
}

Kvad::ErrorStatus ZelxProfile::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, m_LastVersion, m_contour, Dwg::List<std::uint32_t>(m_holes));
}
