#include "KvApDocManager.h"

void KvApDocManager::newDocument()
{
    m_current = std::make_unique<KvApDocument>();
}

void KvApDocManager::closeDocument()
{
    m_current.reset();
}

Kvad::ErrorStatus KvApDocManager::lockDocument(KvApDocument* document, KvAp::DocLockMode mode, const wchar_t*,
                                               const wchar_t*, bool)
{
    if (!document)
        return Kvad::eNoDocument;
    if (mode == KvAp::kNotLocked)
        return Kvad::eInvalidInput;
    document->m_locks.push_back(mode);
    return Kvad::eOk;
}

Kvad::ErrorStatus KvApDocManager::unlockDocument(KvApDocument* document)
{
    if (!document)
        return Kvad::eNoDocument;
    if (document->m_locks.empty())
        return Kvad::eLockViolation;
    document->m_locks.pop_back();
    return Kvad::eOk;
}

KvApDocManager* kvDocManagerPtr()
{
    static KvApDocManager manager;
    return &manager;
}
