#pragma once

#include "ZelxIGarbageCollector.h"

#include <set>

class ZelxGarbageCollector final : public ZelxIGarbageCollector
{
public:
    void Collect(KvDbObjectId id) override { m_ids.insert(id); }
    Kvad::ErrorStatus Purge() override;

private:
    std::set<KvDbObjectId> m_ids;
};
