/*
 * Declares the database front that clients use to open, close and group work in transactions.
 */
#pragma once

#include "ZelxIDb.h"

#include <set>

class ZelxDb final : public ZelxIDb
{
public:
    KvDbObject* Open(KvDbObjectId id, KvDb::OpenMode mode) override;
    bool Close(KvDbObject* object) override;
    bool RegisterAccess(ZelxIDbAccess* access) override;
    bool UnregisterAccess(ZelxIDbAccess* access) override;

    bool StartTransaction() override;
    Kvad::ErrorStatus EndTransaction() override;
    Kvad::ErrorStatus AbortTransaction() override;
    void* ForwardQuery() override;

private:
    template <class Answer, class Request>
    Answer AskInTurn(Request request) const;

    /* Not owned: an accessor must unregister before it is destroyed. The set keeps each one once. */
    std::set<ZelxIDbAccess*> m_accessors;
};
