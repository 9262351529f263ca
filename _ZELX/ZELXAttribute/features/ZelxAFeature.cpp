#include "ZelxAFeature.h"

#include "DwgFiling.h"
#include "DxfFiling.h"
#include "ZelServices.h"
#include "ZelxISvFeature.h"
#include "detail/ParamTable.h"
#include "detail/ZelxMakeDxfName.h"
#include "zelx_paramList.h"

const long ZelxAFeature::_version = 2;

namespace {

constexpr long kVersionWithFeatureId = 2;

/// A feature that has no DXF form says so with `eNotImplementedYet`, which is no failure of its holder.
Kvad::ErrorStatus StatusAfterFeature(Kvad::ErrorStatus featureStatus, const KvDbDxfFiler& filer)
{
    const bool failed = featureStatus != Kvad::eOk && featureStatus != Kvad::eNotImplementedYet;
    return failed ? featureStatus : filer.filerStatus();
}

} // namespace

ZelxAFeature::ZelxAFeature(const ZelxAFeature& other) : ZelxIObjectAttribute(other)
{
    *this = other;
}

const ZelxAFeature& ZelxAFeature::operator=(const ZelxAFeature& other)
{
    if (this == &other)
        return *this;

    m_type = other.m_type;
    m_featureId = other.m_featureId;
    DeleteFeature();
    if (other.m_feature)
        m_feature.reset(other.m_feature->CreateCopy());
    return *this;
}

bool ZelxAFeature::SetType(long type)
{
    CreateFeature(type);
    return m_feature != nullptr;
}

void ZelxAFeature::CreateFeature(long type)
{
    DeleteFeature();
    m_type = type;
    if (auto* service = FindServiceByNumber<ZelxISvFeature>(ZELTCONTEXT_FORMWORK, ZELX_SRV_FEATURE))
        m_feature.reset(service->CreateFeature(type));
}

bool ZelxAFeature::GetValue(long par, long& out, int /*index*/) const
{
    return GetParamOrZero(par, out, ParamTable(Param{ZELX_PAR_TYPE, m_type}));
}

bool ZelxAFeature::SetValue(long par, long value, int /*index*/)
{
    return par == ZELX_PAR_TYPE && SetType(value);
}

bool ZelxAFeature::GetValue(long par, HwIData*& out, int /*index*/) const
{
    out = par == ZELX_PAR_OBJECTDATA && m_feature ? m_feature->GetData() : nullptr;
    return out != nullptr;
}

Kvad::ErrorStatus ZelxAFeature::dwgInFields(KvDbDwgFiler* filer)
{
    Dwg::RecordReader record(filer, _version);
    if (record.Status() != Kvad::eOk)
        return record.Status();

    short hasFeature = 0;
    DeleteFeature();
    record.Read(m_type, hasFeature);
    if (hasFeature != 0) {
        // Nothing tells how long the feature's fields are, so without it the rest cannot be found.
        if (!SetType(m_type))
            return Kvad::eNotApplicable;
        record.Read(*m_feature);
    }
    return record.ReadSince(kVersionWithFeatureId, m_featureId);
}

Kvad::ErrorStatus ZelxAFeature::dwgOutFields(KvDbDwgFiler* filer) const
{
    const short hasFeature = m_feature ? 1 : 0;

    Dwg::RecordWriter record(filer);
    record.Write(_version, m_type, hasFeature);
    if (m_feature)
        record.Write(*m_feature);
    return record.Write(m_featureId);
}

Kvad::ErrorStatus ZelxAFeature::dxfInFields(KvDbDxfFiler* filer)
{
    Dxf::OrderedReader record(filer, GetDxfName(), _version);
    if (!record.Read(Dxf::Group(Dxf::kInt32, m_type)))
        return record.Status();

    long hasFeature = 0;
    DeleteFeature();
    record.Read(Dxf::Group(Dxf::kInt32, hasFeature));
    if (hasFeature == 0 || !SetType(m_type))
        return record.Status();
    return StatusAfterFeature(m_feature->dxfInFields(filer), *filer);
}

Kvad::ErrorStatus ZelxAFeature::dxfOutFields(KvDbDxfFiler* filer) const
{
    const long hasFeature = m_feature ? 1 : 0;
    const Kvad::ErrorStatus status = Dxf::WriteRecord(
        filer, GetDxfName(), _version, Dxf::Group(Dxf::kInt32, m_type), Dxf::Group(Dxf::kInt32, hasFeature));
    if (status != Kvad::eOk || !m_feature)
        return status;
    return StatusAfterFeature(m_feature->dxfOutFields(filer), *filer);
}

const wchar_t* ZelxAFeature::GetDxfName() const
{
    return ZelxMakeDxfName("FEATURE");
}
