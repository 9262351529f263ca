#pragma once

#include "ZELXAttribute_export.h"

/// A text in a buffer of the host's, or none. A copy has a buffer of its own.
class ZELXATTRIBUTE_EXPORT ZelxOwnedText
{
public:
    ZelxOwnedText() = default;
    ZelxOwnedText(const ZelxOwnedText& other);
    ZelxOwnedText& operator=(const ZelxOwnedText& other);
    ~ZelxOwnedText();

    /// Copies `text`, which may lie in the present buffer; null means no text.
    ZelxOwnedText& operator=(const wchar_t* text);

    /// Null when there is no text.
    wchar_t* Buffer() const { return m_buffer; }

    /// Empty when there is no text.
    const wchar_t* GetString() const { return m_buffer ? m_buffer : L""; }

private:
    wchar_t* m_buffer = nullptr;
};
