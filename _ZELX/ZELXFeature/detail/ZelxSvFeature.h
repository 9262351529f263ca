#pragma once

#include "ZeltService.h"
#include "ZelxISvFeature.h"

/// The factory of features. It keeps nothing of what it creates.
class ZelxSvFeature : public ZelxService<ZelxISvFeature>
{
public:
    ZelxIFeature* CreateFeature(long type) override;
};
