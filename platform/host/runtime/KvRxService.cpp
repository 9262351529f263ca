#include "KvRxService.h"

KVRX_DEFINE_MEMBERS(KvRxService, KvRxObject)
