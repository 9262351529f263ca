#pragma once

// Operations whose failure is an answer rather than an error: "catch it and answer false", once.
//
//     if (!Attempt([&] { body -= tool; }))
//         return false;
//
// By default anything thrown is caught; `Attempt<Polykern::ErrorCode>` catches only that type and lets
// everything else through. `catch (...)` does not catch a null dereference: test pointers first.

#include <type_traits>

/// What `Attempt` and `FalseOnThrow` catch unless they are given a type: everything.
struct AnyException
{};

/// The answer of `operation`, or false when it throws a `Failure`.
template <class Failure = AnyException, class Operation>
bool FalseOnThrow(Operation&& operation)
{
    if constexpr (std::is_same_v<Failure, AnyException>) {
        try {
            return operation();
        } catch (...) {
            return false;
        }
    } else {
        try {
            return operation();
        } catch (const Failure&) {
            return false;
        }
    }
}

/// Whether `operation` runs to its end without throwing a `Failure`.
template <class Failure = AnyException, class Operation>
bool Attempt(Operation&& operation)
{
    return FalseOnThrow<Failure>([&] {
        operation();
        return true;
    });
}
