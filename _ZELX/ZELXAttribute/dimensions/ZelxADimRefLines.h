#pragma once

#include "ZELXAttribute_export.h"
#include "ZelxIDimAttribute.h"

/// The extension lines and the middle reference lines of a dimension: the type of each, and its distances
/// from the dimension and from the object.
class ZELXATTRIBUTE_EXPORT ZelxADimRefLines : public ZelxIDimAttribute
{
public:
    static const long m_nLastVersion;

    using ZelxIDimAttribute::GetValue;
    using ZelxIDimAttribute::SetValue;
    bool GetValue(long par, long& out, int index) const override;
    bool SetValue(long par, long value, int index) override;
    bool GetValue(long par, double& out, int index) const override;
    bool SetValue(long par, double value, int index) override;

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;
    const wchar_t* GetDxfName() const override;

private:
    static constexpr double kDefaultDistance = 100.0;

    long m_extensionType = 0;
    long m_middleType = 0;
    double m_extensionFromDimension = kDefaultDistance;
    double m_extensionFromObject = kDefaultDistance;
    double m_middleFromDimension = kDefaultDistance;
    double m_middleFromObject = kDefaultDistance;

    /// Every parameter, in the order in which the record files them.
    template <class Self>
    static auto Params(Self& self);
};
