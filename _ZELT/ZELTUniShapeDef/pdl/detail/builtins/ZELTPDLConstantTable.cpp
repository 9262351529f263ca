/*
 * Holds the named numbers that a text starts with, and lets a table override or extend them. A
 * lookup tries the table's own changed entries first and falls back on the defaults, which the
 * tables share and none writes to. Setting a name therefore stores into the changed entries alone,
 * even where the name has a default.
 */
#include "ZELTPDLConstantTable.h"

#include "KvGeAngles.h"

#include <numbers>

using namespace ZeltPdl;

namespace {

const NameTable<double> kDefaults = {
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
    {L"M_DEG2RAD", KvGe::kRadiansPerDegree},
    {L"M_RAD2DEG", KvGe::kDegreesPerRadian},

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

} // namespace

const double* ZELTPDLConstantTable::find(std::wstring_view name) const
{
    const double* constant = m_changed.find(name);
    return constant ? constant : kDefaults.find(name);
}

// Answers whether the name was known before the call. On a fresh table, setting `TOP` to 5.0 adds
// an entry that hides the default 1.0 and answers true; setting `abc` answers false the first time
// and true the second.
bool ZELTPDLConstantTable::set(std::wstring_view name, double value)
{
    if (name.empty())
        return true;

    // Overwriting in place keeps a pointer that `find` gave for this entry valid, and it sees the
    // new value.
    if (double* constant = m_changed.find(name)) {
        *constant = value;
        return true;
    }
    m_changed.add(name, value);
    return kDefaults.find(name) != nullptr;
}
