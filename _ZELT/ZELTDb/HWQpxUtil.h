#pragma once

#include "KvApDocManager.h"
#include "ZELTDb_export.h"

/// Locks the host's current document and answers the host's status, also when there is no document.
ZELTDB_EXPORT Kvad::ErrorStatus HWQpxUtil_lockCurrentDocument(KvAp::DocLockMode mode);

/// Unlocks the host's current document and answers the host's status.
ZELTDB_EXPORT Kvad::ErrorStatus HWQpxUtil_unlockCurrentDocument();
