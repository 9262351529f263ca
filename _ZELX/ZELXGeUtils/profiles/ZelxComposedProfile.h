#pragma once

#include "ZelxProfile.h"

/// A cross-section made of separate profiles. As a data object it has the list `ZelxAtt::kProfiles`.
class ZELXGEUTILS_EXPORT ZelxComposedProfile : public HwIData, public std::vector<ZelxProfile>
{
public:
    static const short m_LastVersion;

    ZelxComposedProfile();

    void Clear() { clear(); }
    /// Both append to the profiles already held.
    void Set(const ZelxProfile* profiles, int count);
    void Set(const std::vector<ZelxProfile>& profiles);

    bool operator==(const ZelxComposedProfile& other) const;

    /// The box of the outer contours. False, with `extents` untouched, without profiles.
    bool GetGeomExtents(KvDbExtents& extents) const;
    /// What the outer contour of the only profile answers; false for any other number of profiles.
    bool IsRectangle(double& width, double& height, double& angle) const;
    bool IsCircle(double& radius) const;

    /// Always answers `eOk`.
    Kvad::ErrorStatus transformBy(const KvGeMatrix3d& matrix);
    /// Scales about the origin.
    void Scale(double factor);
    /// Mirrors in the vertical through the middle of the extents.
    void MirrorRespectVerticalAxis();
    /// Shifts outer contours and holes alike, so each one's own sense decides whether it grows.
    void ShiftEdges(double distance);

    const wchar_t* GetName() const override;
    HwIAttribute* GetAttribute(long attr, int index) override;
    bool GetAttrNum(long attr, int& count) const override;
    bool SetAttrNum(long attr, int count) override;
    /// Cannot insert at the end. There is no inverse: `DeleteAttr` answers false.
    bool InsertAttr(long attr, int index, int count) override;

    /// A record of version 1 holds no profiles and leaves the list as it is.
    virtual Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer);
    virtual Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const;
    /// There is no DXF form.
    virtual Kvad::ErrorStatus dxfInFields(KvDbDxfFiler* /*filer*/) { return Kvad::eOk; }
    virtual Kvad::ErrorStatus dxfOutFields(KvDbDxfFiler* /*filer*/) const { return Kvad::eOk; }
};
