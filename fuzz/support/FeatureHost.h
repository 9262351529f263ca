#pragma once

#include "Host.h"

/// Has a host with the feature service run from the first call to the end of the program.
inline void StartFeatureHost()
{
    static Host host;
    host.Load(L"ZELXFeature.nmx");
}
