#include "detail/ZelxSvDbService.h"

#include "ZeltDictionaryObject.h"
#include "ZeltEntity.h"
#include "ZeltObject.h"
#include "detail/Singleton.h"
#include "detail/ZelxActionCollector.h"
#include "detail/ZelxDb.h"
#include "detail/ZelxDictionaryAccess.h"
#include "detail/ZelxGarbageCollector.h"

ZelxIDb* ZelxSvDbService::GetDb()
{
    return Singleton<ZelxDb>();
}

ZelxIDictionaryAccess* ZelxSvDbService::CreateDictionaryAccess(KvDbDatabase* database)
{
    return new (std::nothrow) ZelxDictionaryAccess(database);
}

ZelxIGarbageCollector* ZelxSvDbService::GetGarbageCollector()
{
    return Singleton<ZelxGarbageCollector>();
}

ZelxIActionCollector* ZelxSvDbService::GetActionCollector()
{
    // By the time this module goes, the code of an action that never ran may have gone with its own module.
    return UndestroyedSingleton<ZelxActionCollector>();
}

HwIData* ZelxSvDbService::GetData(KvRxObject* object)
{
    if (ZeltObject* plainObject = ZeltObject::cast(object))
        return plainObject;
    if (ZeltDictionaryObject* dictionary = ZeltDictionaryObject::cast(object))
        return dictionary;
    return ZeltEntity::cast(object);
}
