#pragma once

#include "ZelxContour.h"

/// A cross-section: an outer contour with holes, which are neither checked nor oriented.
///
/// As a data object it has `ZelxAtt::kOuterContour` and the list `ZelxAtt::kHoles`; as an attribute,
/// `ZelxPar::kDataObject`.
class ZELXGEUTILS_EXPORT ZelxProfile : public HwIData, public HwIAttribute
{
public:
    static const short m_LastVersion;

    ZelxProfile();
    ZelxProfile(const ZelxContour& outer);
    ZelxProfile(const ZelxContour& outer, const std::vector<ZelxContour>& holes);

    ZelxContour& GetContour() { return m_contour; }
    const ZelxContour& GetContour() const { return m_contour; }
    std::vector<ZelxContour>& GetHoles() { return m_holes; }
    const std::vector<ZelxContour>& GetHoles() const { return m_holes; }

    /// The order of the holes counts.
    bool operator==(const ZelxProfile& other) const;
    /// Always true: it defines no order.
    bool operator<(const ZelxProfile& /*other*/) const { return true; }

    /// Those of the outer contour.
    bool GetGeomExtents(KvDbExtents& extents) const { return m_contour.GetGeomExtents(extents); }

    /// Always answers `eOk`.
    Kvad::ErrorStatus transformBy(const KvGeMatrix3d& matrix);
    /// Scales about the origin.
    void Scale(double factor);

    const wchar_t* GetName() const override;
    HwIAttribute* GetAttribute(long attr, int index) override;
    /// For the outer contour it answers true and `kSingleValue`.
    bool GetAttrNum(long attr, int& count) const override;
    bool SetAttrNum(long attr, int count) override;
    /// Cannot insert at the end. There is no inverse: `DeleteAttr` answers false.
    bool InsertAttr(long attr, int index, int count) override;

    using HwIAttribute::GetValue;
    bool GetValue(long par, HwIData*& out, int index) const override;

    virtual Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer);
    virtual Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const;
    /// There is no DXF form.
    virtual Kvad::ErrorStatus dxfInFields(KvDbDxfFiler* /*filer*/) { return Kvad::eOk; }
    virtual Kvad::ErrorStatus dxfOutFields(KvDbDxfFiler* /*filer*/) const { return Kvad::eOk; }

private:
    ZelxContour m_contour;
    std::vector<ZelxContour> m_holes;
};
