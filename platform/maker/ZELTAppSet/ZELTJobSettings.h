#pragma once

// The settings of the current job. Each is one object for the whole process, changed in place.

#include "ZELTAppSet_export.h"
#include "ZELTString.h"

/// What holds for every family.
struct ZeltJobSettings
{
    bool metric = true;
};

struct ZelxJobSettings
{
    /// The unit of the drawing's lengths, as `ConvertLengthValue` names it.
    ZELTString lengthUnit = L"mm";
};

struct ZelrJobSettings
{
    /// The `scaleMode` under which exploded bars are scaled by `scaleFactor`.
    static constexpr int kScaleByFactor = 2;
    /// The values of `radiusMode`: lengths are taken to the corners, or along the bends.
    static constexpr int kSharpCorners = 0;
    static constexpr int kBendingRadius = 1;

    ZELTString text;
    int scaleMode = 0;
    double scaleFactor = 1.0;
    int radiusMode = kSharpCorners;
};

/// The tolerances of the reinforcement family.
struct ZelrEpsilon
{
    double vector = 1e-6;
    double length = 1e-3;
    double angle = 1e-6;
    bool unitFlag = false;
    double unitFactor = 1.0;
};

ZELTAPPSET_EXPORT ZeltJobSettings& COMMON_JOBSET();
ZELTAPPSET_EXPORT ZelxJobSettings& FORMWORK_JOBSET();
ZELTAPPSET_EXPORT ZelrJobSettings& REINF_JOBSET();
ZELTAPPSET_EXPORT ZelrEpsilon& ZELR_EPSILON();

/// True for the metric system, whose base length is the millimetre; the imperial one's is the inch.
ZELTAPPSET_EXPORT bool IsMetric();

/// Puts all of the above back to their defaults.
ZELTAPPSET_EXPORT void ResetJobSettings();
