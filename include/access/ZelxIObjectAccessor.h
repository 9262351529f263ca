#pragma once

#include "KvDbObject.h"
#include "ZelInterface.h"

/// Opens and closes one object, which the accessor itself knows.
class ZEL_INTERFACE ZelxIObjectAccessor
{
public:
    /// Null when the object cannot be opened.
    virtual KvDbObject* Open(KvDb::OpenMode mode) = 0;

    /// Closes an object that `Open` gave.
    virtual void Close(KvDbObject* object) = 0;

protected:
    ~ZelxIObjectAccessor() = default;
};

using HwIObjectAccessor = ZelxIObjectAccessor;
