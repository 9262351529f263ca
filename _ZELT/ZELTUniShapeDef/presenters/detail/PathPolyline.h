#pragma once

#include "KvDbPolyline.h"
#include "OpenedObject.h"

namespace ZeltShape {

/// The working drawing's polyline for the paths of extrusions, open for write. It and its block record are
/// created when they are missing. Null when the drawing refuses, or there is none.
Opened<KvDbPolyline> OpenPathPolyline();

} // namespace ZeltShape
