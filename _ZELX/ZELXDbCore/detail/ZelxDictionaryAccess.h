#pragma once

#include "ZelxIDictionaryAccess.h"

class ZelxDictionaryAccess : public ZelxIDictionaryAccess
{
public:
    /// A null `database` means the one that is being worked on now.
    explicit ZelxDictionaryAccess(KvDbDatabase* database);

    KvDbObjectId& GetDictionaryId(KvDbObjectId& id, long number, bool create) override;
    void RegisterRootDictionary(long number, KvRxClass* rxClass) override;
    void RegisterSubDictionary(long number, long parentNumber, KvRxClass* rxClass) override;
    KvRxClass* GetClass(long number) const override;

private:
    KvDbDatabase* m_database;
};
