#pragma once

#include "ZELXAttribute_export.h"
#include "Zelx3dPnt.h"
#include "ZelxIDimAttribute.h"
#include "ZelxUnnamedParams.h"

/// A point of a dimension, with the hole to which it may belong.
class ZELXATTRIBUTE_EXPORT ZelxADimPoint3d : public ZelxIDimAttribute
{
public:
    static const long m_nLastVersion;

    ZelxADimPoint3d() = default;

    /// Takes all of `source` but its width.
    ZelxADimPoint3d(const Zelx3dPnt& source);

    using ZelxIDimAttribute::GetValue;
    using ZelxIDimAttribute::SetValue;
    bool GetValue(long par, KvGePoint3d& out, int index) const override;
    bool SetValue(long par, const KvGePoint3d& value, int index) override;
    bool GetValue(long par, long& out, int index) const override;
    bool SetValue(long par, long value, int index) override;
    bool GetValue(long par, double& out, int index) const override;
    bool SetValue(long par, double value, int index) override;

    /// The hole's number when an old record gave one, even after `SetHoleId`; otherwise the value of its id.
    /// Only the id is filed.
    long long GetHoleId() const;
    void SetHoleId(const KvDbObjectId& id) { m_holeId = id; }

    /// The `clientValue` that the point was made with. It is not filed.
    long GetClientValue() const { return m_clientValue; }

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;
    const wchar_t* GetDxfName() const override;

private:
    KvGePoint3d m_point;
    long m_attrib = 0;
    double m_height = 0.0;
    double m_sill = 0.0;
    long m_tag = 0;
    KvDbObjectId m_holeId;
    long m_holeNumber = 0; ///< how records of version 2 name the hole
    long m_clientValue = 0;

    /// Every parameter, by its number.
    template <class Self>
    static auto Params(Self& self);
};
