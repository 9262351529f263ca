#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace Polykern {

/// A row of values of fixed length whose room is made without setting them: each is set before it is
/// read, by assignment or by copying the bytes of others. Only for values that a copy of their bytes
/// makes, as points are.
template <class Value>
class UnsetRow
{
    static_assert(std::is_trivially_copyable_v<Value> && std::is_trivially_destructible_v<Value>);
    static_assert(alignof(Value) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

public:
    UnsetRow() = default;
    explicit UnsetRow(std::size_t size)
        : m_values(static_cast<Value*>(::operator new(size * sizeof(Value)))), m_size(size)
    {}
    /// A row moved from is empty.
    UnsetRow(UnsetRow&& other) noexcept
        : m_values(std::move(other.m_values)), m_size(std::exchange(other.m_size, 0))
    {}
    UnsetRow& operator=(UnsetRow&& other) noexcept
    {
        m_values = std::move(other.m_values);
        m_size = std::exchange(other.m_size, 0);
        return *this;
    }

    std::size_t size() const { return m_size; }
    const Value* data() const { return m_values.get(); }
    Value& operator[](std::size_t index) { return m_values.get()[index]; }
    const Value& operator[](std::size_t index) const { return m_values.get()[index]; }

private:
    struct Free
    {
        void operator()(Value* values) const { ::operator delete(values); }
    };

    std::unique_ptr<Value, Free> m_values;
    std::size_t m_size = 0;
};

} // namespace Polykern
