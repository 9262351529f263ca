#include "ZelrServices.h"

#include "ZelrKinds.h"
#include "detail/HwSvDb.h"

namespace {

void RegisterKinds()
{
    ZELTObjectMaps* maps = GetObjectMaps(ZELTCONTEXT_REINF);
    for (const auto& [name, number] : kZelrObjectNames)
        maps->RegisterObj(name, number);
    for (const auto& [name, number] : kZelrFurtherObjectNames)
        maps->RegisterObj(name, number);
}

template <class Service>
ZelrNamedService Numbered(const wchar_t* name)
{
    GetObjectMaps(ZELTCONTEXT_REINF)->RegisterSrv(name, Service::kNumber);
    return {name, std::make_unique<Service>()};
}

} // namespace

std::vector<ZelrNamedService> CreateReinforcementServices()
{
    RegisterKinds();

    std::vector<ZelrNamedService> services;
    services.push_back(Numbered<HwSvDb>(L"ZELR_SRV_DB"));
    services.push_back(Numbered<ZelrListService>(L"ZELR_SRV_LISTS"));
    services.push_back(Numbered<ZelrShapeService>(L"ZELR_SRV_SHAPES"));
    services.push_back(Numbered<ZelrCatalogService>(L"ZELR_SRV_CATALOG"));
    services.push_back({ZelrRnfLibService::kName, std::make_unique<ZelrRnfLibService>()});
    services.push_back({Zelt3dDataService::kName, std::make_unique<Zelt3dDataService>()});
    return services;
}
