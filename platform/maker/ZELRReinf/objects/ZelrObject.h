#pragma once

#include "ZelrKinds.h"
#include "ZelrRealBar.h"
#include "ZeltObject.h"

#include <memory>
#include <vector>

struct ZelrBarEnds
{
    KvGePoint3d start;
    KvGePoint3d end;
};

/// Fits the bars of a distribution whose bars differ in length.
class ZELRREINF_EXPORT ZelrIGeometryAdaptor
{
public:
    /// Gives `bar` the size for these ends, without moving it there.
    virtual void Adapt(ZelrHwIData bar, const ZelrBarEnds& ends, int zone) = 0;
    /// The two points of `bar` that belong on the ends.
    virtual ZelrBarEnds GetReferencePoints(ZelrHwIData bar) const = 0;

protected:
    ~ZelrIGeometryAdaptor() = default;
};

/// Notes the changes of an object.
class ZelrIModifyLog
{
public:
    void AddEntry() { ++m_entries; }
    int GetEntryCount() const { return m_entries; }

private:
    int m_entries = 0;
};

/// A reinforcement object, with the attributes of its kind. Transforming or updating one that is in a
/// database and not open for write throws `std::logic_error`; overwriting it answers `eNotOpenForWrite` and
/// a write of its data answers false, both changing nothing.
class ZELRREINF_EXPORT ZelrObject : public ZelrStoredData<ZeltObject>
{
public:
    KVRX_DECLARE_MEMBERS(ZelrObject)

    explicit ZelrObject(long kind);

    /// A new object of the class that goes with `kind`.
    static std::unique_ptr<ZelrObject> Create(long kind);

    /// The object whose data part `data` is, or null.
    static ZelrObject* Owning(ZelrHwIData data) { return dynamic_cast<ZelrObject*>(data.GetData()); }

    /// The name of the kind in the object maps.
    const wchar_t* GetName() const override;

    /// Takes over the attributes of an object of the same kind; `eNotOpenForWrite` while it may not change.
    Kvad::ErrorStatus copyFrom(const KvRxObject* source) override;

    /// Moves the frame. The real bar follows with the next update.
    virtual void TransformBy(const KvGeMatrix3d& transform);
    /// Makes the shape data and the real bar anew, after fitting a bound bar to its changed shape codes.
    virtual void Update();
    /// Updates, and stores the bar's length.
    virtual void UpdateWithLength();

    /// The null id for an index out of range.
    virtual KvDbObjectId GetLinkId(int index) const;
    void AddLink(KvDbObjectId id) { m_links.push_back(id); }

    /// Null unless the object is a distribution.
    virtual ZelrIGeometryAdaptor* GetGeometryAdaptor() { return nullptr; }

    /// Null for a kind without one.
    ZelrRealBar* GetRealBar();
    ZelrHookAngles GetHookAngles();

    /// Appends a sub-shape, whose polygon is in the object's frame.
    void AddSubShape(const ZelrPolygon& polygon);
    /// In the world; empty for an index out of range.
    ZelrPolygon GetSubShape(int index);

    const std::vector<KvDbObjectId>& GetEars() const { return m_ears; }
    void AddEar(KvDbObjectId id) { m_ears.push_back(id); }

    ZelrIModifyLog& GetModifyLog() { return m_modifyLog; }

    /// 1 for a bar that was exploded from a net.
    int GetNetBarMode() const { return m_netBarMode; }
    void SetNetBarMode(int mode) { m_netBarMode = mode; }

protected:
    bool IsWritable() const override { return isWriteEnabled(); }

private:
    void RequireWriteAccess() const;

    long m_kind;
    std::vector<KvDbObjectId> m_links;
    std::vector<KvDbObjectId> m_ears;
    ZelrIModifyLog m_modifyLog;
    int m_netBarMode = 0;
};
