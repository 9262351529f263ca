#pragma once

#include "ZelrObjectClasses.h"

/// What is drawn for a reinforcement object. It has data of its own, which changes only while the entity
/// may, and refers to that object.
class ZELRREINF_EXPORT ZelrEntity : public KvDbEntity, public ZelrData, public ZelrReference
{
public:
    KVRX_DECLARE_MEMBERS(ZelrEntity)

    explicit ZelrEntity(KvDbObjectId objectId);

protected:
    bool IsWritable() const override { return isWriteEnabled(); }
};

ZELR_DECLARE_OBJECT_CLASS(ZelrEnReinforcement, ZelrEntity);
ZELR_DECLARE_OBJECT_CLASS(ZelrEnDistribution, ZelrEnReinforcement);
