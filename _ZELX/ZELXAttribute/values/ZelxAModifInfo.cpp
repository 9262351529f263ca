/*
 * Exposes the modification mask as a parameter and gathers transformations. Setting the parameter
 * replaces the whole mask but leaves the transformation alone.
 */
#include "ZelxAModifInfo.h"

#include "detail/ParamTable.h"

bool ZelxAModifInfo::GetValue(long par, long& out, int /*index*/) const
{
    // Through the signed type, a mask with just its top bit set reads as -2147483648.
    const long mask = static_cast<std::int32_t>(m_mask);
    return GetParamOrZero(par, out, ParamTable(Param{ZelxPar::kModificationMask, mask}));
}

bool ZelxAModifInfo::SetValue(long par, long value, int /*index*/)
{
    return SetParam(par, static_cast<std::uint32_t>(value),
                    ParamTable(Param{ZelxPar::kModificationMask, m_mask}));
}

void ZelxAModifInfo::Reset()
{
    *this = ZelxAModifInfo();
}

void ZelxAModifInfo::ModifiedTransformation(const KvGeMatrix3d& xform)
{
    // This bit also lies in the body mask, so a transformation counts as a body modification.
    Modified(ZelxEModification::eTransformation);
    m_transformation = xform * m_transformation;
}
