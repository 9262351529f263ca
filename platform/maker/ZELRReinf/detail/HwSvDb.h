#pragma once

#include "HwISvDb.h"
#include "ZeltService.h"

/// Opens objects directly. Its root is the working drawing's dictionary of named objects.
class HwSvDb final : public ZelrService<HwISvDb>, ZelxIDbAccess, HwIRootProvider, HwIRootHolder
{
public:
    ZelxIDbAccess* GetDb() override { return this; }
    HwIData* GetData(KvDbObject* object) override;
    HwIRootProvider* GetProvider() override { return this; }

private:
    KvDbObject* Open(KvDbObjectId id, KvDb::OpenMode mode) override;
    bool Close(KvDbObject* object) override;

    HwIRootHolder* GetHolder() override;
    void Release(HwIRootHolder*) override {}

    KvDbDictionary* GetDictionary() override;
    void Release(KvDbDictionary* dictionary) override;
};
