/*
 * Holds a cross-section as a list of profiles and passes each operation on to the elements. The
 * class is itself the vector, so geometry, attribute access and filing all work on the same
 * profiles. Moving, scaling and mirroring go through the shared list helpers, and the attribute
 * methods answer for `kProfiles` alone. Filing writes the list as a versioned record, so reading
 * must use the same element order and count type.
 */
#include "ZelxComposedProfile.h"

#include "DwgFiling.h"
#include "detail/ShapeData.h"
#include "detail/ShapeList.h"

#include <algorithm>

namespace {

// Stays at 2 even when `m_LastVersion` rises: raised with it, it would make version 2 records lose
// their profiles on reading.
constexpr short kFirstVersionWithProfiles = 2;

} // namespace

const short ZelxComposedProfile::m_LastVersion = 2;

ZelxComposedProfile::ZelxComposedProfile()
{
    // Capacity only: the list is still empty, so `IsRectangle` and `IsCircle` answer false until a
    // profile is added.
    reserve(1);
}

void ZelxComposedProfile::Set(const ZelxProfile* profiles, int count)
{
    // By way of a copy, because the profiles may be this list's own.
    std::vector<ZelxProfile> copies(profiles, profiles + std::max(count, 0));
    // Appending can reallocate the list, which would leave `profiles` dangling if it pointed into
    // it. A negative count has become an empty copy and adds nothing.
    std::ranges::move(copies, std::back_inserter(*this));
}

void ZelxComposedProfile::Set(const std::vector<ZelxProfile>& profiles)
{
    // Relies on the copy made there: a list of 2 profiles given to itself ends with 4.
    Set(profiles.data(), static_cast<int>(profiles.size()));
}

bool ZelxComposedProfile::operator==(const ZelxComposedProfile& other) const
{
    return std::ranges::equal(*this, other);
}

bool ZelxComposedProfile::GetGeomExtents(KvDbExtents& extents) const
{
    return UniteExtents(*this, extents);
}

bool ZelxComposedProfile::IsRectangle(double& width, double& height, double& angle) const
{
    // The size is tested first, as `front()` is undefined on an empty list. Holes are not looked
    // at, so a rectangle with a hole still answers true.
    return size() == 1 && front().GetContour().IsRectangle(width, height, angle);
}

bool ZelxComposedProfile::IsCircle(double& radius) const
{
    return size() == 1 && front().GetContour().IsCircle(radius);
}

Kvad::ErrorStatus ZelxComposedProfile::transformBy(const KvGeMatrix3d& matrix)
{
    return TransformEach(*this, matrix);
}

void ZelxComposedProfile::Scale(double factor)
{
    ScaleEach(*this, factor);
}

void ZelxComposedProfile::MirrorRespectVerticalAxis()
{
    MirrorAboutOwnMiddle(*this);
}

void ZelxComposedProfile::ShiftEdges(double distance)
{
    for (ZelxProfile& profile : *this) {
        profile.GetContour().ShiftEdges(distance);
        for (ZelxContour& hole : profile.GetHoles())
            hole.ShiftEdges(distance);
    }
}

const wchar_t* ZelxComposedProfile::GetName() const
{
    return FormworkTypeName(ZELX_OBJ_COMPOSED_PROFILE);
}

HwIAttribute* ZelxComposedProfile::GetAttribute(long attr, int index)
{
    return attr == ZelxAtt::kProfiles ? ListAttribute::At(*this, index) : nullptr;
}

bool ZelxComposedProfile::GetAttrNum(long attr, int& count) const
{
    // For another attribute the helper is not called and `count` keeps the caller's value.
    return attr == ZelxAtt::kProfiles && ListAttribute::Count(*this, count);
}

bool ZelxComposedProfile::SetAttrNum(long attr, int count)
{
    return attr == ZelxAtt::kProfiles && ListAttribute::Resize<std::uint32_t>(*this, count);
}

bool ZelxComposedProfile::InsertAttr(long attr, int index, int count)
{
    return attr == ZelxAtt::kProfiles && ListAttribute::Insert<std::uint32_t>(*this, index, count);
}

Kvad::ErrorStatus ZelxComposedProfile::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::RecordReader(filer, m_LastVersion)
        .ReadSince(kFirstVersionWithProfiles, Dwg::ReusedList<std::uint32_t>(*this));
}

Kvad::ErrorStatus ZelxComposedProfile::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, m_LastVersion, Dwg::List<std::uint32_t>(*this));
}
