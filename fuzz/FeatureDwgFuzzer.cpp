// Reads the input as the DWG record of each class that holds features, with the feature service running,
// and applies the feature that it accepts to a beam.

#include "ZeltGeMultiBody.h"
#include "ZelxAConnection.h"
#include "ZelxAConnectionFeature.h"
#include "ZelxBodyEntity.h"
#include "ZelxIFeature.h"
#include "support/DwgRefiling.h"
#include "support/FeatureHost.h"

namespace {

void ApplyCopyToBeam(ZelxAFeature& holder)
{
    if (!holder.GetFeature())
        return;

    ZeltGe::MultiBody beam(Polykern::Body::box({0, 0, 0}, {1000, 200, 300}));
    ZelxBodyEntity member;
    member.SetSolid(beam);

    const std::unique_ptr<ZelxIFeature> copy(holder.GetFeature()->CreateCopy());
    copy->ApplyFeature(beam, &member, nullptr);
}

} // namespace

void Fuzz(FuzzInput input)
{
    StartFeatureHost();
    FuzzDwg<ZelxAFeature>(input, ApplyCopyToBeam);
    FuzzDwg<ZelxAConnectionFeature>(input);
    FuzzDwg<ZelxAConnection>(input);
}
