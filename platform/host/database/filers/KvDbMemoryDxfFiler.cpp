#include "KvDbMemoryDxfFiler.h"

Kvad::ErrorStatus KvDbMemoryDxfFiler::readGroup(KvDbDxfGroup& group)
{
    m_positionOfLastRead = m_position;
    if (numUnreadGroups() == 0) {
        group = KvDbDxfGroup();
        return Kvad::eEndOfFile;
    }
    group = m_groups[m_position++];
    return Kvad::eOk;
}

void KvDbMemoryDxfFiler::pushBackGroup()
{
    m_position = m_positionOfLastRead;
}

Kvad::ErrorStatus KvDbMemoryDxfFiler::appendGroup(KvDbDxfGroup group)
{
    m_groups.push_back(std::move(group));
    return Kvad::eOk;
}
