#pragma once

#include "HwIAttribute.h"

#include <gtest/gtest.h>

inline const KvDbObjectId kSomeId{KvDbHandle(77)};

/// The value of a parameter that `attribute` is expected to have.
template <class Value>
Value ValueOf(const HwIAttribute& attribute, long par, int index = kSingleValue)
{
    Value value = Value();
    EXPECT_TRUE(attribute.GetValue(par, value, index)) << "parameter " << par;
    return value;
}

/// Writes a parameter that `attribute` is expected to have, and expects to read the same back.
template <class Value>
void Put(HwIAttribute& attribute, long par, const Value& value, int index = kSingleValue)
{
    EXPECT_TRUE(attribute.SetValue(par, value, index)) << "parameter " << par;
    if constexpr (std::is_convertible_v<Value, const wchar_t*>) {
        EXPECT_STREQ(attribute.GetValue(par, index), value);
    } else {
        EXPECT_TRUE(ValueOf<Value>(attribute, par, index) == value) << "parameter " << par;
    }
}
