#include "ZelrAttribute.h"

#include "ZelrData.h"

ZelrAttribute::Nested::Nested(const ZelrData* source) : data(source ? source->Clone() : nullptr) {}
ZelrAttribute::Nested::Nested(Nested&&) noexcept = default;
ZelrAttribute::Nested::~Nested() = default;

ZelrAttribute::Nested& ZelrAttribute::Nested::operator=(Nested other) noexcept
{
    data = std::move(other.data);
    return *this;
}

ZelrAttribute& ZelrAttribute::operator=(const ZelrAttribute& other)
{
    if (&other != this) {
        m_values = other.m_values;
        HoldBy(m_holder);
    }
    return *this;
}

ZelrAttribute& ZelrAttribute::operator=(ZelrAttribute&& other) noexcept
{
    m_values = std::move(other.m_values);
    HoldBy(m_holder);
    return *this;
}

wchar_t* ZelrAttribute::GetValue(long par, int index) const
{
    std::wstring* text = Find<std::wstring>(par, index);
    if (!text || MayChange())
        return text ? text->data() : nullptr;

    std::wstring& copy = m_textCopies[{par, index}];
    copy = *text;
    return copy.data();
}

bool ZelrAttribute::GetValue(long par, HwIData*& out, int index) const
{
    const Nested* nested = Find<Nested>(par, index);
    out = nested ? nested->data.get() : nullptr;
    return out != nullptr;
}

bool ZelrAttribute::SetValue(long par, const wchar_t* value, int index)
{
    return Store(par, std::wstring(value ? value : L""), index);
}

bool ZelrAttribute::SetValue(long par, HwIData* value, int index)
{
    const auto* data = dynamic_cast<const ZelrData*>(value);
    return (data || !value) && Store(par, Nested(data), index);
}

void ZelrAttribute::HoldBy(const ZelrWriteGate* holder)
{
    m_holder = holder;
    for (auto& [key, value] : m_values) {
        if (auto* nested = std::get_if<Nested>(&value))
            HoldNested(*nested);
    }
}

void ZelrAttribute::HoldNested(Nested& nested) const
{
    if (nested.data)
        nested.data->HoldBy(m_holder);
}
