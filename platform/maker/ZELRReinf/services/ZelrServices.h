#pragma once

// The services of the reinforcement libraries, which run with the host.

#include "ZelrCatalogService.h"
#include "ZelrListService.h"
#include "ZelrRnfLibService.h"
#include "ZelrShapeService.h"
#include "Zelt3dDataService.h"

#include <memory>
#include <vector>

struct ZelrNamedService
{
    ZELTString name;
    std::unique_ptr<KvRxService> service;
};

/// Enters the family's kinds and service numbers into its object maps, and answers new services for the
/// caller to register.
ZELRREINF_EXPORT std::vector<ZelrNamedService> CreateReinforcementServices();
