#pragma once

// Reading and writing the members of an attribute by parameter number.

#include <initializer_list>
#include <type_traits>

/// A member of an attribute, with the parameter number that addresses it.
template <class Value>
struct Param
{
    long number;
    Value& member;
};

template <class Value>
using Params = std::initializer_list<Param<std::type_identity_t<Value>>>;

/// The member that `par` addresses, or null.
template <class Value>
Value* FindParam(long par, Params<Value> params)
{
    for (const Param<Value>& param : params) {
        if (param.number == par)
            return &param.member;
    }
    return nullptr;
}

/// Copies the addressed member into `out`, which an unknown number leaves untouched.
template <class Value>
bool GetParam(long par, Value& out, Params<const Value> params)
{
    const Value* member = FindParam<const Value>(par, params);
    if (member)
        out = *member;
    return member != nullptr;
}

/// As `GetParam`, but an unknown number leaves the type's zero in `out`, as the interface does.
template <class Value>
bool GetParamOrZero(long par, Value& out, Params<const Value> params)
{
    if (GetParam(par, out, params))
        return true;
    out = Value();
    return false;
}

template <class Value>
bool SetParam(long par, const Value& value, Params<Value> params)
{
    Value* member = FindParam<Value>(par, params);
    if (member)
        *member = value;
    return member != nullptr;
}
