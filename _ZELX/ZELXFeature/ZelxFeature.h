#pragma once

#include "HwIData.h"
#include "ZELXFeature_export.h"
#include "ZelxACoordSystem3d.h"
#include "ZelxALong.h"
#include "ZelxIFeature.h"

/// The base of every feature: a coordinate system (`ZELX_ATT_COORD_SYSTEM3D`) and a numerator.
///
/// A feature's DWG record is that of its base class, then its own version and fields. Reading stops at
/// the first part that fails, with that part's status; fields that an older version lacks keep their values.
class ZELXFEATURE_EXPORT ZelxFeature : public ZelxIFeature, public HwIData
{
public:
    static const short m_nLastVersion;

    /// When set, no feature colours anything.
    static bool m_bDebugDisableColors;
    /// Kept for the modules that apply connection features; no feature reads it.
    static int m_nDebugConnectionMode;

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;

    /// Features have no DXF form: these leave the filer alone and answer `eNotImplementedYet` or null.
    Kvad::ErrorStatus dxfInFields(KvDbDxfFiler* filer) override;
    Kvad::ErrorStatus dxfOutFields(KvDbDxfFiler* filer) const override;
    const wchar_t* GetDxfName() const override;

    HwIData* GetData() override { return this; }
    ZelxIModificationFeature* GetModificationFeature() override { return nullptr; }

    /// Moves the coordinate system.
    Kvad::ErrorStatus TransformFeatureBy(const KvGeMatrix3d& xform) override;

    long GetNumerator() const override { return m_numerator.Get(); }
    void SetNumerator(long value) { m_numerator.Set(value); }

    HwIAttribute* GetAttribute(long attr, int index) override;

protected:
    /// Takes the feature's own coordinates to the world's.
    const KvGeMatrix3d& ToWorld() const { return m_coordSystem.GetMatrix(); }

private:
    ZelxACoordSystem3d m_coordSystem;
    ZelxALong m_numerator;
};
