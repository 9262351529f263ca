#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace ZeltPdl {

constexpr std::size_t kMaxNameLength = 32;
constexpr std::size_t kMaxStringLength = 32;
constexpr std::size_t kMaxTokenLength = 79;

/// A terminated text that never allocates. What does not fit is dropped.
template <std::size_t Capacity>
class BoundedText
{
public:
    BoundedText() noexcept { m_characters[0] = L'\0'; }
    explicit BoundedText(std::wstring_view text) noexcept { append(text); }
    /// A copy takes the characters in use alone, which in a short text is much less than its room.
    BoundedText(const BoundedText& other) noexcept { *this = other; }
    BoundedText& operator=(const BoundedText& other) noexcept
    {
        m_length = other.m_length;
        for (std::size_t index = 0; index <= m_length; ++index)
            m_characters[index] = other.m_characters[index];
        return *this;
    }

    std::wstring_view view() const { return {m_characters.data(), m_length}; }
    const wchar_t* c_str() const { return m_characters.data(); }

    void append(std::wstring_view tail)
    {
        for (const wchar_t character : tail.substr(0, Capacity - m_length))
            m_characters[m_length++] = character;
        m_characters[m_length] = L'\0';
    }

private:
    std::size_t m_length = 0;
    std::array<wchar_t, Capacity + 1> m_characters;
};

using Name = BoundedText<kMaxNameLength>;
using String = BoundedText<kMaxStringLength>;

inline bool IsDigit(wchar_t character)
{
    return character >= L'0' && character <= L'9';
}

/// Names are short, so a loop in line is cheaper than the library's comparison.
inline bool IsSameName(std::wstring_view first, std::wstring_view second)
{
    if (first.size() != second.size())
        return false;
    for (std::size_t index = 0; index < first.size(); ++index) {
        if (first[index] != second[index])
            return false;
    }
    return true;
}

/// A null text is the empty one.
inline std::wstring_view ViewOf(const wchar_t* text)
{
    return text ? text : L"";
}

} // namespace ZeltPdl
