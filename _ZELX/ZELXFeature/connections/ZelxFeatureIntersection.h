#pragma once

#include "ZelxConnectionFeature.h"

/// Records that a member's body meets that of its second partner and, if it cuts, subtracts that body.
class ZELXFEATURE_EXPORT ZelxFeatureIntersection : public ZelxConnectionFeature
{
public:
    static const short m_nLastVersion;

    /// Whether the partner's faces that nearly lie in the member's are made flush with them for the
    /// subtraction; true at first.
    static bool m_bFaceLifting;

    /// Whether the partner's body is subtracted; false at first.
    void SetCut(bool cuts) { m_cuts = cuts; }
    bool GetCut() const { return m_cuts; }

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;

    ZelxIFeature* CreateCopy() const override;
    ENature GetNature() const override { return m_cuts ? eNatureCutByPartner : eNatureIntersection; }

    /// Subtracts only once between two calls of `OnConnectionStart`, whichever bodies it is given. False
    /// when the partner cannot be opened, even with nothing to subtract, and when anything fails or throws;
    /// the next call then tries again. Traced in the kernel's debug mode.
    bool ApplyFeature(ZeltGe::MultiBody& body, ZelxIGeEntity* entity,
                      ZelxBodyConstructParams* params) override;

    const wchar_t* GetName() const override { return L"ZELX_OBJ_INTERSECT_FEA"; }

    void OnConnectionStart() override;
    /// See `ColorizeConnectionEdges`.
    bool ApplyColor(ZeltGe::MultiBody& body) override;

private:
    bool MeetPartner(ZeltGe::MultiBody& body);
    bool Subtract(ZeltGe::MultiBody& body, const ZeltGe::MultiBody& tool) const;

    bool m_cuts = false;
    bool m_hasSubtracted = false;
};
