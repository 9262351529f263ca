#pragma once

#include "ZeltGeEpsilon.h"
#include "ZeltGeMultiBody.h"

#include <utility>

namespace ZeltGe {

/// The precision that a long computation keeps to: that of the kernel when the scope was made.
class GPScope
{
public:
    const Epsilon& GetEpsilon() const { return m_epsilon; }

private:
    Epsilon m_epsilon = g_eps;
};

/// Sets the modeller's default colour for as long as it lives.
class DefaultColorScope
{
public:
    explicit DefaultColorScope(Polykern::Color color) : m_saved(std::exchange(Polykern::gDefaultColor, color))
    {}
    DefaultColorScope(const DefaultColorScope&) = delete;
    DefaultColorScope& operator=(const DefaultColorScope&) = delete;
    ~DefaultColorScope() { Polykern::gDefaultColor = m_saved; }

private:
    Polykern::Color m_saved;
};

/// Brings bodies from far away to the origin, where arithmetic is more precise, and takes them back
/// when it ends. The bodies must outlive it.
class ZAVEZUDO_EXPORT MoveToCSCenterScope
{
public:
    /// Bodies are far away when the centre of their extents is more than `limit` from the origin.
    explicit MoveToCSCenterScope(double limit) : m_limit(limit) {}
    MoveToCSCenterScope(const MoveToCSCenterScope&) = delete;
    MoveToCSCenterScope& operator=(const MoveToCSCenterScope&) = delete;
    ~MoveToCSCenterScope();

    bool IsMoveRequired(const MultiBody& body) const;
    /// The same for the added bodies together.
    bool IsMoveRequired() const;

    /// A body that is added after `Move` joins the others at once.
    void AddBody(MultiBody& body);
    /// Moves all bodies alike, so that the centre of their extents is the origin.
    void Move();

private:
    KvGeVector3d CenterOfBodies() const;
    void Shift(const KvGeVector3d& shift);

    double m_limit;
    std::vector<MultiBody*> m_bodies;
    KvGeVector3d m_moved;
};

} // namespace ZeltGe
