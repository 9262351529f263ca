/*
 * Runs cuts and unions directly on the borrowed body and turns modeller errors into a false
 * result.
 */
#include "ZeltGeABodyProcessor.h"

#include "PolykernErrorCode.h"

namespace ZeltGe {

bool ABodyProcessor::m_bDebugMode = false;

ABodyProcessor& ABodyProcessor::operator=(const ABodyProcessor& other)
{
    if (this != &other)
        *m_body = *other.m_body;
    return *this;
}

bool ABodyProcessor::Section(const Polykern::Plane& plane)
{
    // An invalid plane is refused before the body is touched.
    return plane.isValid() && Polykern::succeeds([&] { *m_body -= plane; });
}

bool ABodyProcessor::Unite(const Polykern::Body& tool)
{
    return Polykern::succeeds([&] { *m_body += tool; });
}

} // namespace ZeltGe
