#include "ZELTJobSettings.h"

namespace {

struct Job
{
    ZeltJobSettings common;
    ZelxJobSettings formwork;
    ZelrJobSettings reinforcement;
    ZelrEpsilon reinforcementEpsilon;
};

Job& CurrentJob()
{
    static Job job;
    return job;
}

} // namespace

ZeltJobSettings& COMMON_JOBSET()
{
    return CurrentJob().common;
}

ZelxJobSettings& FORMWORK_JOBSET()
{
    return CurrentJob().formwork;
}

ZelrJobSettings& REINF_JOBSET()
{
    return CurrentJob().reinforcement;
}

ZelrEpsilon& ZELR_EPSILON()
{
    return CurrentJob().reinforcementEpsilon;
}

bool IsMetric()
{
    return COMMON_JOBSET().metric;
}

void ResetJobSettings()
{
    CurrentJob() = {};
}
