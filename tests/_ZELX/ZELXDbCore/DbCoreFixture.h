#pragma once

#include "Host.h"
#include "KvDbHostApplicationServices.h"
#include "ZelxManipulator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

/// A host with the module loaded. No test may leave an object open or a transaction running.
class DbCoreFixture : public testing::Test
{
protected:
    static constexpr const wchar_t* kModule = L"ZELXDbCore.nmx";

    DbCoreFixture() { m_host.Load(kModule); }

    void TearDown() override
    {
        EXPECT_EQ(NumOpenObjects(), 0);
        EXPECT_EQ(NumHostTransactions(), 0);
    }

    static ZelxISvDb& Service() { return *FindService<ZelxISvDb>(L"ZELX_SRV_DBCORE"); }
    static ZelxIDb& Db() { return *Service().GetDb(); }

    int NumOpenObjects() const { return m_host.Drawing().numOpenObjects(); }

    static KvDbTransactionManager& HostTransactions()
    {
        return *kvdbHostApplicationServices()->transactionManager();
    }
    static int NumHostTransactions() { return HostTransactions().numActiveTransactions(); }

    template <class Object = ZeltObject>
    KvDbObjectId Add()
    {
        return m_host.Drawing().addClosed(std::make_unique<Object>());
    }

    KvDbObjectId AddErased()
    {
        const KvDbObjectId id = Add();
        ZelxTManipulator<KvDbObject> manipulator;
        manipulator.SetObjectId(id);
        manipulator.Open(KvDb::kForWrite)->erase();
        return id;
    }

    Host m_host;
};

using Calls = std::vector<std::string>;

/// An accessor that notes its calls. It handles `object` for every id, and nothing while that is null.
struct AccessSpy final : ZelxIDbAccess
{
    KvDbObject* Open(KvDbObjectId, KvDb::OpenMode mode) override
    {
        calls.emplace_back(mode == KvDb::kForWrite ? "write" : "read");
        return object;
    }

    bool Close(KvDbObject* closed) override
    {
        calls.emplace_back("close");
        return object && closed == object;
    }

    KvDbObject* object = nullptr;
    Calls calls;
};
