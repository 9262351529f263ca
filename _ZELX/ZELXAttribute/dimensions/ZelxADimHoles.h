#pragma once

#include "ZELTString.h"
#include "ZELXAttribute_export.h"
#include "ZelxIDimAttribute.h"

/// The two text templates with which holes are dimensioned. Writing null empties a template.
class ZELXATTRIBUTE_EXPORT ZelxADimHoles : public ZelxIDimAttribute
{
public:
    static const long m_nLastVersion;

    using ZelxIDimAttribute::GetValue;
    using ZelxIDimAttribute::SetValue;
    wchar_t* GetValue(long par, int index) const override;
    bool SetValue(long par, const wchar_t* value, int index) override;

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;
    const wchar_t* GetDxfName() const override;

private:
    ZELTString m_firstTemplate;
    ZELTString m_secondTemplate;

    /// Every parameter, in the order in which the record files them.
    template <class Self>
    static auto Params(Self& self);
};
