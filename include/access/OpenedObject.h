#pragma once

#include "KvDbObject.h"

#include <memory>

struct ObjectCloser
{
    void operator()(KvDbObject* object) const { object->close(); }
};

/// An object of a drawing that is closed when this pointer lets go of it.
template <class Object>
using Opened = std::unique_ptr<Object, ObjectCloser>;
