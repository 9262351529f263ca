#pragma once

#include "KvArray.h"
#include "KvGePoint2d.h"
#include "KvadErrorStatus.h"
#include "ZELTUniShapeDef_export.h"

#include <cstdint>

class KvDbDwgFiler;
class KvGeMatrix2d;
class ZELTCrossSection;

/// A point of a section. Each coordinate is either a number or tied by a label to the extents of
/// the cross section that the point is resolved against.
class ZELTUNISHAPEDEF_EXPORT ZELTSectionPoint
{
public:
    /// What a coordinate resolves to. A label gives MINUS the extent that it names, which is the offset
    /// that brings this side of the cross section to the origin.
    enum eOffsetLabel : int
    {
        kValueLabel = 0, ///< The stored coordinate.
        kNulLabel = 1,   ///< "Nul": zero.
        kMinLabel = 2,   ///< "Vpy" for x, "Vpz" for y.
        kMidLabel = 3,   ///< "Mid".
        kMaxLabel = 4,   ///< "Vy" for x, "Vz" for y.
    };

    ZELTSectionPoint();
    explicit ZELTSectionPoint(const KvGePoint2d& point);
    ZELTSectionPoint(double x, double y);
    ZELTSectionPoint(const KvGePoint2d& point, eOffsetLabel dxLabel, eOffsetLabel dyLabel);
    ZELTSectionPoint(double x, double y, eOffsetLabel dxLabel, eOffsetLabel dyLabel);

    /// Compares the point (with the global tolerance), the angle, the labels and the switches.
    bool operator==(const ZELTSectionPoint& other) const;
    bool operator!=(const ZELTSectionPoint& other) const { return !(*this == other); }

    /// Without a cross section, the stored point. With one, labels are resolved against its extents,
    /// and a point that has a label is then turned about the origin by `*degrees`, if given.
    KvGePoint2d getPoint(const ZELTCrossSection* crossSection = nullptr,
                         const double* degrees = nullptr) const;
    void setPoint(const KvGePoint2d& point, eOffsetLabel dxLabel, eOffsetLabel dyLabel);

    /// A stored label without a meaning, which a drawing can hold, reads as kValueLabel.
    eOffsetLabel getDxLabel() const;
    eOffsetLabel getDyLabel() const;
    void setLabels(eOffsetLabel dxLabel, eOffsetLabel dyLabel);

    /// Each text is a label's word, in any case, or else gives the coordinate by its leading number
    /// (0 if it has none). Null is the empty text.
    void setLabels(const wchar_t* dxText, const wchar_t* dyText);

    /// The label's word, or else the coordinate as display text, in a new buffer that the caller frees
    /// with kvutDelBuffer. `precision` has no effect.
    wchar_t* getDxByString(int precision) const;
    wchar_t* getDyByString(int precision) const;

    /// Takes a label's word, in any case, or else a length as the units service reads it; without that
    /// service a length changes nothing. Null is the empty text.
    void setDxByString(const wchar_t* text);
    void setDyByString(const wchar_t* text);

    /// In degrees. Kept for the point's users: getPoint does not apply it.
    double getAngle() const { return m_angle; }
    void setAngle(double degrees) { m_angle = degrees; }

    bool getShowOnly() const;
    void setShowOnly(bool showOnly);
    bool getUseAngle() const;
    void setUseAngle(bool useAngle);
    /// On for a new point, with or without labels.
    bool getByValue() const;
    void setByValue(bool byValue);

    /// Changes the stored point only.
    void transformBy(const KvGeMatrix2d& matrix);
    void scaleBy(double factor);

    /// The record has no version.
    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer);
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const;

private:
    KvGePoint2d m_point;
    double m_angle = 0.0;
    std::uint32_t m_flags = 0;
};

class ZELTUNISHAPEDEF_EXPORT ZELTPointArray
    : public KvArray<ZELTSectionPoint, KvArrayObjectCopyReallocator<ZELTSectionPoint>>
{};
