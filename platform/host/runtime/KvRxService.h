#pragma once

#include "KvRxObject.h"

/// The base of the objects that the "ServiceDictionary" holds.
class KVRX_EXPORT KvRxService : public KvRxObject
{
public:
    KVRX_DECLARE_MEMBERS(KvRxService)
};
