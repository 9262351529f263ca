#pragma once

#include "KvadErrorStatus.h"
#include "kvrx_export.h"

#include <memory>
#include <vector>

namespace KvAp {

enum DocLockMode
{
    kNotLocked,
    kRead,
    kWrite,
};

} // namespace KvAp

/// An open drawing, as far as locking goes.
class KVRX_EXPORT KvApDocument
{
public:
    /// The mode of the latest lock still held.
    KvAp::DocLockMode lockMode() const { return m_locks.empty() ? KvAp::kNotLocked : m_locks.back(); }

private:
    friend class KvApDocManager;

    std::vector<KvAp::DocLockMode> m_locks;
};

/// Holds the current document and locks it. Locks nest.
class KVRX_EXPORT KvApDocManager
{
public:
    /// Null while no drawing is open.
    KvApDocument* curDocument() const { return m_current.get(); }

    /// Replaces the current document by a new, unlocked one.
    void newDocument();
    void closeDocument();

    /// `eNoDocument` for null, `eInvalidInput` for the mode `kNotLocked`. The names and the prompt
    /// concern other users of the document, of whom there are none.
    Kvad::ErrorStatus lockDocument(KvApDocument* document, KvAp::DocLockMode mode,
                                   const wchar_t* globalCommandName, const wchar_t* localCommandName,
                                   bool prompt);

    /// Gives up the latest lock: `eNoDocument` for null, `eLockViolation` when there is none.
    Kvad::ErrorStatus unlockDocument(KvApDocument* document);

private:
    std::unique_ptr<KvApDocument> m_current;
};

/// The host's document manager. Never null.
KVRX_EXPORT KvApDocManager* kvDocManagerPtr();
