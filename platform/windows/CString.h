#pragma once

#include "zelwindows_export.h"

#include <string>
#include <string_view>
#include <utility>

/// A wide text. Nothing in it depends on the process's locale.
class ZELWINDOWS_EXPORT CString
{
public:
    CString() = default;
    /// Null is the empty text.
    CString(const wchar_t* text) : m_text(text ? text : L"") {}
    CString(std::wstring text) : m_text(std::move(text)) {}
    explicit CString(std::wstring_view text) : m_text(text) {}

    /// Never null; valid until the text changes.
    const wchar_t* GetString() const { return m_text.c_str(); }
    std::wstring_view View() const { return m_text; }
    bool IsEmpty() const { return m_text.empty(); }

    /// Negative, 0 or positive as this text sorts before, with or after `other`.
    int Compare(const CString& other) const { return m_text.compare(other.m_text); }
    /// As `Compare`, with the letters A to Z folded to lower case.
    int CompareNoCase(const CString& other) const;

    /// The position of the first `part` at or after `start`, or -1.
    int Find(const CString& part, int start = 0) const;
    /// The first `count` characters, as far as there are any.
    CString Left(int count) const;
    /// The characters from `start` on.
    CString Mid(int start) const;

    /// Replaces the text by one formatted as by `swprintf`; a wide text argument takes "%ls".
    void Format(const wchar_t* format, ...);

    void Empty() { m_text.clear(); }
    CString& operator+=(const CString& tail);

    friend CString operator+(CString head, const CString& tail) { return head += tail; }
    friend bool operator==(const CString&, const CString&) = default;

private:
    std::wstring m_text;
};
