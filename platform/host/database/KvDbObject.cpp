#include "KvDbObject.h"

#include "KvDbHostApplicationServices.h"
#include "detail/ObjectTable.h"

#include <algorithm>
#include <iterator>

KVRX_DEFINE_MEMBERS(KvDbObject, KvRxObject)

class KvDbObjectOpening
{
public:
    static Kvad::ErrorStatus open(KvDbObject*& object, KvDbObjectId id, KvDb::OpenMode mode, bool openErased)
    {
        using Opener = KvDbObject::Opener;
        const Opener opener = mode == KvDb::kForWrite ? Opener::Writer : Opener::Reader;
        return KvDbObject::open(object, id, mode, openErased, opener);
    }
};

Kvad::ErrorStatus kvdbOpenKvDbObject(KvDbObject*& object, KvDbObjectId id, KvDb::OpenMode mode,
                                     bool openErased)
{
    return KvDbObjectOpening::open(object, id, mode, openErased);
}

bool KvDbObject::isWriteEnabled() const
{
    return !m_database || isOpenBy(Opener::Writer) || m_transactionMode == KvDb::kForWrite;
}

Kvad::ErrorStatus KvDbObject::close()
{
    if (!m_database)
        return Kvad::eNotInDatabase;
    if (!isOpen())
        return Kvad::eNotOpen;

    const auto latestDirectOpen = std::ranges::find_if(
        m_openers.rbegin(), m_openers.rend(), [](Opener opener) { return opener != Opener::Transaction; });
    if (latestDirectOpen != m_openers.rend())
        m_openers.erase(std::next(latestDirectOpen).base());
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbObject::upgradeOpen()
{
    if (isOpenBy(Opener::Writer))
        return Kvad::eOpenForWrite;
    const auto numReaders = std::ranges::count(m_openers, Opener::Reader);
    if (numReaders != 1)
        return numReaders == 0 ? Kvad::eNotOpen : Kvad::eOpenForRead;

    std::ranges::replace(m_openers, Opener::Reader, Opener::Writer);
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbObject::erase(bool erasing)
{
    if (!m_database)
        return Kvad::eNotInDatabase;
    if (!isWriteEnabled())
        return Kvad::eNotOpenForWrite;
    if (m_erased == erasing)
        return erasing ? Kvad::eErased : Kvad::eNotApplicable;

    kvdbHostApplicationServices()->transactionManager()->recordUndo(m_id, m_erased);
    m_erased = erasing;
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbObject::copyFrom(const KvRxObject*)
{
    return Kvad::eNotApplicable;
}

Kvad::ErrorStatus KvDbObject::open(KvDbObject*& object, KvDbObjectId id, KvDb::OpenMode mode, bool openErased,
                                   Opener opener)
{
    object = nullptr;
    KvDbObject* found = ObjectTable::instance().find(id);
    if (!found)
        return id.isNull() ? Kvad::eNullObjectId : Kvad::eNotInDatabase;
    if (const Kvad::ErrorStatus refusal = found->checkOpen(mode, openErased); refusal != Kvad::eOk)
        return refusal;

    found->m_openers.push_back(opener);
    object = found;
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbObject::checkOpen(KvDb::OpenMode mode, bool openErased) const
{
    if (m_erased && !openErased)
        return Kvad::eErased;
    if (isOpenBy(Opener::Writer))
        return Kvad::eOpenForWrite;
    if (mode == KvDb::kForWrite && isOpenBy(Opener::Reader))
        return Kvad::eOpenForRead;
    return Kvad::eOk;
}

bool KvDbObject::isOpenBy(Opener opener) const
{
    return std::ranges::find(m_openers, opener) != m_openers.end();
}
