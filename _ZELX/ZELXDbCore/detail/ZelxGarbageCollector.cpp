#include "detail/ZelxGarbageCollector.h"

#include "ZelxManipulator.h"

namespace {

void EraseIfPossible(KvDbObjectId id)
{
    ZelxTManipulator<KvDbObject> manipulator;
    manipulator.SetObjectId(id);
    if (KvDbObject* object = manipulator.Open(KvDb::kForWrite))
        object->erase(true);
}

} // namespace

Kvad::ErrorStatus ZelxGarbageCollector::Purge()
{
    ZelxIDb* database = ZelxCoreDatabase::Find();
    if (!database)
        return Kvad::eNotApplicable;

    database->StartTransaction();
    // An erase may lead a client to collect further ids, which this purge then takes too.
    while (!m_ids.empty()) {
        const KvDbObjectId id = *m_ids.begin();
        EraseIfPossible(id);
        m_ids.erase(id);
    }
    return database->EndTransaction();
}
