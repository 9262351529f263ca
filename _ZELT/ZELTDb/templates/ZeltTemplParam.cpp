/*
 * Stores a parameter's description and converts its default from text and back. DefaultFieldOf
 * picks the field for both directions, so ReadDefault and GetDefValue agree on where a type's
 * default lives.
 */
#include "ZeltTemplParam.h"

#include "WinText.h"
#include "ZeltTemplAttribute.h"

namespace ZeltTempl {
namespace {

enum class DefaultField
{
    None,
    Double,
    Long,
    Text,
    Bool,
};

// A type not listed here has no default: its text is ignored on reading and comes back empty.
DefaultField DefaultFieldOf(DATA_TYPE type)
{
    switch (type) {
    case D_DOUBLE:
    case D_ANGLE:
    case D_ANGLE_UCS:
        return DefaultField::Double;
    case D_INT:
    case D_SHORT:
    case D_LONG:
        return DefaultField::Long;
    case D_STRING:
    case D_CHAR:
    case D_LABEL:
        return DefaultField::Text;
    case D_BOOL:
        return DefaultField::Bool;
    default:
        return DefaultField::None;
    }
}

// The number goes through a variable argument list, so the format must match its type exactly: %ld
// for a long, %d for an int.
template <class Number>
CString Formatted(const wchar_t* format, Number number)
{
    CString text;
    text.Format(format, number);
    return text;
}

} // namespace

Param::Param(long param, long type, long dest, const ZELTString& defValue, Attribute* owner)
    : m_name(param), m_type(static_cast<DATA_TYPE>(type)), m_dest(dest), m_owner(owner)
{
    // Without a text the fields keep their zeros, so GetDefValue of a double then gives "0.000000"
    // and not an empty text.
    if (!defValue.IsEmpty())
        ReadDefault(defValue);
}

void Param::ReadDefault(const ZELTString& text)
{
    switch (DefaultFieldOf(m_type)) {
    case DefaultField::Double:
        m_defDouble = WideToDouble(text.GetString());
        break;
    case DefaultField::Long:
        m_defLong = _wtol(text.GetString());
        break;
    case DefaultField::Text:
        m_defText = text;
        break;
    case DefaultField::Bool:
        // Any nonzero number counts as true and is stored as 1, so "2" gives 1. A word such as
        // "true" isn't a number and gives 0.
        m_defBool = _wtol(text.GetString()) != 0;
        break;
    case DefaultField::None:
        break;
    }
}

long Param::GetAttr() const
{
    return m_owner ? m_owner->GetName() : 0;
}

CString Param::GetDefValue() const
{
    switch (DefaultFieldOf(m_type)) {
    case DefaultField::Double:
        return Formatted(L"%f", m_defDouble);
    case DefaultField::Long:
        return Formatted(L"%ld", m_defLong);
    case DefaultField::Text:
        return m_defText;
    case DefaultField::Bool:
        return Formatted(L"%d", m_defBool);
    case DefaultField::None:
        break;
    }
    return {};
}

} // namespace ZeltTempl
