#include "ZeltISvUnits.h"
#include "ZeltService.h"
#include "ZeltUnit.h"

namespace {

class ZeltSvUnits : public ZeltService<ZeltISvUnits>
{
public:
    bool ParseValue(const ZELTString& text, double& value, int) const override
    {
        const std::optional<double> length = ZeltUnit::Text2BaseLength(text);
        value = length.value_or(value);
        return length.has_value();
    }

    double TextToLength(const ZELTString& text, int) const override
    {
        return ZeltUnit::Text2BaseLength(text).value_or(0.0);
    }
};

} // namespace

std::unique_ptr<KvRxService> CreateUnitsService()
{
    return std::make_unique<ZeltSvUnits>();
}
