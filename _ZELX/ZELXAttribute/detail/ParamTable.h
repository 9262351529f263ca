#pragma once

// The parameters of an attribute: one table names each member once, with the number that addresses
// it, and serves reading and writing by number and, where a record files the same list, the filing.
//
//     template <class Self>
//     auto ZelxAAngLen::Params(Self& self)
//     {
//         return ParamTable(Param{ZELX_PAR_ANG, self.m_angle}, Param{ZELX_PAR_LEN, self.m_length});
//     }

#include "DwgFiling.h"
#include "HwIAttribute.h"
#include "ZELTString.h"

#include <cstdint>
#include <tuple>
#include <type_traits>

template <class Type, class... Candidates>
inline constexpr bool kIsOneOf = (std::is_same_v<Type, Candidates> || ...);

/// A type that the attributes' getters and setters carry, text as `ZELTString`, or one that an
/// attribute holds in place of a whole number and converts: `bool` for a flag, `std::uint32_t` for a
/// mask. Lookups match by type, so a member of any other type would be passed over by every one of
/// them as though its number were unknown; a table refuses it.
template <class Member>
inline constexpr bool kIsServedParam =
    kIsOneOf<std::remove_const_t<Member>, long, long long, double, bool, std::uint32_t, ZELTString,
             KvDbObjectId, HwIData*, KvGePoint2d, KvGePoint3d, KvGeVector2d, KvGeVector3d, KvGeMatrix2d,
             KvGeMatrix3d>;

template <class Member>
concept ServedParam = kIsServedParam<Member>;

/// A member of an attribute, with the parameter number that addresses it.
template <class Value>
struct Param
{
    long number;
    Value& member;
};

template <class Value>
Param(long, Value&) -> Param<Value>;

/// Members of the served types, in the order in which a record files them. A table made from a const
/// attribute has const members, which can be read but not written.
template <ServedParam... Members>
class ParamTable
{
public:
    explicit ParamTable(Param<Members>... params) : m_params(params...) {}

    /// The member of type `Value` (or `const Value`) that `par` addresses, or null. A member of
    /// another type is not found by its number.
    template <class Value>
    Value* Find(long par) const
    {
        Value* found = nullptr;
        std::apply([&](const auto&... params) { (Match(params, par, found), ...); }, m_params);
        return found;
    }

    /// Calls `function` with every member, in the order of the table, and answers what it answers.
    template <class Function>
    decltype(auto) WithMembers(Function&& function) const
    {
        return std::apply([&](const auto&... params) -> decltype(auto) { return function(params.member...); },
                          m_params);
    }

private:
    template <class Member, class Value>
    static void Match(const Param<Member>& param, long par, Value*& found)
    {
        constexpr bool sameType = std::is_same_v<Member, Value> || std::is_same_v<const Member, Value>;
        if constexpr (sameType) {
            if (!found && param.number == par)
                found = &param.member;
        }
    }

    std::tuple<Param<Members>...> m_params;
};

/// Copies the addressed member into `out`, which an unknown number leaves untouched.
template <class Value, class... Members>
bool GetParam(long par, Value& out, const ParamTable<Members...>& params)
{
    const Value* member = params.template Find<const Value>(par);
    if (member)
        out = *member;
    return member != nullptr;
}

/// As `GetParam`, but an unknown number leaves the type's zero in `out`, as the interface does.
template <class Value, class... Members>
bool GetParamOrZero(long par, Value& out, const ParamTable<Members...>& params)
{
    if (GetParam(par, out, params))
        return true;
    out = Value();
    return false;
}

template <class Value, class... Members>
bool SetParam(long par, const Value& value, const ParamTable<Members...>& params)
{
    Value* member = params.template Find<Value>(par);
    if (member)
        *member = value;
    return member != nullptr;
}

/// Reads a versioned DWG record whose fields are the members of `params`, in order.
template <class VersionNumber, class... Members>
Kvad::ErrorStatus ReadParams(KvDbDwgFiler* filer, VersionNumber newest, const ParamTable<Members...>& params)
{
    return params.WithMembers([&](auto&... members) { return Dwg::ReadRecord(filer, newest, members...); });
}

template <class VersionNumber, class... Members>
Kvad::ErrorStatus WriteParams(KvDbDwgFiler* filer, VersionNumber version,
                              const ParamTable<Members...>& params)
{
    return params.WithMembers(
        [&](const auto&... members) { return Dwg::WriteRecord(filer, version, members...); });
}
