#pragma once

#include "ZELTAppSet_export.h"
#include "ZELTContextType.h"

class KvDbDatabase;

/// Tells the application context, which is one for the whole process and starts as the common one.
class ZELTAPPSET_EXPORT ZELTContext
{
public:
    explicit ZELTContext(KvDbDatabase* /*database*/ = nullptr) {}

    ZELTCONTEXT_TYPE GetContext() const;

    /// Picks the product family.
    static void SetContext(long context);
};
