/*
 * Shifts a group of bodies to the origin and back. `m_moved` is the sum of all shifts so far: a
 * late body catches up by it, and the destructor applies its opposite. Bodies centred at (1000, 0,
 * 0) are moved by -1000 along X and finally by +1000.
 */
#include "ZeltGeScopes.h"

namespace ZeltGe {
namespace {

KvDbExtents ExtentsOf(const MultiBody& body)
{
    KvDbExtents extents;
    body.GetExtents(extents);
    return extents;
}

/// Zero for unset extents.
KvGeVector3d CenterOf(const KvDbExtents& extents)
{
    return extents.isSet() ? (extents.minPoint().asVector() + extents.maxPoint().asVector()) / 2.0
                           : KvGeVector3d();
}

void Translate(MultiBody& body, const KvGeVector3d& shift)
{
    if (!shift.isZeroLength())
        body.Transform(KvGeMatrix3d::translation(shift));
}

} // namespace

MoveToCSCenterScope::~MoveToCSCenterScope()
{
    Shift(-m_moved);
}

bool MoveToCSCenterScope::IsMoveRequired(const MultiBody& body) const
{
    return CenterOf(ExtentsOf(body)).length() > m_limit;
}

bool MoveToCSCenterScope::IsMoveRequired() const
{
    return CenterOfBodies().length() > m_limit;
}

void MoveToCSCenterScope::AddBody(MultiBody& body)
{
    // Add a body only once, since each entry in the list is shifted separately.
    m_bodies.push_back(&body);
    Translate(body, m_moved);
}

void MoveToCSCenterScope::Move()
{
    Shift(-CenterOfBodies());
}

KvGeVector3d MoveToCSCenterScope::CenterOfBodies() const
{
    KvDbExtents extents;
    for (const MultiBody* body : m_bodies)
        extents.addExt(ExtentsOf(*body));
    return CenterOf(extents);
}

void MoveToCSCenterScope::Shift(const KvGeVector3d& shift)
{
    for (MultiBody* body : m_bodies)
        Translate(*body, shift);
    m_moved += shift;
}

} // namespace ZeltGe
