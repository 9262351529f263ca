/*
 * Keeps block records in a list that is searched by name, and hands them out opened through their
 * ids.
 */
#include "KvDbBlockTable.h"

#include "detail/Ownership.h"

KVRX_DEFINE_MEMBERS(KvDbBlockTable, KvDbObject)

Kvad::ErrorStatus KvDbBlockTable::getAt(const wchar_t* name, KvDbBlockTableRecord*& record,
                                        KvDb::OpenMode mode) const
{
    record = nullptr;
    // A null name must not reach `find`, which would build a string from it.
    const KvDbObjectId id = name ? find(name) : KvDbObjectId();
    return id.isNull() ? Kvad::eKeyNotFound : kvdbOpenKvDbObject(record, id, mode);
}

Kvad::ErrorStatus KvDbBlockTable::add(KvDbBlockTableRecord* record)
{
    if (!record || record->name().empty() || !find(record->name()).isNull())
        return Kvad::eInvalidInput;

    KvDbObjectId id;
    const Kvad::ErrorStatus status = AddUnder(*this, record, id);
    if (status == Kvad::eOk)
        m_records.push_back(record);
    return status;
}

KvDbObjectId KvDbBlockTable::find(const std::wstring& name) const
{
    // Erased records stay in the list but are passed over, so their names can be used again.
    for (const KvDbBlockTableRecord* record : m_records) {
        if (!record->isErased() && record->name() == name)
            return record->objectId();
    }
    return {};
}
