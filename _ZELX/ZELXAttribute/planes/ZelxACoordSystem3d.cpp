#include "ZelxACoordSystem3d.h"

#include "DwgFiling.h"
#include "DxfFiling.h"
#include "detail/ParamTable.h"
#include "detail/ZelxMakeDxfName.h"
#include "zelx_paramList.h"

const long ZelxACoordSystem3d::_version = 1;

namespace {

constexpr short kOriginGroup = 110;
constexpr short kXAxisGroup = 210;
constexpr short kYAxisGroup = 220;
constexpr short kZAxisGroup = 230;

struct Frame
{
    KvGePoint3d origin;
    KvGeVector3d xAxis;
    KvGeVector3d yAxis;
    KvGeVector3d zAxis;
};

Frame FrameOf(const KvGeMatrix3d& matrix)
{
    Frame frame;
    matrix.getCoordSystem(frame.origin, frame.xAxis, frame.yAxis, frame.zAxis);
    return frame;
}

KvGeMatrix3d MatrixOf(const Frame& frame)
{
    KvGeMatrix3d matrix;
    matrix.setCoordSystem(frame.origin, frame.xAxis, frame.yAxis, frame.zAxis);
    return matrix;
}

Frame FrameAlong(const KvGePoint3d& origin, const KvGeVector3d& direction)
{
    const KvGeVector3d xAxis = direction.normal();
    const KvGeVector3d yAxis = xAxis.perpVector().normal();
    return {origin, xAxis, yAxis, xAxis.crossProduct(yAxis).normal()};
}

} // namespace

bool ZelxACoordSystem3d::GetValue(long par, KvGePoint3d& out, int /*index*/) const
{
    const Frame frame = FrameOf(m_matrix);
    const KvGePoint3d xAxis = KvGePoint3d() + frame.xAxis;
    return GetParamOrZero(par, out,
                          ParamTable(Param{ZELX_PAR_ORIGIN, frame.origin}, Param{ZELX_PAR_X, xAxis}));
}

bool ZelxACoordSystem3d::SetValue(long par, const KvGePoint3d& value, int /*index*/)
{
    Frame frame = FrameOf(m_matrix);
    if (par == ZELX_PAR_ORIGIN)
        frame.origin = value;
    else if (par == ZELX_PAR_X)
        frame = FrameAlong(frame.origin, value.asVector());
    else
        return false;

    m_matrix = MatrixOf(frame);
    return true;
}

Kvad::ErrorStatus ZelxACoordSystem3d::dwgInFields(KvDbDwgFiler* filer)
{
    Frame frame;
    const Kvad::ErrorStatus status =
        Dwg::ReadRecord(filer, _version, frame.origin, frame.xAxis, frame.yAxis, frame.zAxis);
    if (status == Kvad::eOk)
        m_matrix = MatrixOf(frame);
    return status;
}

Kvad::ErrorStatus ZelxACoordSystem3d::dwgOutFields(KvDbDwgFiler* filer) const
{
    const Frame frame = FrameOf(m_matrix);
    return Dwg::WriteRecord(filer, _version, frame.origin, frame.xAxis, frame.yAxis, frame.zAxis);
}

Kvad::ErrorStatus ZelxACoordSystem3d::dxfInFields(KvDbDxfFiler* filer)
{
    Frame frame;
    Dxf::CollectingReader record(filer, GetDxfName(), _version);
    if (record.Read(Dxf::Group(kOriginGroup, frame.origin), Dxf::Group(kXAxisGroup, frame.xAxis),
                    Dxf::Group(kYAxisGroup, frame.yAxis), Dxf::Group(kZAxisGroup, frame.zAxis)))
        m_matrix = MatrixOf(frame);
    return record.Status();
}

Kvad::ErrorStatus ZelxACoordSystem3d::dxfOutFields(KvDbDxfFiler* filer) const
{
    const Frame frame = FrameOf(m_matrix);
    return Dxf::WriteRecord(filer, GetDxfName(), _version, Dxf::Group(kOriginGroup, frame.origin),
                            Dxf::Group(kXAxisGroup, frame.xAxis), Dxf::Group(kYAxisGroup, frame.yAxis),
                            Dxf::Group(kZAxisGroup, frame.zAxis));
}

const wchar_t* ZelxACoordSystem3d::GetDxfName() const
{
    return ZelxMakeDxfName("COORD_SYSTEM_3D");
}
