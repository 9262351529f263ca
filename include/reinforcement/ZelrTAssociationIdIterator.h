#pragma once

#include "HwISvDb.h"
#include "OpenedObject.h"
#include "ZelrIterators.h"

/// Walks the ids in the dictionary that is named after the data name of `Association`, and keeps that
/// dictionary open for read. There are none without it or without the database service.
template <class Association>
class ZEL_INTERFACE ZelrTAssociationIdIterator : public ZelrIteratorBase<KvDbObjectId>
{
public:
    ZelrTAssociationIdIterator() { ZelrTAssociationIdIterator::Init(); }

    bool More() const final { return m_ids->More(); }
    KvDbObjectId Current() const final { return m_ids->Current(); }

    /// Opens the dictionary anew, as construction does, and stands at its first accepted id.
    virtual void Init()
    {
        m_ids.reset();
        m_entry.reset();

        HwISvDb* service = HwISvDb::Find();
        HwIRootProvider* provider = service ? service->GetProvider() : nullptr;
        if (HwIRootHolder* holder = provider ? provider->GetHolder() : nullptr) {
            m_entry.reset(OpenEntry(*holder, Association().GetName()));
            provider->Release(holder);
        }
        m_ids = std::make_unique<ZelrIdIterator>(KvDbDictionary::cast(m_entry.get()));
        First();
    }

private:
    static KvDbObject* OpenEntry(HwIRootHolder& holder, const ZELTString& name)
    {
        KvDbObject* entry = nullptr;
        if (KvDbDictionary* root = holder.GetDictionary()) {
            root->getAt(name.GetString(), entry, KvDb::kForRead);
            holder.Release(root);
        }
        return entry;
    }

    void Restart() final { m_ids->First(); }
    void Step() final { m_ids->Next(); }

    Opened<KvDbObject> m_entry;
    std::unique_ptr<ZelrIdIterator> m_ids;
};
