/*
 * Fills the profile from stored objects, data objects, flat outlines or finished 3D profiles. Data
 * objects are read from the outside in: profiles, their outer contour and holes, then segments.
 * Flat and stored outlines end in the same SetContour, which lifts them to 3D, scales them and
 * cleans them up. Arguments that are not finite are refused before anything is changed. Each way
 * of filling also marks the cached extents as outdated.
 */
#include "ZelxManipulator.h"
#include "ZelxProfileCtrl.h"
#include "detail/Finite.h"
#include "detail/ShapeList.h"
#include "zelx_paramList.h"

#include <algorithm>
#include <cmath>

using ZelxGe::detail::IsFinite;

namespace {

/// Keeps a stored object open for reading while it lives.
class StoredData
{
public:
    explicit StoredData(KvDbObjectId id)
    {
        m_manipulator.Attach(id);
        m_manipulator.Open(KvDb::kForRead);
    }

    /// Null when the object could not be opened or has no data.
    HwIData* Get() { return m_manipulator.GetData(); }

private:
    ZelxTObjectManipulator<KvDbObject> m_manipulator;
};

/// The length of a list attribute, or `kSingleValue` when the object has no such list.
int ListLength(const HwIData& data, long attr)
{
    // The attribute's own answer decides, since length may hold anything after a failed query.
    // Callers loop up to this value, so kSingleValue must be below 1 for their loops to stay idle.
    int length = kSingleValue;
    return data.GetAttrNum(attr, length) ? length : kSingleValue;
}

/// The data object behind an attribute, or null.
HwIData* NestedData(HwIData& data, long attr, int index)
{
    HwIData* nested = nullptr;
    data.GetAttrValue(attr, ZelxPar::kDataObject, nested, index, kSingleValue);
    return nested;
}

ZelxASegment2d ReadSegment(HwIData& contour, int index)
{
    const auto readPoint = [&](long par) {
        KvGePoint2d point;
        contour.GetAttrValue(ZelxAtt::kSegments, par, point, index, kSingleValue);
        return point;
    };
    // A segment whose type cannot be read stays a line.
    long type = ZeltGe::eLine;
    contour.GetAttrValue(ZelxAtt::kSegments, ZELX_PAR_TYPE, type, index, kSingleValue);

    ZelxASegment2d segment;
    segment.Set(type, readPoint(ZELX_PAR_FIRSTPOINT), readPoint(ZELX_PAR_CURVESECONDPOINT),
                readPoint(ZELX_PAR_CIRCLETHIRDPOINT));
    return segment;
}

} // namespace

bool ZelxProfileCtrl::SetProfile(HwIData* data, bool mirror, double scale, bool outerOnly)
{
    if (!data || !std::isfinite(scale))
        return false;

    const bool hasProfile = SetData(data, scale, outerOnly);
    // The mirror line comes from the extents of the profile, so it can be found only after
    // reading.
    if (mirror)
        Mirror();
    return hasProfile;
}

bool ZelxProfileCtrl::SetProfile(KvDbObjectId id, bool mirror, double scale, bool outerOnly)
{
    // The temporary lives until the end of the whole statement, so the object stays open while its
    // data is read. Storing the pointer in a variable first would close the object too early.
    return SetProfile(StoredData(id).Get(), mirror, scale, outerOnly);
}

bool ZelxProfileCtrl::SetProfile(HwIData* data, bool mirror, const KvGeVector3d& extrusion)
{
    if (!IsFinite(extrusion))
        return false;
    SetExtrusion(extrusion);
    return SetProfile(data, mirror, 1.0, false);
}

bool ZelxProfileCtrl::SetProfile(KvDbObjectId id, bool mirror, const KvGeVector3d& extrusion)
{
    return SetProfile(StoredData(id).Get(), mirror, extrusion);
}

void ZelxProfileCtrl::SetProfile(const ZelxComposedProfile3d& profile)
{
    m_Profile = profile;
    // This profile does not pass through SetContour, so its contours are cleaned up here. That
    // also resets the extents.
    AdjustProfile();
}

void ZelxProfileCtrl::SetProfile(const ZelxComposedProfile& profile, double scale)
{
    if (!std::isfinite(scale))
        return;
    m_Profile.clear();
    m_bExtentsValid = false;
    for (const ZelxProfile& flat : profile) {
        ZelxProfile3d& lifted = m_Profile.emplace_back();
        // SetContour cleans up each contour itself, so AdjustProfile is not needed afterwards.
        SetContour(flat.GetContour(), lifted.Contour(), scale);
        for (const ZelxContour& hole : flat.GetHoles())
            SetContour(hole, lifted.Holes().emplace_back(), scale);
    }
}

