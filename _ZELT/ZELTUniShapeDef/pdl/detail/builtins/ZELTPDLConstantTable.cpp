#include "ZELTPDLConstantTable.h"

#include <algorithm>

using namespace ZeltPdl;

namespace {

constexpr struct
{
    std::wstring_view name;
    double value;
} kDefaults[] = {
    {L"true", 1.0},
    {L"false", 0.0},

    {L"M_E", std::numbers::e},
    {L"M_LOG2E", std::numbers::log2e},
    {L"M_LOG10E", std::numbers::log10e},
    {L"M_LN2", std::numbers::ln2},
    {L"M_LN10", std::numbers::ln10},
    {L"M_PI", std::numbers::pi},
    {L"M_PI_2", std::numbers::pi / 2.0},
    {L"M_PI_4", std::numbers::pi / 4.0},
    {L"M_1_PI", std::numbers::inv_pi},
    {L"M_2_PI", 2.0 * std::numbers::inv_pi},
    {L"M_1_SQRTPI", std::numbers::inv_sqrtpi},
    {L"M_2_SQRTPI", 2.0 * std::numbers::inv_sqrtpi},
    {L"M_SQRT2", std::numbers::sqrt2},
    {L"M_SQRT_2", std::numbers::sqrt2 / 2.0},
    {L"M_DEG2RAD", kRadiansPerDegree},
    {L"M_RAD2DEG", kDegreesPerRadian},

    {L"bsSolid", kSolid},
    {L"bsClear", kClear},
    {L"bsHorizontal", kHorizontal},
    {L"bsVertical", kVertical},
    {L"bsFDiagonal", kFDiagonal},
    {L"bsBDiagonal", kBDiagonal},
    {L"bsCross", kCross},
    {L"bsDiagCross", kDiagCross},

    {L"ext", kExterior},
    {L"hole", kHole},
    {L"CW", kClockwise},
    {L"CCW", kCounterClockwise},

    {L"stp4", kStep4},
    {L"stp8", kStep8},
    {L"stp16", kStep16},
    {L"stp32", kStep32},

    {L"up", kUp},
    {L"down", kDown},
    {L"lin", kLinear},
    {L"rad", kRadial},
    {L"va", kPositionVa},
    {L"av", kPositionAv},
    {L"auto", kAuto},
    {L"in", kInside},
    {L"out1", kOutside1},
    {L"out2", kOutside2},

    {L"set", kSet},
    {L"show", kShow},
    {L"coord", kByCoordinates},
    {L"angle", kByAngle},
    {L"value", kByValue},
    {L"delta", kByDelta},

    {L"EXTENT", 0.0},
    {L"TOP", 1.0},
    {L"BOTTOM", 2.0},
    {L"LEFT", 3.0},
    {L"RIGHT", 4.0},
};

template <class Constants>
auto FindByName(Constants& constants, std::wstring_view name)
{
    return std::ranges::find_if(
        constants, [name](const auto& constant) { return IsSameName(constant.name.view(), name); });
}

} // namespace

ZELTPDLConstantTable::ZELTPDLConstantTable()
{
    m_constants.reserve(std::size(kDefaults));
    for (const auto& constant : kDefaults)
        m_constants.push_back({Name(constant.name), constant.value});
}

std::optional<double> ZELTPDLConstantTable::find(std::wstring_view name) const
{
    const auto constant = FindByName(m_constants, name);
    return constant != m_constants.end() ? std::optional(constant->value) : std::nullopt;
}

bool ZELTPDLConstantTable::set(std::wstring_view name, double value)
{
    if (name.empty())
        return true;

    const auto constant = FindByName(m_constants, name);
    if (constant == m_constants.end()) {
        m_constants.push_back({Name(name), value});
        return false;
    }
    constant->value = value;
    return true;
}
