// Compiled into every deliverable.

#include "KvRxEntryPoint.h"

int kvrxGetApiVersion()
{
    return KvRx::kApiVersion;
}
