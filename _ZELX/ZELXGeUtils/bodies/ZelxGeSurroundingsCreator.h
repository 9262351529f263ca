#pragma once

#include "ZELXGeUtils_export.h"
#include "ZeltSurroundingsCreator.h"

namespace ZelxGe {

/// Makes the region around some bodies, just as the kernel's creator does.
class ZELXGEUTILS_EXPORT SurroundingsCreator : public ZeltSurroundingsCreator
{};

} // namespace ZelxGe
