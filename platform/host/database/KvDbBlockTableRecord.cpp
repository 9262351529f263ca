/*
 * Keeps a block's entities as ids in order of addition and walks a copy of that list in either
 * direction.
 */
#include "KvDbBlockTableRecord.h"

#include "detail/Ownership.h"

void KvDbBlockTableRecordIterator::start(bool atBeginning, bool skipErased)
{
    // Starts one place outside the list, so that the step lands on the first candidate: with three
    // ids, backwards, 3 becomes 2.
    m_position = atBeginning ? -1 : std::ssize(m_ids);
    step(atBeginning, skipErased);
}

void KvDbBlockTableRecordIterator::step(bool forward, bool skipErased)
{
    // Moves at least once. `done` is tested before the index is used, so a run of erased entities
    // ends just outside the list.
    do {
        m_position += forward ? 1 : -1;
    } while (skipErased && !done() && m_ids[m_position].isErased());
}

Kvad::ErrorStatus KvDbBlockTableRecordIterator::getEntity(KvDbEntity*& entity, KvDb::OpenMode mode) const
{
    entity = nullptr;
    return done() ? Kvad::eOutOfRange : kvdbOpenKvDbObject(entity, m_ids[m_position], mode);
}

KVRX_DEFINE_MEMBERS(KvDbBlockTableRecord, KvDbObject)

Kvad::ErrorStatus KvDbBlockTableRecord::setName(const wchar_t* name)
{
    // The table checks that names are unique only when a record is added, so a later renaming
    // could break that.
    if (database())
        return Kvad::eAlreadyInDatabase;
    if (!name || !*name)
        return Kvad::eInvalidInput;
    m_name = name;
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbBlockTableRecord::appendKvDbEntity(KvDbEntity* entity)
{
    KvDbObjectId id;
    const Kvad::ErrorStatus status = AddUnder(*this, entity, id);
    if (status == Kvad::eOk)
        m_entities.push_back(id);
    return status;
}

Kvad::ErrorStatus KvDbBlockTableRecord::newIterator(KvDbBlockTableRecordIterator*& iterator, bool atBeginning,
                                                    bool skipErased) const
{
    iterator = new KvDbBlockTableRecordIterator(m_entities);
    iterator->start(atBeginning, skipErased);
    return Kvad::eOk;
}
