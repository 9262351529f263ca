#pragma once

#include "ZELXAttribute_export.h"
#include "ZelxIDimAttribute.h"
#include "ZelxUnnamedParams.h"

/// A mode and a size of a dimension: `ZelxPar::kDimParamsMode` and `ZelxPar::kDimParamsSize`.
class ZELXATTRIBUTE_EXPORT ZelxADimParams : public ZelxIDimAttribute
{
public:
    static const long m_nLastVersion;

    using ZelxIDimAttribute::GetValue;
    using ZelxIDimAttribute::SetValue;
    bool GetValue(long par, long& out, int index) const override;
    bool SetValue(long par, long value, int index) override;
    bool GetValue(long par, double& out, int index) const override;
    bool SetValue(long par, double value, int index) override;

    /// A copy with its size scaled by `factor`.
    ZelxADimParams operator*(double factor) const;

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;
    const wchar_t* GetDxfName() const override;

private:
    long m_mode = 0;
    double m_size = 5.0;

    /// Every parameter, in the order in which the record files them.
    template <class Self>
    static auto Params(Self& self);
};
