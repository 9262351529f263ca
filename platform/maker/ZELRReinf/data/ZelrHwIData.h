#pragma once

#include "HwIData.h"
#include "ZELTString.h"
#include "zelr_fields.h"

#include <algorithm>
#include <type_traits>
#include <vector>

/// Typed access to a borrowed data object. Null data has no attributes, and a failed read leaves the
/// value as it was.
class ZelrHwIData
{
    template <class Value>
    using Field = Zelr::Field<Value>;

    /// A value whose type is given by its field.
    template <class Value>
    using ValueOf = std::type_identity_t<Value>;

public:
    ZelrHwIData(HwIData* data = nullptr) : m_data(data) {}

    explicit operator bool() const { return m_data != nullptr; }
    HwIData* GetData() const { return m_data; }

    template <class Value>
    bool GetAttributeValue(long attr, long par, Value& value, int attrIndex, int parIndex) const
    {
        std::conditional_t<std::is_same_v<Value, ZELTString>, const wchar_t*, Value> found{};
        if (!m_data || !m_data->GetAttrValue(attr, par, found, attrIndex, parIndex))
            return false;
        value = found;
        return true;
    }

    template <class Value>
    bool SetAttributeValue(long attr, long par, const Value& value, int attrIndex, int parIndex) const
    {
        if constexpr (std::is_same_v<Value, ZELTString>)
            return m_data && m_data->SetAttrValue(attr, par, value.GetString(), attrIndex, parIndex);
        else
            return m_data && m_data->SetAttrValue(attr, par, value, attrIndex, parIndex);
    }

    /// The length of a list attribute; -1 when there is no such list.
    int GetAttrNum(long attr) const
    {
        int count = kSingleValue;
        return m_data && m_data->GetAttrNum(attr, count) ? count : kSingleValue;
    }

    bool SetAttrNum(long attr, int count) const { return m_data && m_data->SetAttrNum(attr, count); }

    /// The length of a list attribute; 0 when there is no such list.
    int Count(long attr) const { return std::max(GetAttrNum(attr), 0); }

    bool Has(long attr) const { return m_data && m_data->GetAttribute(attr, kSingleValue); }

    template <class Value>
    bool Read(Field<Value> field, Value& value) const
    {
        return GetAttributeValue(field.attribute, field.parameter, value, field.instance, field.element);
    }

    template <class Value>
    Value Get(Field<Value> field, ValueOf<Value> whenAbsent = Value()) const
    {
        Read(field, whenAbsent);
        return whenAbsent;
    }

    /// False for an absent value.
    template <class Value>
    bool Holds(Field<Value> field, const ValueOf<Value>& expected) const
    {
        Value value{};
        return Read(field, value) && value == expected;
    }

    template <class Value>
    bool Set(Field<Value> field, const ValueOf<Value>& value) const
    {
        return SetAttributeValue(field.attribute, field.parameter, value, field.instance, field.element);
    }

    /// The field's value in every instance of its attribute.
    template <class Value>
    std::vector<Value> GetList(Field<Value> field) const
    {
        std::vector<Value> values(Count(field.attribute));
        for (std::size_t index = 0; index < values.size(); ++index)
            Read(field[static_cast<int>(index)], values[index]);
        return values;
    }

    /// Gives the field's attribute one instance for each value, and writes them.
    template <class Value>
    void SetList(Field<Value> field, const std::vector<ValueOf<Value>>& values) const
    {
        const int count = static_cast<int>(values.size());
        SetAttrNum(field.attribute, count);
        for (int index = 0; index < count; ++index)
            Set(field[index], values[index]);
    }

    /// Takes over those of the values that `source` has.
    template <class... Values>
    void CopyFrom(ZelrHwIData source, Field<Values>... fields) const
    {
        (CopyOne(source, fields), ...);
    }

private:
    template <class Value>
    void CopyOne(ZelrHwIData source, Field<Value> field) const
    {
        if (Value value{}; source.Read(field, value))
            Set(field, value);
    }

    HwIData* m_data;
};
