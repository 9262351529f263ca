#include "detail/ZelxDicAccFactory.h"

#include "KvDbDatabase.h"
#include "KvDbHostApplicationServices.h"
#include "ZelxManipulator.h"
#include "detail/ScopeExit.h"
#include "detail/ZelxDictionaryAccess.h"

#include <memory>

KvDbObjectId ZelxDicAccFactory::GetDictionaryId(KvDbDatabase* database, bool create)
{
    if (!database)
        database = kvdbHostApplicationServices()->workingDatabase();
    if (!database)
        return {};

    const KvDbObjectId parentId = GetParentId(*database, create);
    return parentId.isNull() ? KvDbObjectId() : GetEntryId(parentId, create);
}

const wchar_t* ZelxDicAccFactory::EntryName() const
{
    return GetObjectMaps(ZELTCONTEXT_FORMWORK)->Num2Dic(m_number).GetString();
}

KvDbObjectId ZelxTDicAccFactoryBase::GetEntryId(KvDbObjectId parentId, bool create)
{
    ZelxTManipulator<KvDbDictionary> manipulator;
    manipulator.SetObjectId(parentId);
    const KvDbDictionary* parent = manipulator.Open(KvDb::kForRead);
    if (!parent)
        return {};

    if (parent->has(EntryName())) {
        KvDbObjectId id;
        parent->getAt(EntryName(), id);
        return id;
    }

    KvDbDictionary* writableParent = create ? manipulator.Open(KvDb::kForWrite) : nullptr;
    return writableParent ? AddEntry(*writableParent) : KvDbObjectId();
}

KvDbObjectId ZelxTDicAccFactoryBase::AddEntry(KvDbDictionary& parent) const
{
    std::unique_ptr<KvRxObject> created(m_class ? m_class->create() : nullptr);
    KvDbDictionary* dictionary = KvDbDictionary::cast(created.get());
    KvDbObjectId id;
    if (!dictionary || parent.setAt(EntryName(), dictionary, id) != Kvad::eOk)
        return {};

    [[maybe_unused]] const KvRxObject* ownedByDatabase = created.release();
    dictionary->close();
    return id;
}

KvDbObjectId ZelxTDicAccRootFactory::GetParentId(KvDbDatabase& database, bool)
{
    return database.namedObjectsDictionaryId();
}

KvDbObjectId ZelxTDicAccSubFactory::GetParentId(KvDbDatabase& database, bool create)
{
    // Being asked again on the way up means that the dictionary is its own ancestor.
    if (m_seekingParent)
        return {};

    m_seekingParent = true;
    const ScopeExit endSearch([this] { m_seekingParent = false; });
    KvDbObjectId parentId;
    return ZelxDictionaryAccess(&database).GetDictionaryId(parentId, m_parentNumber, create);
}
