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

wchar_t* ZelrAttribute::GetValue(long par, int index) const
{
    std::wstring* text = Find<std::wstring>(par, index);
    return text ? text->data() : nullptr;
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
