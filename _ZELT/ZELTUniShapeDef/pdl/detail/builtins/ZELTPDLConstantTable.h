#pragma once

#include "pdl/detail/NameTable.h"

namespace ZeltPdl {

// The values of the flags that the built-ins take.

enum HatchStyle : int
{
    kSolid,
    kClear,
    kHorizontal,
    kVertical,
    kFDiagonal,
    kBDiagonal,
    kCross,
    kDiagCross
};
enum HatchStep : int
{
    kStep4 = 0,
    kStep8 = 256,
    kStep16 = 512,
    kStep32 = 768
};
enum ContourKind : int
{
    kExterior = 0,
    kHole = 1
};
enum ArcDirection : int
{
    kClockwise = 0,
    kCounterClockwise = 1
};
enum DimensionType : int
{
    kLinear = 0,
    kRadial = 256
};
enum TextAlignment : int
{
    kAuto,
    kInside,
    kOutside1,
    kOutside2
};
enum ValuePosition : int
{
    kPositionVa = 0,
    kPositionAv = 512
};
enum ValueDirection : int
{
    kUp = 0,
    kDown = 1024
};
enum PointDisplay : int
{
    kSet = 0,
    kShow = 1
};
enum PointPlacement : int
{
    kByCoordinates = 0,
    kByAngle = 2
};
enum PointOffset : int
{
    kByValue = 0,
    kByDelta = 4
};

} // namespace ZeltPdl

/// The named numbers that a text can read but not change.
class ZELTPDLConstantTable
{
public:
    /// Null when there is none. The mathematical constants and the names of the built-ins' flags are
    /// there from the start. Valid until a constant is set that was not set before.
    const double* find(std::wstring_view name) const;

    /// True when the constant was there. A new one takes the first 32 characters of `name`.
    /// The empty name counts as being there, and no text can read it.
    bool set(std::wstring_view name, double value);

private:
    /// The constants that have been set, which hide the defaults of their names. The defaults are shared
    /// by every table, so that a new one costs next to nothing.
    ZeltPdl::NameTable<double> m_changed;
};
