#pragma once

#include "ZelxProfile3d.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

/// A cross-section in space made of separate profiles.
/// A plain value: its destructor is not virtual.
class ZELXGEUTILS_EXPORT ZelxComposedProfile3d : public std::vector<ZelxProfile3d>
{
public:
    static const short m_nLastVersion;

    /// The box of the outer contours. False, with `extents` untouched, without profiles.
    bool GetGeomExtents(KvDbExtents& extents) const;
    /// The first vertex of the first profile's outer contour, if there is one.
    bool GetFirstPoint(KvGePoint3d& point) const;
    /// Scales about the origin.
    void Scale(double factor);

    virtual Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer);
    /// A list of more than 32767 elements answers `eOutOfRange`.
    virtual Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const;
    /// Always answers `eOk`.
    virtual Kvad::ErrorStatus transformBy(const KvGeMatrix3d& matrix);
};

#pragma GCC diagnostic pop
