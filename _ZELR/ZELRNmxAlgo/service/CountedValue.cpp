/*
 * Splits a text such as "3*12.5" into a count and a value. The part before the star must be a
 * plain positive number, and the units service parses the rest.
 */
#include "WinText.h"
#include "ZeltISvUnits.h"
#include "detail/ZelrSvAlgoService.h"

#include <optional>

namespace {

/// 0 for the empty text; nothing unless the text is the plain decimal form of a positive number.
std::optional<int> ParseCount(const ZELTString& text)
{
    if (text.IsEmpty())
        return 0;

    const int count = static_cast<int>(_wtol(text.GetString()));
    ZELTString plainForm;
    plainForm.Format(L"%d", count);
    // Writing the number back and comparing rejects what _wtol lets pass: "007" comes back as "7",
    // and "3x" as "3". A written "0" is refused too, so a count of 0 only ever means that none was
    // given.
    if (count <= 0 || plainForm != text)
        return std::nullopt;
    return count;
}

std::optional<double> ParseValue(const ZELTString& text)
{
    const ZeltISvUnits* units = FindService<ZeltISvUnits>(ZeltISvUnits::kName);
    double value = 0.0;
    if (!units || !units->ParseValue(text, value, 0))
        return std::nullopt;
    return value;
}

} // namespace

bool ZelrSvAlgoService::ParseCountedValue(ZELTString text, int& count, double& value)
{
    // A star in first place does not count as a separator, so "*5" goes to ParseValue whole.
    const int star = text.Find(L"*");
    const bool hasCount = star > 0;
    const std::optional<int> parsedCount = ParseCount(hasCount ? text.Left(star) : CString());
    const std::optional<double> parsedValue = ParseValue(text.Mid(hasCount ? star + 1 : 0));
    if (!parsedCount || !parsedValue)
        return false;

    count = *parsedCount;
    value = *parsedValue;
    return true;
}
