/*
 * Gives access to database objects through a single object that plays every role: it hands itself
 * out as database, root provider and root holder. A caller gets a holder only while there is a
 * working drawing.
 */
#include "detail/HwSvDb.h"

#include "HwIData.h"
#include "KvDbDatabase.h"
#include "KvDbDictionary.h"
#include "KvDbHostApplicationServices.h"

HwIData* HwSvDb::GetData(KvDbObject* object)
{
    return dynamic_cast<HwIData*>(object);
}

KvDbObject* HwSvDb::Open(KvDbObjectId id, KvDb::OpenMode mode)
{
    // Stays null if the call below delivers no object; its status is not passed on.
    KvDbObject* object = nullptr;
    kvdbOpenKvDbObject(object, id, mode);
    return object;
}

bool HwSvDb::Close(KvDbObject* object)
{
    return object && object->close() == Kvad::eOk;
}

HwIRootHolder* HwSvDb::GetHolder()
{
    return kvdbHostApplicationServices()->workingDatabase() ? this : nullptr;
}

KvDbDictionary* HwSvDb::GetDictionary()
{
    const KvDbDatabase* drawing = kvdbHostApplicationServices()->workingDatabase();
    // The dictionary is left open for read, and Release closes it.
    return drawing ? KvDbDictionary::cast(Open(drawing->namedObjectsDictionaryId(), KvDb::kForRead))
                   : nullptr;
}

void HwSvDb::Release(KvDbDictionary* dictionary)
{
    Close(dictionary);
}
