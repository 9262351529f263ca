#pragma once

#include "HwIAttribute.h"
#include "ZELRReinf_export.h"
#include "ZelrWriteGate.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <variant>

class ZelrData;

/// Holds whatever is written to it, by parameter, index and type; what was never written is absent.
/// It owns its nested data: writing stores a copy, and writing null removes it. While the object that
/// holds it may not change, every write answers false and changes nothing, and so does every write to
/// its nested data; the text reader then hands out a copy of the text.
class ZELRREINF_EXPORT ZelrAttribute final : public HwIAttribute
{
public:
    using HwIAttribute::GetValue;
    using HwIAttribute::SetValue;

    ZelrAttribute() = default;
    /// A copy is held by nothing until a store takes it.
    ZelrAttribute(const ZelrAttribute& other) : m_values(other.m_values) {}
    ZelrAttribute(ZelrAttribute&&) noexcept = default;
    /// Keeps its holder, which then holds the nested data that came with the values.
    ZelrAttribute& operator=(const ZelrAttribute& other);
    ZelrAttribute& operator=(ZelrAttribute&& other) noexcept;
    ~ZelrAttribute() override = default;

    bool GetValue(long par, KvDbObjectId& out, int index) const override { return Load(par, out, index); }
    bool GetValue(long par, KvGeMatrix3d& out, int index) const override { return Load(par, out, index); }
    bool GetValue(long par, KvGeVector3d& out, int index) const override { return Load(par, out, index); }
    bool GetValue(long par, KvGePoint3d& out, int index) const override { return Load(par, out, index); }
    bool GetValue(long par, double& out, int index) const override { return Load(par, out, index); }
    bool GetValue(long par, long& out, int index) const override { return Load(par, out, index); }
    wchar_t* GetValue(long par, int index) const override;
    bool GetValue(long par, HwIData*& out, int index) const override;

    bool SetValue(long par, const KvDbObjectId& value, int index) override
    {
        return Store(par, value, index);
    }
    bool SetValue(long par, const KvGeMatrix3d& value, int index) override
    {
        return Store(par, value, index);
    }
    bool SetValue(long par, const KvGeVector3d& value, int index) override
    {
        return Store(par, value, index);
    }
    bool SetValue(long par, const KvGePoint3d& value, int index) override { return Store(par, value, index); }
    bool SetValue(long par, double value, int index) override { return Store(par, value, index); }
    bool SetValue(long par, long value, int index) override { return Store(par, value, index); }
    bool SetValue(long par, const wchar_t* value, int index) override;
    /// False for data that is no `ZelrData`.
    bool SetValue(long par, HwIData* value, int index) override;

private:
    friend class ZelrAttributeStore;

    /// Nested data that is copied with its holder.
    struct ZELRREINF_EXPORT Nested
    {
        explicit Nested(const ZelrData* source);
        Nested(const Nested& other) : Nested(other.data.get()) {}
        Nested(Nested&&) noexcept;
        Nested& operator=(Nested other) noexcept;
        ~Nested();

        std::unique_ptr<ZelrData> data;
    };

    using Value = std::variant<long, double, std::wstring, KvDbObjectId, KvGePoint3d, KvGeVector3d,
                               KvGeMatrix3d, Nested>;
    /// The parameter, its index and the position of the type in `Value`.
    using Key = std::tuple<long, int, std::size_t>;

    template <class Type, std::size_t Position = 0>
    static constexpr Key KeyOf(long par, int index)
    {
        if constexpr (std::is_same_v<Type, std::variant_alternative_t<Position, Value>>)
            return {par, index, Position};
        else
            return KeyOf<Type, Position + 1>(par, index);
    }

    template <class Type>
    Type* Find(long par, int index) const
    {
        const auto entry = m_values.find(KeyOf<Type>(par, index));
        return entry == m_values.end() ? nullptr : &std::get<Type>(entry->second);
    }

    template <class Type>
    bool Load(long par, Type& out, int index) const
    {
        const Type* value = Find<Type>(par, index);
        out = value ? *value : Type();
        return value != nullptr;
    }

    template <class Type>
    bool Store(long par, Type value, int index)
    {
        if (!MayChange())
            return false;

        const auto entry = m_values.insert_or_assign(KeyOf<Type>(par, index), Value(std::move(value))).first;
        if constexpr (std::is_same_v<Type, Nested>)
            HoldNested(std::get<Nested>(entry->second));
        return true;
    }

    bool MayChange() const { return !m_holder || m_holder->MayChange(); }

    /// Answers to `holder` for every write from now on, as does the nested data.
    void HoldBy(const ZelrWriteGate* holder);
    void HoldNested(Nested& nested) const;

    /// Mutable because the text reader hands out a writable buffer.
    mutable std::map<Key, Value> m_values;
    /// What the text reader hands out while the text may not change, so that a write into the buffer
    /// does not land; by parameter and index.
    mutable std::map<std::pair<long, int>, std::wstring> m_textCopies;
    const ZelrWriteGate* m_holder = nullptr;
};
