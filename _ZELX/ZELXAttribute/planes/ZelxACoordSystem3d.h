#pragma once

#include "ZELXAttribute_export.h"
#include "ZelxIObjectAttribute.h"

/// A coordinate system, at first the world's. A read that fails leaves it as it was.
///
/// `ZELX_PAR_ORIGIN` is its origin and `ZELX_PAR_X` its X axis, both taken as points. Writing the X axis
/// rebuilds the other two from it.
class ZELXATTRIBUTE_EXPORT ZelxACoordSystem3d : public ZelxIObjectAttribute
{
public:
    static const long _version;

    const KvGeMatrix3d& GetMatrix() const { return m_matrix; }
    void SetMatrix(const KvGeMatrix3d& matrix) { m_matrix = matrix; }

    using ZelxIObjectAttribute::GetValue;
    using ZelxIObjectAttribute::SetValue;
    bool GetValue(long par, KvGePoint3d& out, int index) const override;
    bool SetValue(long par, const KvGePoint3d& value, int index) override;

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;
    /// Answers `eEndOfFile` on success.
    Kvad::ErrorStatus dxfInFields(KvDbDxfFiler* filer) override;
    Kvad::ErrorStatus dxfOutFields(KvDbDxfFiler* filer) const override;
    const wchar_t* GetDxfName() const override;

private:
    KvGeMatrix3d m_matrix;
};
