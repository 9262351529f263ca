#pragma once

#include "ZELXAttribute_export.h"
#include "ZelxTTextAttribute.h"
#include "zelx_paramList.h"

/// A text, or none.
class ZELXATTRIBUTE_EXPORT ZelxAString : public ZelxTTextAttribute<ZELX_PAR_STRING>
{
public:
    static const long _version;

    ZelxAString() = default;
    ZelxAString(const ZelxAString&) = default;
    const ZelxAString& operator=(const ZelxAString& other);

    /// Copies `text`; null means no text.
    const ZelxAString& operator=(const wchar_t* text);

    /// The attribute's own buffer; null when there is no text.
    operator const wchar_t*() const { return m_text.Buffer(); }

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;
    /// Answers `eEndOfFile` on success.
    Kvad::ErrorStatus dxfInFields(KvDbDxfFiler* filer) override;
    Kvad::ErrorStatus dxfOutFields(KvDbDxfFiler* filer) const override;
    const wchar_t* GetDxfName() const override;
};
