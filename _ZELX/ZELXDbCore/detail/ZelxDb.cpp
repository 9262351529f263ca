/*
 * Routes opening and closing to a chain of accessors: registered ones first, then the transaction,
 * then direct access. The first that succeeds ends the search, so an object is not closed twice.
 * Calls that control transactions skip the chain and go straight to the transaction accessor.
 */
#include "detail/ZelxDb.h"

#include "detail/Singleton.h"
#include "detail/ZelxDbRough.h"
#include "detail/ZelxDbTrans.h"

/// The first answer to `request` that is not null or false.
template <class Answer, class Request>
Answer ZelxDb::AskInTurn(Request request) const
{
    // No iterator is kept across a request, for an accessor may unregister itself while it is asked.
    for (auto next = m_accessors.begin(); next != m_accessors.end();) {
        ZelxIDbAccess* registered = *next;
        if (const Answer answer = request(*registered))
            return answer;
        // Searches by pointer value alone, so it works even if that accessor has just been
        // removed. With accessors at 10, 20 and 30, if 20 removes itself, the next is still 30.
        // The order is thus by address, not by registration.
        next = m_accessors.upper_bound(registered);
    }

    // The transaction comes first so that direct access does not bypass a running one; direct
    // access takes over when the transaction declines.
    ZelxIDbAccess* const ownAccessors[] = {Singleton<ZelxDbTrans>(), Singleton<ZelxDbRough>()};
    for (ZelxIDbAccess* own : ownAccessors) {
        // An accessor that could not be created for lack of memory counts as having declined.
        if (const Answer answer = own ? request(*own) : Answer())
            return answer;
    }
    return Answer();
}

KvDbObject* ZelxDb::Open(KvDbObjectId id, KvDb::OpenMode mode)
{
    return AskInTurn<KvDbObject*>([&](ZelxIDbAccess& access) { return access.Open(id, mode); });
}

bool ZelxDb::Close(KvDbObject* object)
{
    return AskInTurn<bool>([&](ZelxIDbAccess& access) { return access.Close(object); });
}

bool ZelxDb::RegisterAccess(ZelxIDbAccess* access)
{
    // False for null and for an accessor already registered.
    return access && m_accessors.insert(access).second;
}

bool ZelxDb::UnregisterAccess(ZelxIDbAccess* access)
{
    return m_accessors.erase(access) != 0;
}

bool ZelxDb::StartTransaction()
{
    auto* transactions = Singleton<ZelxDbTrans>();
    return transactions && transactions->StartTransaction();
}

Kvad::ErrorStatus ZelxDb::EndTransaction()
{
    auto* transactions = Singleton<ZelxDbTrans>();
    return transactions ? transactions->EndTransaction() : Kvad::eNoTransaction;
}

Kvad::ErrorStatus ZelxDb::AbortTransaction()
{
    auto* transactions = Singleton<ZelxDbTrans>();
    return transactions ? transactions->AbortTransaction() : Kvad::eNoTransaction;
}

void* ZelxDb::ForwardQuery()
{
    auto* transactions = Singleton<ZelxDbTrans>();
    return transactions ? transactions->ForwardQuery() : nullptr;
}
