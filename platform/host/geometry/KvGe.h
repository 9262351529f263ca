#pragma once

/// The whole of the host's geometry library.

#include "KvDbExtents.h"
#include "KvGeBulge.h"
#include "KvGeCircArc2d.h"
#include "KvGeCircArc3d.h"
#include "KvGeConversions.h"
#include "KvGeLines.h"
#include "KvGePlane.h"
