#pragma once

#include "pdl/detail/ZELTPDLText.h"

#include <cstdint>
#include <variant>

/// What an expression yields: no value, a number or a string.
class ZELTPDLValue
{
public:
    ZELTPDLValue() : m_content(std::monostate()) {}
    explicit ZELTPDLValue(double number) : m_content(number) {}
    /// Keeps as much of `text` as a string holds.
    explicit ZELTPDLValue(std::wstring_view text) : m_content(ZeltPdl::String(text)) {}

    void set(double number) { m_content.emplace<double>(number); }
    void set(std::wstring_view text) { m_content.emplace<ZeltPdl::String>(text); }
    void clear() { m_content.emplace<std::monostate>(); }

    bool hasValue() const { return !std::holds_alternative<std::monostate>(m_content); }
    bool isNumber() const { return std::holds_alternative<double>(m_content); }
    bool isString() const { return std::holds_alternative<ZeltPdl::String>(m_content); }

    /// A string gives the number that it begins with, or 0; no value gives 0.
    double toNumber() const { return isNumber() ? std::get<double>(m_content) : leadingNumber(); }
    std::int32_t toInteger() const;
    /// A number is written with 15 significant digits: "0.5", "5.e-002". No value is the empty text.
    ZeltPdl::String toText() const;
    /// False for 0, for the empty string and for no value.
    bool isTrue() const { return isNumber() ? std::get<double>(m_content) != 0.0 : isTrueOtherwise(); }

private:
    double leadingNumber() const;
    bool isTrueOtherwise() const;

    std::variant<std::monostate, double, ZeltPdl::String> m_content;
};
