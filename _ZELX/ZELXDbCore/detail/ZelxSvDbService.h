#pragma once

#include "ZeltService.h"
#include "ZelxISvDb.h"

class ZelxSvDbService : public ZelxService<ZelxISvDb>
{
public:
    ZelxIDb* GetDb() override;
    ZelxIDictionaryAccess* CreateDictionaryAccess(KvDbDatabase* database) override;
    ZelxIGarbageCollector* GetGarbageCollector() override;
    ZelxIActionCollector* GetActionCollector() override;
    HwIData* GetData(KvRxObject* object) override;
};
