// Reads the input as the DWG record of each class that holds features, with the feature service running,
// and applies the feature that it accepts to a beam.

#include "ZeltGeMultiBody.h"
#include "ZelxAConnection.h"
#include "ZelxAConnectionFeature.h"
#include "ZelxBodyEntity.h"
#include "ZelxContour.h"
#include "ZelxIBodyConstructFeature.h"
#include "ZelxIFeature.h"
#include "ZelxIModificationFeature.h"
#include "support/DwgRefiling.h"
#include "support/FeatureHost.h"

namespace {

// Both calls are made only to see that they return, and what they make of `start`, `length` and
// `outline` is dropped. The outline is a rectangle of 600 by 200 that begins at x = -100, so it
// reaches past the beam's end at x = 0.
void ExtendMember(const ZelxIBodyConstructFeature& feature)
{
    KvGePoint3d start;
    double length = 0.0;
    feature.ExtendPath(start, length);

    ZelxContour outline;
    outline.Set(std::vector<KvGePoint2d>{{-100, 0}, {500, 0}, {500, 200}, {-100, 200}});
    feature.ExtendContour(outline);
}

void QuerySegments(const ZelxIModificationFeature& feature, const ZeltGe::MultiBody& body,
                   const ZelxIGeEntity& member)
{
    // One default segment is there from the start, so `back()` has an element to hand on even if
    // `GetModifSegments` adds none.
    std::vector<ZeltGe::SingleSegment3d> segments(1);
    // The queries run between `OnQueryStart` and `OnQueryEnd`. Body and member are passed by
    // address, so the caller must keep both alive until the end.
    feature.OnQueryStart(&body, &member);
    feature.GetModifSegments(segments);
    feature.IsModifSegment(segments.back());
    feature.OnQueryEnd();
}

void ApplyCopyToBeam(ZelxAFeature& holder)
{
    // A record can be accepted and still leave the holder without a feature.
    if (!holder.GetFeature())
        return;

    ZeltGe::MultiBody beam(Polykern::Body::box({0, 0, 0}, {1000, 200, 300}));
    ZelxBodyEntity member;
    member.SetSolid(beam);

    // The copy belongs to this function and is deleted on return, while the holder keeps its own
    // feature.
    const std::unique_ptr<ZelxIFeature> copy(holder.GetFeature()->CreateCopy());
    if (const ZelxIBodyConstructFeature* construction = copy->GetBodyConstructFeature())
        ExtendMember(*construction);
    copy->ApplyFeature(beam, &member, nullptr);
    // `beam` is the object that `ApplyFeature` was just given, so the queries see whatever it made
    // of it.
    if (const ZelxIModificationFeature* modification = copy->GetModificationFeature())
        QuerySegments(*modification, beam, member);
}

} // namespace

void Fuzz(FuzzInput input)
{
    StartFeatureHost();
    // All three readers get the same input, and a refusal by one does not keep the next from
    // trying.
    FuzzDwg<ZelxAFeature>(input, ApplyCopyToBeam);
    FuzzDwg<ZelxAConnectionFeature>(input);
    FuzzDwg<ZelxAConnection>(input);
}
