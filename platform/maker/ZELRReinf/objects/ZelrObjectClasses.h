#pragma once

// The classes of reinforcement objects, and the objects that refer to them.

#include "HwManipulators.h"
#include "ZelrObject.h"

#include <map>

/// Declares a class that adds only its run-time identity to `Parent`.
#define ZELR_DECLARE_OBJECT_CLASS(Class, Parent)                                                             \
    class ZELRREINF_EXPORT Class : public Parent                                                             \
    {                                                                                                        \
    public:                                                                                                  \
        KVRX_DECLARE_MEMBERS(Class)                                                                          \
        using Parent::Parent;                                                                                \
    }

ZELR_DECLARE_OBJECT_CLASS(ZelrReShape, ZelrObject);
ZELR_DECLARE_OBJECT_CLASS(ZelrRePointShape, ZelrObject);
ZELR_DECLARE_OBJECT_CLASS(ZelrSlabReinforcement, ZelrObject);
ZELR_DECLARE_OBJECT_CLASS(ZelrReBarPull, ZelrObject);
ZELR_DECLARE_OBJECT_CLASS(ZelrReBarSpringPull, ZelrObject);
ZELR_DECLARE_OBJECT_CLASS(ZelrReSurfacePull, ZelrObject);
ZELR_DECLARE_OBJECT_CLASS(ZelrReNetSidePull, ZelrObject);
ZELR_DECLARE_OBJECT_CLASS(ZelrReCompoundTablet, ZelrObject);
ZELR_DECLARE_OBJECT_CLASS(ZelrAssociation, ZelrObject);

class ZELRREINF_EXPORT ZelrAsTabletNumber : public ZelrAssociation
{
public:
    KVRX_DECLARE_MEMBERS(ZelrAsTabletNumber)

    ZelrAsTabletNumber() : ZelrAssociation(ZELR_OBJ_AS_TABLETNUMBER) {}
};

/// Many bars along a base line. It fits a bar to its ends by stretching the first segment.
class ZELRREINF_EXPORT ZelrReDistribution : public ZelrObject, private ZelrIGeometryAdaptor
{
public:
    KVRX_DECLARE_MEMBERS(ZelrReDistribution)

    using ZelrObject::ZelrObject;

    ZelrIGeometryAdaptor* GetGeometryAdaptor() override { return this; }

private:
    void Adapt(ZelrHwIData bar, const ZelrBarEnds& ends, int zone) override;
    ZelrBarEnds GetReferencePoints(ZelrHwIData bar) const override;
};

/// The part of an object that refers to another one.
class ZELRREINF_EXPORT ZelrReference
{
public:
    HwObjectClient& GetObjectClient() { return m_client; }

    /// The id that the object client opens.
    KvDbObjectId GetObjectId() const { return m_objectId; }

private:
    KvDbObjectId m_objectId;
    HwObjectClient m_client{&m_objectId};
};

/// The label of one entry of a reinforcement.
class ZELRREINF_EXPORT ZelrReTablet : public ZelrObject, public ZelrReference
{
public:
    KVRX_DECLARE_MEMBERS(ZelrReTablet)

    ZelrReTablet() : ZelrObject(ZELR_OBJ_TABLET) {}

    void SetReinforcement(KvDbObjectId entityId, int shapeIndex, int subIndex);

    /// The id of the reinforcement's entity.
    KvDbObjectId GetReinforcementId() const { return m_reinforcementId; }
    int GetReinforcementShapeIdx() const { return m_shapeIndex; }
    int GetSubIndex() const { return m_subIndex; }

private:
    KvDbObjectId m_reinforcementId;
    int m_shapeIndex = 0;
    int m_subIndex = 0;
};

/// Refers to something that hangs on a reinforcement object.
class ZELRREINF_EXPORT ZelrEar : public KvDbObject, public ZelrReference
{
public:
    KVRX_DECLARE_MEMBERS(ZelrEar)
};

/// A structural member with the contours that its reinforcement lies in.
class ZELRREINF_EXPORT ZelrElement : public KvDbObject
{
public:
    KVRX_DECLARE_MEMBERS(ZelrElement)

    void SetContour(KvDbObjectId reinforcementId, KvDbObjectId contourId);

    /// The null id for reinforcement of another element.
    KvDbObjectId GetContourFromReinforcement(KvDbObjectId reinforcementId) const;

private:
    std::map<KvDbObjectId, KvDbObjectId> m_contours;
};
