#pragma once

#include "polykernlib_export.h"

namespace Polykern {

using Color = unsigned long;

/// Points closer than this are one point.
inline constexpr double gEpsAbs = 1e-6;

/// The colour that newly made faces and edges take; 0 until a client sets it.
extern POLYKERNLIB_EXPORT Color gDefaultColor;

} // namespace Polykern
