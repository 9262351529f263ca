// The DWG records of the section model. None has a version, so a change to any of them makes
// existing drawings unreadable.

#include "DwgFiling.h"
#include "ZELTCrossSection.h"
#include "model/detail/Vertices.h"

using namespace ZeltShape;

namespace {

// Reading and writing both wrap their lists here, which keeps the std::int32_t the same in both
// directions. The parameter is a non-const reference, so a list must be a named variable; a const
// list works too, as Vector is then deduced as const.
template <class Vector>
auto Counted(Vector& elements)
{
    return Dwg::ReusedList<std::int32_t>(elements);
}

/// The record of an object with a placement of its own: its parameters, then its `Shape`.
template <class Shape, class Placed>
Kvad::ErrorStatus ReadPlaced(KvDbDwgFiler* filer, Placed& placed)
{
    // The casts split the object into its two bases, each filed as one field. Shape can't be
    // deduced from the arguments, so callers name it.
    return Dwg::ReadFields(filer, static_cast<ZELTSectionParams&>(placed), static_cast<Shape&>(placed));
}

template <class Shape, class Placed>
Kvad::ErrorStatus WritePlaced(KvDbDwgFiler* filer, const Placed& placed)
{
    // Must keep the order of ReadPlaced, parameters first.
    return Dwg::WriteFields(filer, static_cast<const ZELTSectionParams&>(placed),
                            static_cast<const Shape&>(placed));
}

} // namespace

Kvad::ErrorStatus ZELTSectionParams::dwgInFields(KvDbDwgFiler* filer)
{
    // The fields are read in the order in which dwgOutFields writes them; the two lists must be
    // changed together.
    return Dwg::ReadFields(filer, m_offset, m_alpha, m_point, m_minCorner, m_maxCorner);
}

Kvad::ErrorStatus ZELTSectionParams::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteFields(filer, m_offset, m_alpha, m_point, m_minCorner, m_maxCorner);
}

Kvad::ErrorStatus ZELTSectionPoint::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadFields(filer, m_point, m_angle, m_flags);
}

Kvad::ErrorStatus ZELTSectionPoint::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteFields(filer, m_point, m_angle, m_flags);
}

Kvad::ErrorStatus ZELTSectionDimLine::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadFields(filer, m_begin, m_end, m_valueText, m_descText, m_length, m_flags);
}

Kvad::ErrorStatus ZELTSectionDimLine::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteFields(filer, m_begin, m_end, m_valueText, m_descText, m_length, m_flags);
}

Kvad::ErrorStatus Vertex::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadFields(filer, point, bulge);
}

Kvad::ErrorStatus Vertex::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteFields(filer, point, bulge);
}

Kvad::ErrorStatus ZELTBaseContour::dwgInFields(KvDbDwgFiler* filer)
{
    Vertices vertices;
    // The vertices go into a local list, so a failed read leaves the polyline as it was. The hole
    // flag and the validation are read straight into the members and may already have changed.
    const Kvad::ErrorStatus status = Dwg::ReadFields(filer, m_isHole, m_validation, Counted(vertices));
    if (status != Kvad::eOk)
        return status;

    // An empty list stands for a contour without a polyline. The old one is dropped together with
    // the boundaries held for it.
    if (vertices.empty()) {
        m_polyline.reset();
        forgetBoundaries();
    } else {
        SetVertices(ownPolyline(), vertices);
    }
    return Kvad::eOk;
}

Kvad::ErrorStatus ZELTBaseContour::dwgOutFields(KvDbDwgFiler* filer) const
{
    // The polyline isn't filed itself, only its vertices, each as a point and a bulge. The pointer
    // may be null, as it is after an empty list was read.
    const Vertices vertices = VerticesOf(m_polyline.get());
    return Dwg::WriteFields(filer, m_isHole, m_validation, Counted(vertices));
}

Kvad::ErrorStatus ZELTContour::dwgInFields(KvDbDwgFiler* filer)
{
    return ReadPlaced<ZELTBaseContour>(filer, *this);
}

Kvad::ErrorStatus ZELTContour::dwgOutFields(KvDbDwgFiler* filer) const
{
    return WritePlaced<ZELTBaseContour>(filer, *this);
}

Kvad::ErrorStatus ZELTBaseSection::dwgInFields(KvDbDwgFiler* filer)
{
    // Done before the read, so the former order is gone even when reading fails halfway.
    forgetOrder();
    return Dwg::ReadFields(filer, m_validation, Counted(m_contours), Counted(m_customPoints),
                           Counted(m_dimLines));
}

Kvad::ErrorStatus ZELTBaseSection::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteFields(filer, m_validation, Counted(m_contours), Counted(m_customPoints),
                            Counted(m_dimLines));
}

Kvad::ErrorStatus ZELTSection::dwgInFields(KvDbDwgFiler* filer)
{
    // A section's record is thus its offset, angle, point and two corners, followed by the
    // validation, contours, custom points and dimension lines.
    return ReadPlaced<ZELTBaseSection>(filer, *this);
}

Kvad::ErrorStatus ZELTSection::dwgOutFields(KvDbDwgFiler* filer) const
{
    return WritePlaced<ZELTBaseSection>(filer, *this);
}

Kvad::ErrorStatus ZELTCrossSection::dwgInFields(KvDbDwgFiler* filer)
{
    // The reference selects the placement part alone; the remaining fields are listed here
    // directly, without ReadPlaced.
    ZELTSectionParams& params = *this;
    // The box belongs to the sections about to be replaced and isn't part of the record, so it is
    // cleared first, whatever the read returns.
    m_sectionsBox.reset();
    return Dwg::ReadFields(filer, params, m_validation, Counted(m_sections), Counted(m_customPoints),
                           Counted(m_dimLines));
}

Kvad::ErrorStatus ZELTCrossSection::dwgOutFields(KvDbDwgFiler* filer) const
{
    const ZELTSectionParams& params = *this;
    // Same sequence as in dwgInFields, with sections in the place where a ZELTBaseSection has its
    // contours.
    return Dwg::WriteFields(filer, params, m_validation, Counted(m_sections), Counted(m_customPoints),
                            Counted(m_dimLines));
}
