#pragma once

#include "PolykernBody.h"

#include "detail/FarParts.h"

// The parts of a body that are not far, copied into a body of their own for a boolean to work on.
namespace Polykern {

/// `body` without its far parts: the faces that bordered their holes now cover them. The vertices and the
/// faces that are left keep their order, and vertices that lay alone in a face are dropped, as a boolean
/// drops them. Empty if the parts left do not pair up.
POLYKERNLIB_EXPORT Body withoutFarParts(const Body& body, const FarParts& far);

} // namespace Polykern
