#pragma once

#include "HwIAttribute.h"
#include "ZELXAttribute_export.h"
#include "ZelxUnnamedParams.h"

#include <cstdint>

struct ZelxEModification
{
    /// The bits of a modification mask. Clients may use further ones.
    enum ZelxType : unsigned int
    {
        eTransformation = 1,
        eBodyMask = 3,   ///< the bits that modify the object's body
        eSlaveMask = 12, ///< the bits that modify its slaves
    };
};

/// What has been modified in an object since the last reset: a mask of `ZelxEModification` bits, which
/// is also the parameter `ZelxPar::kModificationMask`, and the accumulated transformation. It is not filed.
class ZELXATTRIBUTE_EXPORT ZelxAModifInfo : public HwIAttribute
{
public:
    using HwIAttribute::GetValue;
    using HwIAttribute::SetValue;
    bool GetValue(long par, long& out, int index) const override;
    bool SetValue(long par, long value, int index) override;

    /// Clears the mask and the transformation.
    void Reset();

    void Modified(ZelxEModification::ZelxType type) { m_mask |= type; }

    /// Notes `xform` as applied after the transformations so far.
    void ModifiedTransformation(const KvGeMatrix3d& xform);

    const KvGeMatrix3d& GetTransformation() const { return m_transformation; }
    unsigned int GetModifiedMask() const { return m_mask; }

    /// Whether any of `bits` is set.
    bool IsModified(unsigned int bits) const { return (m_mask & bits) != 0; }
    bool IsBodyModification() const { return IsModified(ZelxEModification::eBodyMask); }
    bool IsSlaveModification() const { return IsModified(ZelxEModification::eSlaveMask); }

private:
    std::uint32_t m_mask = 0;
    KvGeMatrix3d m_transformation;
};
