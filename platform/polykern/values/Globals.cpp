#include "PolykernGlobals.h"

namespace Polykern {

Color gDefaultColor = 0;

} // namespace Polykern
