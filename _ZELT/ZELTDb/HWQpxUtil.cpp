/*
 * Passes each request to the host's document manager for whichever document is current at that
 * call, so a lock and its unlock need the same current document.
 */
#include "HWQpxUtil.h"

Kvad::ErrorStatus HWQpxUtil_lockCurrentDocument(KvAp::DocLockMode mode)
{
    KvApDocManager* documents = kvDocManagerPtr();
    return documents->lockDocument(documents->curDocument(), mode, /*globalCommandName=*/nullptr,
                                   /*localCommandName=*/nullptr, /*prompt=*/true);
}

Kvad::ErrorStatus HWQpxUtil_unlockCurrentDocument()
{
    KvApDocManager* documents = kvDocManagerPtr();
    return documents->unlockDocument(documents->curDocument());
}
