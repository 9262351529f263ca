#pragma once

#include "KvadErrorStatus.h"
#include "kvdb_export.h"

/// What the DWG and DXF filers share: a status that keeps the first failure.
class KVDB_EXPORT KvDbFiler
{
public:
    virtual ~KvDbFiler() = default;

    Kvad::ErrorStatus filerStatus() const { return m_status; }

    /// Records a failure, unless there has been one already. Answers the filer's status.
    Kvad::ErrorStatus setFilerStatus(Kvad::ErrorStatus status)
    {
        if (m_status == Kvad::eOk)
            m_status = status;
        return m_status;
    }

private:
    Kvad::ErrorStatus m_status = Kvad::eOk;
};
