#pragma once

#include "KvDbObjectId.h"
#include "KvRxObject.h"
#include "KvadErrorStatus.h"

#include <optional>
#include <vector>

class KvDbDatabase;
class KvDbObject;

namespace KvDb {

enum OpenMode
{
    kForRead = 0,
    kForWrite = 1,
};

} // namespace KvDb

/// Opens an object for many readers or for one writer; the caller closes it. `object` is null on failure.
KVDB_EXPORT Kvad::ErrorStatus kvdbOpenKvDbObject(KvDbObject*& object, KvDbObjectId id, KvDb::OpenMode mode,
                                                 bool openErased = false);

/// An object that can live in a database. Its creator owns it, and may change it freely, until it is added
/// to one; from then on the database owns it and it is reached by opening its id.
class KVDB_EXPORT KvDbObject : public KvRxObject
{
public:
    KVRX_DECLARE_MEMBERS(KvDbObject)

    KvDbObject() = default;

    /// Null while the object is in no database.
    KvDbObjectId objectId() const { return m_id; }
    KvDbDatabase* database() const { return m_database; }

    bool isErased() const { return m_erased; }
    bool isWriteEnabled() const;

    /// Ends the latest direct open. A transaction's hold lasts until the transaction is over, so closing an
    /// object that only a transaction holds is harmless.
    Kvad::ErrorStatus close();

    /// Turns the only open for read into one for write; `eOpenForRead` while there are other readers.
    Kvad::ErrorStatus upgradeOpen();

    /// Erases the object or, with false, brings it back. It must be in a database and open for write.
    Kvad::ErrorStatus erase(bool erasing = true);

    /// Takes over the data of an object of the same class; `eNotApplicable` unless the class can.
    virtual Kvad::ErrorStatus copyFrom(const KvRxObject* source);

protected:
    /// An object's place in a database is neither copied nor assigned.
    KvDbObject(const KvDbObject& other) : KvRxObject(other) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): nothing is assigned.
    KvDbObject& operator=(const KvDbObject&) { return *this; }

private:
    friend class KvDbDatabase;
    friend class KvDbTransactionManager;
    friend class KvDbObjectOpening; // of kvdbOpenKvDbObject, which a DLL cannot befriend

    enum class Opener
    {
        Reader,
        Writer,
        Transaction,
    };

    static Kvad::ErrorStatus open(KvDbObject*& object, KvDbObjectId id, KvDb::OpenMode mode, bool openErased,
                                  Opener opener);
    Kvad::ErrorStatus checkOpen(KvDb::OpenMode mode, bool openErased) const;
    bool isOpenBy(Opener opener) const;
    bool isOpen() const { return !m_openers.empty() || m_transactionMode; }

    KvDbObjectId m_id;
    KvDbDatabase* m_database = nullptr;
    bool m_erased = false;
    std::vector<Opener> m_openers;
    std::optional<KvDb::OpenMode> m_transactionMode;
};

/// Opens an object of the class `Object`; one of another class gives `eWrongObjectType` and stays closed.
template <class Object>
Kvad::ErrorStatus kvdbOpenKvDbObject(Object*& object, KvDbObjectId id, KvDb::OpenMode mode,
                                     bool openErased = false)
{
    KvDbObject* opened = nullptr;
    const Kvad::ErrorStatus status = kvdbOpenKvDbObject(opened, id, mode, openErased);
    object = dynamic_cast<Object*>(opened);
    if (!opened || object)
        return status;

    opened->close();
    return Kvad::eWrongObjectType;
}
