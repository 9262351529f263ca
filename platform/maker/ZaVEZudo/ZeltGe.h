#pragma once

/// The whole of the geometry and body kernel.

#include "ZeltGeABodyProcessor.h"
#include "ZeltGeBodyGeomProcessor.h"
#include "ZeltGeBodyStructureIterator.h"
#include "ZeltGeConstBodyContainer.h"
#include "ZeltGeConvert.h"
#include "ZeltGeFunctions.h"
#include "ZeltGePolygon.h"
#include "ZeltGeRayCast.h"
#include "ZeltGeScopes.h"
#include "ZeltGeTopView.h"
#include "ZeltSurroundingsCreator.h"
