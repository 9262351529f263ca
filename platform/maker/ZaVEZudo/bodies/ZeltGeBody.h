#pragma once

#include "PolykernBody.h"
#include "ZaVEZudo_export.h"

namespace ZeltGe {

/// One solid of the modeller, with attribute bits whose meaning is its owner's.
class ZAVEZUDO_EXPORT Body
{
public:
    Body() = default;
    explicit Body(Polykern::Body solid, unsigned long attributes = 0)
        : m_solid(std::move(solid)), m_attributes(attributes)
    {}

    Polykern::Body& PolykernBody() { return m_solid; }
    const Polykern::Body& PolykernBody() const { return m_solid; }
    Polykern::Body* PolykernBodyPtr() { return &m_solid; }
    const Polykern::Body* PolykernBodyPtr() const { return &m_solid; }

    unsigned long GetAttributes() const { return m_attributes; }
    bool IsValid() const { return m_solid.isValid(); }

private:
    Polykern::Body m_solid;
    unsigned long m_attributes = 0;
};

} // namespace ZeltGe
