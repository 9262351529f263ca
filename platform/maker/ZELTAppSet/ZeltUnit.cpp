/*
 * Converts lengths between units and turns numbers into display text and back. Each unit is
 * reduced to its size in millimetres, so a conversion is one ratio of two sizes. `Text2BaseLength`
 * parses the number and hands a unit that follows it to `ConvertLengthValue`, with millimetres or
 * inches as the target, as `IsMetric()` answers at that moment.
 */
#include "ZeltUnit.h"

#include "WinText.h"
#include "ZELTJobSettings.h"

#include <cmath>

namespace {

std::optional<double> MillimetresPer(std::wstring_view unit)
{
    static constexpr struct
    {
        std::wstring_view name;
        double millimetres;
    } kUnits[] = {{L"mm", 1.0}, {L"cm", 10.0}, {L"dm", 100.0}, {L"m", 1000.0}, {L"in", 25.4}, {L"ft", 304.8}};

    for (const auto& known : kUnits)
        if (known.name == unit)
            return known.millimetres;
    return std::nullopt;
}

std::wstring_view Trimmed(std::wstring_view text)
{
    constexpr std::wstring_view kBlanks = L" \t";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::wstring_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::wstring_view WithoutTrailingZeros(std::wstring_view fixedPoint)
{
    // Relies on the decimal point that "%f" writes: "100.000000" becomes "100." and then "100",
    // but a bare "100" would shrink to "1".
    fixedPoint = fixedPoint.substr(0, fixedPoint.find_last_not_of(L'0') + 1);
    if (fixedPoint.ends_with(L'.'))
        fixedPoint.remove_suffix(1);
    // A tiny negative such as -0.0000001 is formatted as "-0.000000" and cut to "-0".
    return fixedPoint == L"-0" ? L"0" : fixedPoint;
}

} // namespace

bool ConvertLengthValue(const ZELTString& fromUnit, const ZELTString& toUnit, double value, double& result)
{
    const std::optional<double> from = MillimetresPer(fromUnit.View());
    const std::optional<double> to = MillimetresPer(toUnit.View());
    // From cm to mm, 2.5 becomes 2.5 * (10 / 1) = 25.
    result = from && to ? value * (*from / *to) : value;
    return from && to;
}

ZELTString ZeltUnit::BaseValue2Text(double value, int /*kind*/)
{
    ZELTString fixedPoint;
    fixedPoint.Format(L"%f", value);
    return ZELTString(WithoutTrailingZeros(fixedPoint.View()));
}

std::optional<double> ZeltUnit::Text2BaseLength(const ZELTString& text)
{
    const wchar_t* rest = nullptr;
    const double number = WideToDouble(text.GetString(), &rest);
    // An unmoved `rest` means that no number was read.
    if (rest == text.GetString() || !std::isfinite(number))
        return std::nullopt;

    const ZELTString unit(Trimmed(rest));
    double length = number;
    if (!unit.IsEmpty() && !ConvertLengthValue(unit, IsMetric() ? L"mm" : L"in", number, length))
        return std::nullopt;
    return length;
}
