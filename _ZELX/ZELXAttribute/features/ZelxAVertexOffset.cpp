#include "ZelxAVertexOffset.h"

#include "DwgFiling.h"
#include "KvGeConversions.h"

const short ZelxAVertexOffset::m_nVersion = 1;

void ZelxAVertexOffset::TransformBy(const KvGeMatrix3d& xform)
{
    m_Vertex = KvGe::to2d(xform * KvGe::to3d(m_Vertex));
}

Kvad::ErrorStatus ZelxAVertexOffset::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadRecord(filer, m_nVersion, m_Vertex, m_dOffset);
}

Kvad::ErrorStatus ZelxAVertexOffset::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, m_nVersion, m_Vertex, m_dOffset);
}
