/*
 * Implements comparison, searching, slicing and formatting over a wide standard string. Positions
 * and counts from callers pass through one clamp, so negative or overlong ones don't throw.
 * Formatting retries with a growing buffer until the text fits.
 */
#include "CString.h"

#include "detail/ClassicLocale.h"

#include <algorithm>
#include <cerrno>
#include <compare>
#include <cstdarg>
#include <cwchar>

namespace {

wchar_t FoldCase(wchar_t character)
{
    // Folds only A to Z, so the order doesn't depend on the locale; other letters compare by their
    // code.
    return character >= L'A' && character <= L'Z' ? character - L'A' + L'a' : character;
}

std::size_t ClampToText(int position, const std::wstring& text)
{
    // For a text of length 4, -3 becomes 0 and 10 becomes 4. The negative must go before the cast,
    // which would make it huge.
    return std::min(static_cast<std::size_t>(std::max(position, 0)), text.size());
}

/// The formatted length, or -1 when the buffer is too small or an argument cannot be converted.
int FormatInto(std::wstring& buffer, const wchar_t* format, va_list arguments)
{
    va_list unread;
    // Formatting uses up an argument list, so each attempt reads a copy and the caller's stays
    // fresh for the next.
    va_copy(unread, arguments);
    // Cleared so that the caller doesn't take an old error for one of this attempt.
    errno = 0;
    const int length = FormatInClassicLocale(buffer.data(), buffer.size(), format, unread);
    va_end(unread);
    return length;
}

std::wstring Formatted(const wchar_t* format, va_list arguments)
{
    constexpr std::size_t kUsualLength = 64;
    std::wstring buffer(kUsualLength, L'\0');
    int length = 0;
    while ((length = FormatInto(buffer, format, arguments)) < 0) {
        // These errors would come back at any buffer size, so the loop ends with an empty text
        // instead of growing for ever.
        if (errno == EILSEQ || errno == EINVAL || errno == EOVERFLOW)
            return {};
        // A text of 100 characters fails at 64 and fits at 128.
        buffer.resize(2 * buffer.size());
    }
    buffer.resize(length);
    return buffer;
}

} // namespace

int CString::CompareNoCase(const CString& other) const
{
    const auto order = std::lexicographical_compare_three_way(
        m_text.begin(), m_text.end(), other.m_text.begin(), other.m_text.end(),
        [](wchar_t left, wchar_t right) { return FoldCase(left) <=> FoldCase(right); });
    if (std::is_eq(order))
        return 0;
    return std::is_lt(order) ? -1 : 1;
}

int CString::Find(const CString& part, int start) const
{
    const std::size_t position = m_text.find(part.m_text, ClampToText(start, m_text));
    return position == std::wstring::npos ? -1 : static_cast<int>(position);
}

CString CString::Left(int count) const
{
    return m_text.substr(0, ClampToText(count, m_text));
}

CString CString::Mid(int start) const
{
    return m_text.substr(ClampToText(start, m_text));
}

void CString::Format(const wchar_t* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // The old text is replaced only once the new one is complete, so an argument may point into
    // it.
    m_text = Formatted(format, arguments);
    va_end(arguments);
}

CString& CString::operator+=(const CString& tail)
{
    m_text += tail.m_text;
    return *this;
}
