#pragma once

#include "ZELXAttribute_export.h"
#include "ZelxIFeature.h"
#include "ZelxIObjectAttribute.h"

#include <memory>

/// Owns one feature, or none, together with its type code and an id. It has the feature service create
/// the feature, also when it is read from a drawing. A copy owns a copy of the feature.
///
/// `ZELX_PAR_TYPE` is the type code, and `ZELX_PAR_OBJECTDATA` reads the feature's data object.
class ZELXATTRIBUTE_EXPORT ZelxAFeature : public ZelxIObjectAttribute
{
public:
    static const long _version;

    ZelxAFeature() = default;
    ZelxAFeature(const ZelxAFeature& other);
    const ZelxAFeature& operator=(const ZelxAFeature& other);

    /// Replaces the feature by a new one of `type`. False when the code names none or there is no feature
    /// service; the code is kept all the same.
    bool SetType(long type);
    long GetType() const { return m_type; }

    /// Null when none is held. Valid until the next `SetType`, read or assignment.
    ZelxIFeature* GetFeature() { return m_feature.get(); }
    const ZelxIFeature* GetFeature() const { return m_feature.get(); }

    /// A number of the client's, which is filed to DWG but not to DXF.
    void SetFeatureId(unsigned long id) { m_featureId = id; }
    unsigned long GetFeatureId() const { return m_featureId; }

    using ZelxIObjectAttribute::GetValue;
    using ZelxIObjectAttribute::SetValue;
    bool GetValue(long par, long& out, int index) const override;
    bool SetValue(long par, long value, int index) override;
    bool GetValue(long par, HwIData*& out, int index) const override;

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;
    Kvad::ErrorStatus dxfInFields(KvDbDxfFiler* filer) override;
    Kvad::ErrorStatus dxfOutFields(KvDbDxfFiler* filer) const override;
    const wchar_t* GetDxfName() const override;

protected:
    void CreateFeature(long type);
    void DeleteFeature() { m_feature.reset(); }

private:
    long m_type = 0;
    std::unique_ptr<ZelxIFeature> m_feature;
    unsigned long m_featureId = 0;
};
