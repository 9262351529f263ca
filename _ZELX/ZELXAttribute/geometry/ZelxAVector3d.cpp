#include "ZelxAVector3d.h"

#include "DwgFiling.h"

const short ZelxAVector3d::m_nVersion = 1;

Kvad::ErrorStatus ZelxAVector3d::transformBy(const KvGeMatrix3d& xform)
{
    SetData(GetData().transformBy(xform));
    return Kvad::eOk;
}

Kvad::ErrorStatus ZelxAVector3d::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadRecord(filer, m_nVersion, m_value);
}

Kvad::ErrorStatus ZelxAVector3d::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, m_nVersion, m_value);
}
