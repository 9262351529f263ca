#pragma once

#include "HwBarKey.h"
#include "ZelrObject.h"

#include <optional>

namespace ZelrReUtil {

/// The kind of a data object; -1 for null and for data of no kind.
ZELRREINF_EXPORT long GetReObjType(ZelrHwIData data);
/// The same by the id of an object or of its entity.
ZELRREINF_EXPORT long GetObjectType(KvDbObjectId id);

ZELRREINF_EXPORT bool IsShape(long kind);
ZELRREINF_EXPORT bool IsSurfaceType(long kind);
ZELRREINF_EXPORT bool IsDLineType(long kind);
ZELRREINF_EXPORT bool IsDPointType(long kind);
ZELRREINF_EXPORT bool IsNetType(long kind);
ZELRREINF_EXPORT bool IsNetDLineType(long kind);
/// Any of the five families of distribution.
ZELRREINF_EXPORT bool IsDistribution(long kind);

ZELRREINF_EXPORT bool Is3dBar(ZelrHwIData data);
ZELRREINF_EXPORT bool Is3dPoint(ZelrHwIData data);

/// The ends of the key's bar; nothing when the distribution has no such bar. The bars start on the base
/// line, zone after zone at each zone's spacing, and run along `direction`, or to the left when that is
/// zero. They reach to the distribution's polygon; without one they are as long as its shape reference.
ZELRREINF_EXPORT std::optional<ZelrBarEnds> GetBarEnds(ZelrHwIData distribution, const HwBarKey& key,
                                                       const KvGeVector3d& direction);

ZELRREINF_EXPORT std::optional<int> GetSectorIdx(const HwBarKey& key);

} // namespace ZelrReUtil
