/*
 * Finds the polyline kept in a named block record of the working drawing, or creates it, and
 * returns it open for writing. The record is opened or added first, then searched, and appended to
 * only if the search finds nothing. A failure to reach the record or to append gives null. A
 * polyline that was found still has its earlier vertices.
 */
#include "presenters/detail/PathPolyline.h"

#include "KvDbBlockTable.h"
#include "KvDbDatabase.h"
#include "KvDbHostApplicationServices.h"

namespace ZeltShape {
namespace {

constexpr const wchar_t* kRecordName = L"_ZELTPathExtrusion";

Opened<KvDbBlockTable> OpenBlockTable(const KvDbDatabase& drawing, KvDb::OpenMode mode)
{
    KvDbBlockTable* table = nullptr;
    return Opened<KvDbBlockTable>(drawing.getSymbolTable(table, mode) == Kvad::eOk ? table : nullptr);
}

Opened<KvDbBlockTableRecord> AddRecord(const KvDbDatabase& drawing)
{
    auto record = std::make_unique<KvDbBlockTableRecord>();
    record->setName(kRecordName);
    const Opened<KvDbBlockTable> table = OpenBlockTable(drawing, KvDb::kForWrite);
    if (!table || table->add(record.get()) != Kvad::eOk)
        return nullptr;
    // The table holds the record by now, so it is released instead of deleted; after a failed add
    // the unique_ptr deletes it.
    return Opened<KvDbBlockTableRecord>(record.release());
}

Opened<KvDbBlockTableRecord> OpenRecord(const KvDbDatabase& drawing)
{
    Opened<KvDbBlockTable> table = OpenBlockTable(drawing, KvDb::kForRead);
    if (!table)
        return nullptr;
    KvDbBlockTableRecord* record = nullptr;
    // Opened for writing because a polyline may have to be appended.
    const Kvad::ErrorStatus status = table->getAt(kRecordName, record, KvDb::kForWrite);
    // The table is let go here because AddRecord opens it again for writing.
    table.reset();

    // Only a missing name leads to a new record; other failures give null.
    if (status == Kvad::eKeyNotFound)
        return AddRecord(drawing);
    return Opened<KvDbBlockTableRecord>(status == Kvad::eOk ? record : nullptr);
}

Opened<KvDbPolyline> OpenFirstPolyline(KvDbBlockTableRecordIterator& entities)
{
    for (entities.start(); !entities.done(); entities.step()) {
        KvDbEntity* entity = nullptr;
        // An entity that cannot be opened is passed over, even if it is the polyline, and a new
        // one may then be appended.
        if (entities.getEntity(entity, KvDb::kForWrite) != Kvad::eOk)
            continue;
        if (KvDbPolyline* polyline = KvDbPolyline::cast(entity))
            return Opened<KvDbPolyline>(polyline);
        // No holder has taken this entity, so it must be closed by hand or it would stay open.
        entity->close();
    }
    return nullptr;
}

Opened<KvDbPolyline> AppendPolyline(KvDbBlockTableRecord& record)
{
    auto polyline = std::make_unique<KvDbPolyline>();
    if (record.appendKvDbEntity(polyline.get()) != Kvad::eOk)
        return nullptr;
    return Opened<KvDbPolyline>(polyline.release());
}

} // namespace

Opened<KvDbPolyline> OpenPathPolyline()
{
    const KvDbDatabase* drawing = kvdbHostApplicationServices()->workingDatabase();
    const Opened<KvDbBlockTableRecord> record = drawing ? OpenRecord(*drawing) : nullptr;
    KvDbBlockTableRecordIterator* iterator = nullptr;
    if (!record || record->newIterator(iterator) != Kvad::eOk)
        return nullptr;

    // Declared after the record, so the iterator is deleted before the record is let go.
    const std::unique_ptr<KvDbBlockTableRecordIterator> entities(iterator);
    if (Opened<KvDbPolyline> polyline = OpenFirstPolyline(*entities))
        return polyline;
    return AppendPolyline(*record);
}

} // namespace ZeltShape
