#pragma once

#include "KvDbDxfFiler.h"

#include <vector>

/// A DXF filer over groups in memory. Writes append and reads begin at the front, so one filer can read
/// back what it was given.
class KVDB_EXPORT KvDbMemoryDxfFiler : public KvDbDxfFiler
{
public:
    using Groups = std::vector<KvDbDxfGroup>;

    KvDbMemoryDxfFiler() = default;
    explicit KvDbMemoryDxfFiler(Groups groups) : m_groups(std::move(groups)) {}

    const Groups& groups() const { return m_groups; }
    std::size_t numUnreadGroups() const { return m_groups.size() - m_position; }

    Kvad::ErrorStatus readGroup(KvDbDxfGroup& group) override;
    void pushBackGroup() override;

protected:
    Kvad::ErrorStatus appendGroup(KvDbDxfGroup group) override;

private:
    Groups m_groups;
    std::size_t m_position = 0;
    std::size_t m_positionOfLastRead = 0;
};
