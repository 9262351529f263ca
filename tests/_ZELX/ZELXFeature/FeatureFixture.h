#pragma once

#include "Host.h"
#include "ZelxAFeature.h"
#include "ZelxBodyEntity.h"
#include "ZelxFeature.h"
#include "ZelxISvFeature.h"
#include "support/DwgRecord.h"
#include "support/KernelBodies.h"
#include "zelx_attribList.h"

#include <list>
#include <utility>

/// A valid solid of that volume.
MATCHER_P(HasVolume, volume, "")
{
    constexpr double kTolerance = 1e-2;
    *result_listener << (arg.IsValid() ? "valid" : "not valid") << ", of volume " << arg.GetVolume();
    return arg.IsValid() && std::abs(arg.GetVolume() - volume) <= kTolerance;
}

inline ZeltGe::MultiBody BoxSolid(const KvGePoint3d& minimum, const KvGePoint3d& maximum)
{
    return ZeltGe::MultiBody(Box(minimum, maximum));
}

inline constexpr double kBeamVolume = 6e7;

/// The box x 0..1000, y 0..200, z 0..300.
inline ZeltGe::MultiBody Beam()
{
    return BoxSolid({0, 0, 0}, {1000, 200, 300});
}

/// What the record of a new feature begins with.
inline DwgRecord FeaturePart()
{
    return DwgRecord().Int16(3).Nested(DwgBytesOf(ZelxACoordSystem3d())).Nested(DwgBytesOf(ZelxALong()));
}

/// What the record of a new connection feature begins with.
inline DwgRecord ConnectionPart()
{
    return FeaturePart().Int16(1);
}

struct FailingMember : ZelxBodyEntity
{
    const ZeltGe::MultiBody* GetSolid(ESolid) const override { throw std::runtime_error("no solid"); }
};

/// Gives a variable, such as a debug switch, another value for as long as it lives.
template <class Value>
class ScopedValue
{
public:
    ScopedValue(Value& variable, Value value) : m_variable(variable), m_saved(std::exchange(variable, value))
    {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { m_variable = m_saved; }

private:
    Value& m_variable;
    Value m_saved;
};

/// A host with the module loaded. No test may leave an object open.
class FeatureFixture : public testing::Test
{
protected:
    static constexpr const wchar_t* kModule = L"ZELXFeature.nmx";

    FeatureFixture() { m_host.Load(kModule); }

    void TearDown() override { EXPECT_EQ(m_host.Drawing().numOpenObjects(), 0); }

    /// A feature made by the service for a holder that the fixture keeps.
    template <class Feature>
    Feature& Create(ZelxISvFeature::EFeatureType type)
    {
        m_holders.emplace_back().SetType(type);
        return LatestFeature<Feature>();
    }

    /// The feature created last, as another holder reads it from DWG.
    template <class Feature>
    Feature& Refiled()
    {
        const ZelxAFeature& written = m_holders.back();
        DwgRoundTrip(written, m_holders.emplace_back());
        return LatestFeature<Feature>();
    }

    /// Adds a closed member to the drawing.
    KvDbObjectId AddMember(const ZelxBodyEntity& member)
    {
        return m_host.Drawing().addClosed(std::make_unique<ZelxBodyEntity>(member));
    }

    KvDbObjectId AddMember(ZeltGe::MultiBody solid)
    {
        ZelxBodyEntity member;
        member.SetSolid(std::move(solid));
        return AddMember(member);
    }

    Host m_host;

private:
    template <class Feature>
    Feature& LatestFeature()
    {
        auto* feature = dynamic_cast<Feature*>(m_holders.back().GetFeature());
        if (!feature)
            throw std::logic_error("the holder has no feature of that class");
        return *feature;
    }

    std::list<ZelxAFeature> m_holders;
};
