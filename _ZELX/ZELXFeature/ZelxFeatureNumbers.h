#pragma once

/// The attributes of features for which the object maps have no names.
namespace ZelxAtt {

inline constexpr long kVertexOffsets = 240;
inline constexpr long kCutType = 509;

} // namespace ZelxAtt
