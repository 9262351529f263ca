#pragma once

#include "ZelxIObjectAttribute.h"

#include <type_traits>

/// The base of an attribute that is one `Value`, addressed by the parameter `kPar`.
/// A read of any other parameter in that type leaves the output untouched.
template <class Value, long kPar>
class ZEL_INTERFACE ZelxTValueAttribute : public ZelxIObjectAttribute
{
    using Argument = std::conditional_t<std::is_arithmetic_v<Value>, Value, const Value&>;

public:
    const Value& Get() const { return m_value; }
    void Set(Argument value) { m_value = value; }

    using ZelxIObjectAttribute::GetValue;
    using ZelxIObjectAttribute::SetValue;

    bool GetValue(long par, Value& out, int /*index*/) const override
    {
        if (par != kPar)
            return false;
        out = m_value;
        return true;
    }

    bool SetValue(long par, Argument value, int /*index*/) override
    {
        if (par != kPar)
            return false;
        m_value = value;
        return true;
    }

protected:
    Value m_value = Value();
};
