/*
 * Owns its objects and gives each an id in a table shared by all databases. Every object enters
 * through `adopt`; those added later are also recorded for undo.
 */
#include "KvDbDatabase.h"

#include "KvDbBlockTable.h"
#include "KvDbDictionary.h"
#include "KvDbHostApplicationServices.h"
#include "detail/ObjectTable.h"

#include <algorithm>

KvDbDatabase::KvDbDatabase()
{
    // The two root objects bypass `addClosed`, so no transaction has an undo record of their
    // creation.
    m_namedObjects = adopt(std::make_unique<KvDbDictionary>());
    m_blockTable = adopt(std::make_unique<KvDbBlockTable>());
}

KvDbDatabase::~KvDbDatabase()
{
    // The ids go while the objects still exist, as members are destroyed only after this body.
    for (const auto& object : m_objects)
        ObjectTable::instance().remove(object->objectId());

    KvDbHostApplicationServices* host = kvdbHostApplicationServices();
    if (host->workingDatabase() == this)
        host->setWorkingDatabase(nullptr);
}

Kvad::ErrorStatus KvDbDatabase::getSymbolTable(KvDbBlockTable*& table, KvDb::OpenMode mode) const
{
    return kvdbOpenKvDbObject(table, m_blockTable, mode);
}

Kvad::ErrorStatus KvDbDatabase::addKvDbObject(KvDbObjectId& id, KvDbObject* object)
{
    id.setNull();
    if (!object)
        return Kvad::eInvalidInput;
    if (object->database())
        return Kvad::eAlreadyInDatabase;

    // Ownership passes only here, after both checks, so a refused object stays the caller's.
    id = addClosed(std::unique_ptr<KvDbObject>(object));
    return kvdbOpenKvDbObject(object, id, KvDb::kForWrite);
}

KvDbObjectId KvDbDatabase::addClosed(std::unique_ptr<KvDbObject> object)
{
    if (!object)
        return {};

    const KvDbObjectId id = adopt(std::move(object));
    // Records the state before the addition as erased, so that undoing it erases the object.
    kvdbHostApplicationServices()->transactionManager()->recordUndo(id, /*erased=*/true);
    return id;
}

int KvDbDatabase::numOpenObjects() const
{
    return static_cast<int>(std::ranges::count_if(m_objects, &KvDbObject::isOpen));
}

KvDbObjectId KvDbDatabase::adopt(std::unique_ptr<KvDbObject> object)
{
    // Refers to the object itself, not to its slot, so it holds when the list grows.
    KvDbObject& resident = *m_objects.emplace_back(std::move(object));
    resident.m_database = this;
    resident.m_id = ObjectTable::instance().add(resident);
    return resident.m_id;
}