void ZelxProfileCtrl::SetProfile(const std::vector<ZelxASegment2d>& outline, double scale)
{
    if (!std::isfinite(scale))
        return;
    m_Profile.clear();
    m_bExtentsValid = false;
    SetContour(outline, m_Profile.emplace_back().Contour(), scale);
}

void ZelxProfileCtrl::SetProfile(const std::vector<ZelxASegment2d>& outline, const KvGeVector3d& extrusion)
{
    if (!IsFinite(extrusion))
        return;
    // The frame depends only on path and orientation, so the extrusion can be set before the
    // outline.
    SetExtrusion(extrusion);
    SetProfile(outline, 1.0);
}

bool ZelxProfileCtrl::SetProfile(const ZelxComposedProfile3d& profile, const KvGeVector3d& extrusion)
{
    if (!IsFinite(extrusion))
        return false;
    // The profile already lies in space. SetExtrusion would turn it into a frame across the path,
    // so only the path is set and the frame becomes the identity.
    SetProfile(profile);
    SetStraightPath(extrusion);
    m_mTransform.setToIdentity();
    return true;
}

int ZelxProfileCtrl::GetHolesCount(const KvDbObjectId& id)
{
    StoredData stored(id);
    HwIData* data = stored.Get();
    // An object that cannot be opened counts as having no holes, and so does one without a list of
    // profiles.
    const int profileCount = data ? ListLength(*data, ZelxAtt::kProfiles) : 0;

    int holeCount = 0;
    for (int index = 0; index < profileCount; ++index) {
        if (const HwIData* profile = NestedData(*data, ZelxAtt::kProfiles, index))
            holeCount += std::max(ListLength(*profile, ZelxAtt::kHoles), 0);
    }
    return holeCount;
}

void ZelxProfileCtrl::Mirror()
{
    // All profiles are mirrored together about one common line, so the range in x stays the same.
    // In a profile from x 0 to 10, the point (2,3) moves to (8,3).
    MirrorAboutOwnMiddle(m_Profile);
    m_bExtentsValid = false;
}

bool ZelxProfileCtrl::SetData(HwIData* data, double scale, bool outerOnly)
{
    if (!data)
        return false;

    const auto append = [this](const ZelxProfile3d& profile) {
        // A profile without an outer contour has nothing to extrude and is left out, even if it
        // has holes.
        if (!profile.GetContour().empty())
            m_Profile.push_back(profile);
    };
    const int profileCount = ListLength(*data, ZelxAtt::kProfiles);
    // Without a list of profiles the object itself is taken as a single contour, and the loop
    // below has nothing to do.
    if (profileCount == kSingleValue) {
        ZelxProfile3d profile;
        SetContour(data, profile.Contour(), scale);
        append(profile);
    }
    for (int index = 0; index < profileCount; ++index) {
        if (HwIData* profile = NestedData(*data, ZelxAtt::kProfiles, index))
            append(ReadProfile(*profile, scale, outerOnly));
    }

    m_bExtentsValid = false;
    return !m_Profile.empty() && !m_Profile.front().GetContour().empty();
}

ZelxProfile3d ZelxProfileCtrl::ReadProfile(HwIData& data, double scale, bool outerOnly) const
{
    ZelxProfile3d profile;
    // A missing outer contour is passed on as null and gives an empty contour, by which SetData
    // recognises a profile to leave out.
    SetContour(NestedData(data, ZelxAtt::kOuterContour, kSingleValue), profile.Contour(), scale);

    // With outerOnly the holes are not even read, which saves fetching their objects.
    const int holeCount = outerOnly ? 0 : ListLength(data, ZelxAtt::kHoles);
    for (int index = 0; index < holeCount; ++index)
        SetContour(NestedData(data, ZelxAtt::kHoles, index), profile.Holes().emplace_back(), scale);
    return profile;
}

bool ZelxProfileCtrl::SetContour(HwIData* data, ZelxContour3d& contour, double scale) const
{
    const int segmentCount = data ? ListLength(*data, ZelxAtt::kSegments) : 0;
    std::vector<ZelxASegment2d> segments;
    segments.reserve(std::max(segmentCount, 0));
    for (int index = 0; index < segmentCount; ++index)
        segments.push_back(ReadSegment(*data, index));

    SetContour(segments, contour, scale);
    // True means only that there was a data object; the contour may still be empty.
    return data != nullptr;
}

void ZelxProfileCtrl::SetContour(const std::vector<ZelxASegment2d>& segments, ZelxContour3d& contour,
                                 double scale) const
{
    contour.assign(segments.begin(), segments.end());
    // Scaling comes before the clean-up, because the clean-up takes its tolerance from the size of
    // the contour. The other way round, the limits would fit the unscaled drawing.
    contour.Scale(scale);
    AdjustContour(contour);
}
