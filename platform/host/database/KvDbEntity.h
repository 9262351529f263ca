#pragma once

#include "KvDbObject.h"

class KvGeMatrix3d;

/// A database object that is drawn.
class KVDB_EXPORT KvDbEntity : public KvDbObject
{
public:
    KVRX_DECLARE_MEMBERS(KvDbEntity)

    /// `eNotApplicable` unless the class has geometry.
    virtual Kvad::ErrorStatus transformBy(const KvGeMatrix3d& transform);

    /// Says whether the entity has to be drawn again.
    void recordGraphicsModified(bool modified = true) { m_graphicsModified = modified; }
    bool isGraphicsModified() const { return m_graphicsModified; }

private:
    bool m_graphicsModified = false;
};
