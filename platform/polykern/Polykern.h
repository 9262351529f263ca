#pragma once

/// The faceted solid modeller as a whole. Its operations report failure by throwing `Polykern::ErrorCode`.

#include "PolykernBody.h"
#include "PolykernChain.h"
#include "PolykernCircle3d.h"
#include "PolykernErrorCode.h"
#include "PolykernGlobals.h"
#include "PolykernPlane.h"
#include "PolykernTransf3d.h"
#include "PolykernVector3d.h"
