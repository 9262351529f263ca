#pragma once

#include "KvDbPolyline.h"

#include <memory>

namespace ZeltShape {

struct ObjectCloser
{
    void operator()(KvDbObject* object) const { object->close(); }
};

/// An object of the drawing that is closed when this pointer lets go of it.
template <class Object>
using Opened = std::unique_ptr<Object, ObjectCloser>;

/// The working drawing's polyline for the paths of extrusions, open for write. It and its block record are
/// created when they are missing. Null when the drawing refuses, or there is none.
Opened<KvDbPolyline> OpenPathPolyline();

} // namespace ZeltShape
