#pragma once

#include "KvArray.h"
#include "KvGePoint2d.h"
#include "KvadErrorStatus.h"
#include "ZELTString.h"
#include "ZELTUniShapeDef_export.h"

#include <cstdint>

class KvDbDwgFiler;
class KvGeMatrix2d;

/// A dimension attached to a section or a cross section: two measured points, a length, two texts
/// and a style. In a new one everything is zero or empty.
class ZELTUNISHAPEDEF_EXPORT ZELTSectionDimLine
{
public:
    enum dimAlign : int
    {
        kAlignAuto = 0,
        kAlignIn = 1,
        kAlignOut1 = 2,
        kAlignOut2 = 3,
    };

    enum dimType : int
    {
        kLinear = 0,
        kRadial = 1,
    };

    enum dimPos : int
    {
        kPosVa = 0,
        kPosAv = 1,
    };

    enum dimDir : int
    {
        kDirUp = 0,
        kDirDown = 1,
    };

    /// Compares the points with the global tolerance and everything else exactly.
    bool operator==(const ZELTSectionDimLine& other) const;
    bool operator!=(const ZELTSectionDimLine& other) const { return !(*this == other); }

    KvGePoint2d getBeginPoint() const { return m_begin; }
    void setBeginPoint(const KvGePoint2d& point) { m_begin = point; }
    KvGePoint2d getEndPoint() const { return m_end; }
    void setEndPoint(const KvGePoint2d& point) { m_end = point; }
    double getLength() const { return m_length; }
    void setLength(double length) { m_length = length; }

    /// A text stays the dimension line's, and is valid until it is replaced. Null is the empty text.
    const wchar_t* getValueString() const { return m_valueText.GetString(); }
    void setValueString(const wchar_t* text);
    const wchar_t* getDescString() const { return m_descText.GetString(); }
    void setDescString(const wchar_t* text);

    dimAlign getTextAlign() const;
    void setTextAlign(dimAlign alignment);

    /// For these three styles, any value but 1 is stored as 0.
    dimType getDimLineType() const;
    void setDimLineType(dimType type);
    dimPos getValuePos() const;
    void setValuePos(dimPos position);
    dimDir getValueDir() const;
    void setValueDir(dimDir direction);

    /// Moves both points and keeps the length.
    void transformBy(const KvGeMatrix2d& matrix);
    /// Scales both points about the origin, and the length.
    void scaleBy(double factor);

    /// The record has no version.
    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer);
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const;

private:
    KvGePoint2d m_begin;
    KvGePoint2d m_end;
    ZELTString m_valueText;
    ZELTString m_descText;
    double m_length = 0.0;
    std::uint32_t m_flags = 0;
};

class ZELTUNISHAPEDEF_EXPORT ZELTDimLineArray
    : public KvArray<ZELTSectionDimLine, KvArrayObjectCopyReallocator<ZELTSectionDimLine>>
{};
