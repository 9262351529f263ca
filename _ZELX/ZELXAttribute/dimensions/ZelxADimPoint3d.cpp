#include "ZelxADimPoint3d.h"

#include "DwgFiling.h"
#include "detail/ParamTable.h"
#include "detail/ZelxMakeDxfName.h"
#include "zelx_paramList.h"

const long ZelxADimPoint3d::m_nLastVersion = 4;

template <class Self>
auto ZelxADimPoint3d::Params(Self& self)
{
    return ParamTable(Param{ZELX_PAR_POINT, self.m_point}, Param{ZELX_PAR_DIM_ATTRIB, self.m_attrib},
                      Param{ZelxPar::kDimPointTag, self.m_tag}, Param{ZELX_PAR_DIM_HEIGHT, self.m_height},
                      Param{ZELX_PAR_DIM_SILL, self.m_sill});
}

bool ZelxADimPoint3d::GetValue(long par, KvGePoint3d& out, int /*index*/) const
{
    return GetParamOrZero(par, out, Params(*this));
}

bool ZelxADimPoint3d::SetValue(long par, const KvGePoint3d& value, int /*index*/)
{
    return SetParam(par, value, Params(*this));
}

bool ZelxADimPoint3d::GetValue(long par, long& out, int /*index*/) const
{
    return GetParamOrZero(par, out, Params(*this));
}

bool ZelxADimPoint3d::SetValue(long par, long value, int /*index*/)
{
    return SetParam(par, value, Params(*this));
}

bool ZelxADimPoint3d::GetValue(long par, double& out, int /*index*/) const
{
    return GetParamOrZero(par, out, Params(*this));
}

bool ZelxADimPoint3d::SetValue(long par, double value, int /*index*/)
{
    return SetParam(par, value, Params(*this));
}

ZelxADimPoint3d::ZelxADimPoint3d(const Zelx3dPnt& source)
    : m_point(source.point), m_attrib(source.attrib), m_height(source.height), m_sill(source.sill),
      m_holeId(source.holeId), m_clientValue(source.clientValue)
{}

long long ZelxADimPoint3d::GetHoleId() const
{
    return m_holeNumber != 0 ? m_holeNumber : static_cast<long long>(m_holeId.handle().value());
}

Kvad::ErrorStatus ZelxADimPoint3d::dwgInFields(KvDbDwgFiler* filer)
{
    constexpr long kVersionWithHoleNumber = 2;
    constexpr long kVersionWithTag = 4;

    Dwg::RecordReader record(filer, m_nLastVersion);
    if (record.Read(m_point, m_attrib, m_height, m_sill) != Kvad::eOk)
        return record.Status();

    if (record.Version() == kVersionWithHoleNumber) {
        record.Read(m_holeNumber);
        m_holeId.setNull();
    } else if (record.Version() > kVersionWithHoleNumber) {
        record.Read(Dwg::SoftPointer(m_holeId));
        m_holeNumber = 0;
    }
    return record.ReadSince(kVersionWithTag, m_tag);
}

Kvad::ErrorStatus ZelxADimPoint3d::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, m_nLastVersion, m_point, m_attrib, m_height, m_sill,
                            Dwg::SoftPointer(m_holeId), m_tag);
}

const wchar_t* ZelxADimPoint3d::GetDxfName() const
{
    return ZelxMakeDxfName("DIM_POINT3D");
}
