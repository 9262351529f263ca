#pragma once

#include "KvGePoint2d.h"
#include "KvadErrorStatus.h"
#include "ZELTUniShapeDef_export.h"

class KvDbDwgFiler;

/// Where a contour, a section or a cross section lies in what it is added to: turned by alpha about
/// the origin, then moved by the offset. Also holds the object's box, which the derived classes keep.
class ZELTUNISHAPEDEF_EXPORT ZELTSectionParams
{
public:
    /// Compares offset (with the global tolerance), alpha and point number, but not the box.
    bool operator==(const ZELTSectionParams& other) const;
    bool operator!=(const ZELTSectionParams& other) const { return !(*this == other); }

    KvGePoint2d getOffset() const { return m_offset; }
    void setOffset(KvGePoint2d offset) { m_offset = offset; }
    double getDx() const { return m_offset.x; }
    void setDx(double dx) { m_offset.x = dx; }
    double getDy() const { return m_offset.y; }
    void setDy(double dy) { m_offset.y = dy; }

    /// In radians.
    double getAlpha() const { return m_alpha; }
    void setAlpha(double alpha) { m_alpha = alpha; }

    /// A number for the client's own use: compared and filed, never interpreted.
    int getPoint() const { return m_point; }
    void setPoint(int point) { m_point = point; }

    /// The stored box, maximum corner first.
    void getBoundaries(KvGePoint2d& maxCorner, KvGePoint2d& minCorner) const;

    /// Multiplies the offset and both corners by `factor`.
    void scaleBy(double factor);

    /// The record has no version, and holds the minimum corner first.
    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer);
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const;

protected:
    /// Sets offset, alpha and point number to zero.
    void resetPlacement();

    KvGePoint2d m_offset;
    double m_alpha = 0.0;
    int m_point = 0;
    KvGePoint2d m_minCorner;
    KvGePoint2d m_maxCorner;
};
