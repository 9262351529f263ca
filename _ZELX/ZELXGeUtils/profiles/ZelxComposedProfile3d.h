#pragma once

#include "ZelxProfile3d.h"

/// A cross-section in space made of separate profiles.
class ZELXGEUTILS_EXPORT ZelxComposedProfile3d : public std::vector<ZelxProfile3d>
{
public:
    static const short m_nLastVersion;

    ZelxComposedProfile3d() = default;
    ZelxComposedProfile3d(const ZelxComposedProfile3d&) = default;
    ZelxComposedProfile3d(ZelxComposedProfile3d&&) = default;
    ZelxComposedProfile3d& operator=(const ZelxComposedProfile3d&) = default;
    ZelxComposedProfile3d& operator=(ZelxComposedProfile3d&&) = default;
    virtual ~ZelxComposedProfile3d() = default;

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
