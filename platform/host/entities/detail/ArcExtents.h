#pragma once

#include "KvDbExtents.h"
#include "KvGeCircArc3d.h"

/// Grows the extents to hold the whole arc.
void AddArc(KvDbExtents& extents, const KvGeCircArc3d& arc);
