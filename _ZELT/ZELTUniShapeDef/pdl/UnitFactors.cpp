// The unit conversions of ZELTSectionAnalyser.

#include "ZELTSectionAnalyser.h"

#include "ZELTJobSettings.h"
#include "detail/ZELTPDLText.h"

#include <cmath>

using ZeltPdl::ViewOf;

namespace {

/// Of the rows with one target and one factor, the first names the unit.
constexpr struct
{
    // One `from` is `factor` times one `to`: a foot is 12 inches, so a length in feet times 12 is
    // in inches.
    std::wstring_view to;
    const wchar_t* from;
    double factor;
} kCrossFactors[] = {
    {L"in", L"mm", 0.03937007874015748},
    {L"in", L"cm", 0.39370078740157477},
    {L"in", L"m", 39.37007874015748},
    {L"in", L"ft", 12.0},
    {L"in", L"foot", 12.0},

    {L"mm", L"cm", 10.0},
    {L"mm", L"m", 1000.0},
    {L"mm", L"in", 25.4},
    {L"mm", L"inch", 25.4},
    {L"mm", L"ft", 304.8},
    {L"mm", L"foot", 304.8},

    {L"lb", L"g", 0.002204622622},
    {L"lb", L"G", 0.002204622622},
    {L"lb", L"kg", 2.204622622},
    {L"lb", L"kG", 2.204622622},

    {L"kg", L"g", 0.001},
    {L"kg", L"G", 0.001},
    {L"kg", L"lb", 0.45359237},
};

/// These follow no single rule of conversion; stored data relies on them as they are.
constexpr struct
{
    std::wstring_view unit;
    double metric;
    double imperial;
} ZELTUnitFactorTables[] = {
    {L"cm", 100.0, 0.21166666666666664},
    {L"ft", 3.280947537648873, 1.0},
    {L"ft-in", 3.280947537648873, 1.0},
    {L"in", 39.37007874015748, 0.08333333333333333},
    {L"m", 1.0, 0.002116670900008467},
    {L"mm", 1000.0, 2.1166666666666667},
    {L"kN", 1000.0, 2204.6},
    {L"kip", 4448.223, 9806.5524258},
    {L"lb", 0.4535925112041, 1.0},
    {L"kG", 1.0, 2.2046},
    {L"t", 1000.0, 2204.6},
    {L"ustons", 907.1850224083, 1999.9801004013384},
};

bool IsSameFactor(double first, double second)
{
    // The tolerance is absolute. A rounded 0.03937 still finds millimetres to inches, and the
    // factors of different units for one target lie much further apart than this.
    constexpr double kTolerance = 1e-5;
    return std::abs(first - second) < kTolerance;
}

} // namespace

double ZELTSectionAnalyser::calcCrossFactor(const wchar_t* from, const wchar_t* to)
{
    // Both names must match exactly, including case. A pair without a row, such as a unit with
    // itself, gives 1.0.
    for (const auto& row : kCrossFactors) {
        if (row.to == ViewOf(to) && row.from == ViewOf(from))
            return row.factor;
    }
    return 1.0;
}

const wchar_t* ZELTSectionAnalyser::getDbUnitsByFactor(double factor, const wchar_t* unit)
{
    // A factor of 1 means no conversion, so the unit itself is the answer, through the caller's
    // own pointer. This comes before the search because the table has no row with factor 1.
    if (IsSameFactor(factor, 1.0))
        return unit ? unit : L"";

    // The first match wins: 25.4 with "mm" gives "in", not "inch", so the order of rows matters.
    // Null means that no row fits, unlike the empty text above.
    for (const auto& row : kCrossFactors) {
        if (row.to == ViewOf(unit) && IsSameFactor(factor, row.factor))
            return row.from;
    }
    return nullptr;
}

double ZELTSectionAnalyser::getCoeff(const ZELTString& unit)
{
    // The current unit system picks the column: "ft" gives about 3.28 when metric and 1.0
    // otherwise. A unit without a row gives 1.0 in both.
    for (const auto& row : ZELTUnitFactorTables) {
        if (row.unit == unit.View())
            return IsMetric() ? row.metric : row.imperial;
    }
    return 1.0;
}
