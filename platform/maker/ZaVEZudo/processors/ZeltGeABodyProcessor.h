#pragma once

#include "PolykernBody.h"
#include "ZaVEZudo_export.h"

namespace ZeltGe {

/// Changes one borrowed modeller body. An operation that fails answers false and changes nothing.
class ZAVEZUDO_EXPORT ABodyProcessor
{
public:
    /// `body` must not be null.
    explicit ABodyProcessor(Polykern::Body* body) : m_body(body) {}
    ABodyProcessor(const ABodyProcessor&) = delete;
    /// Copies the other's body into this one's.
    ABodyProcessor& operator=(const ABodyProcessor& other);

    /// Removes the side that the normal points to, which may be everything.
    bool Section(const Polykern::Plane& plane);
    bool Unite(const Polykern::Body& tool);

    /// Asks clients to trace their operations on bodies; false at first.
    static bool m_bDebugMode;

private:
    Polykern::Body* m_body;
};

} // namespace ZeltGe
