#pragma once

#include "ZelxAAbstractHalfplane3d.h"
#include "ZelxADouble.h"
#include "ZelxConnectionFeature.h"

/// Cuts a member by a plane, which is the attribute `ZELX_ATT_HALFPLANE` in the feature's coordinate system.
class ZELXFEATURE_EXPORT ZelxFeatureCut : public ZelxConnectionFeature
{
public:
    static const short m_version;

    /// The depth of a cut that removes everything on its side of the plane.
    static constexpr double kNoDepth = 1e38;

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;

    ZelxIFeature* CreateCopy() const override;
    ENature GetNature() const override { return eNatureCut; }

    /// Cuts the first solid of `body` and no other. False, with `body` as it was, when there is none,
    /// when the three points span no plane, and when the kernel fails.
    bool ApplyFeature(ZeltGe::MultiBody& body, ZelxIGeEntity* entity,
                      ZelxBodyConstructParams* params) override;

    /// The same as `GetConnectionFeature`.
    virtual ZelxIConnectionFeature* IsConnectionFeature() { return GetConnectionFeature(); }

    const wchar_t* GetName() const override { return L"ZELX_OBJ_CUT_FEA"; }
    HwIAttribute* GetAttribute(long attr, int index) override;

    /// See `ColorizeConnectionEdges`.
    bool ApplyColor(ZeltGe::MultiBody& body) override;

    /// When cleared, `ApplyFeature` changes nothing and answers true. It is not filed.
    bool m_isEnabled = true;
    /// The thickness of the slab to remove: on the side of the plane's normal, or if negative on the other.
    ZelxADouble m_depth{kNoDepth};
    /// When cleared, `ApplyColor` colours nothing and answers false.
    bool m_colorsEdges = true;

private:
    ZelxAAbstractHalfplane3d m_halfplane;
};
