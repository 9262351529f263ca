#pragma once

#include "ZelxContour3d.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

/// A cross-section in space: an outer contour with holes.
/// A plain value: its destructor is not virtual.
class ZELXGEUTILS_EXPORT ZelxProfile3d
{
public:
    static const short m_nLastVersion;

    ZelxContour3d& Contour() { return m_contour; }
    const ZelxContour3d& GetContour() const { return m_contour; }
    std::vector<ZelxContour3d>& Holes() { return m_holes; }
    const std::vector<ZelxContour3d>& GetHoles() const { return m_holes; }

    /// Both are always true: they define neither an order nor an equality.
    bool operator<(const ZelxProfile3d& /*other*/) const { return true; }
    bool operator==(const ZelxProfile3d& /*other*/) const { return true; }

    /// Those of the outer contour.
    bool GetGeomExtents(KvDbExtents& extents) const { return m_contour.GetGeomExtents(extents); }
    /// Scales about the origin.
    void Scale(double factor);

    virtual Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer);
    /// A list of more than 32767 elements answers `eOutOfRange`.
    virtual Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const;
    /// Always answers `eOk`.
    virtual Kvad::ErrorStatus transformBy(const KvGeMatrix3d& matrix);

private:
    ZelxContour3d m_contour;
    std::vector<ZelxContour3d> m_holes;
};

#pragma GCC diagnostic pop
