#include "ZeltGeABodyProcessor.h"

#include "detail/Succeeds.h"

namespace ZeltGe {

bool ABodyProcessor::m_bDebugMode = false;

ABodyProcessor& ABodyProcessor::operator=(const ABodyProcessor& other)
{
    *m_body = *other.m_body;
    return *this;
}

bool ABodyProcessor::Section(const Polykern::Plane& plane)
{
    return plane.isValid() && Succeeds([&] { *m_body -= plane; });
}

bool ABodyProcessor::Unite(const Polykern::Body& tool)
{
    return Succeeds([&] { *m_body += tool; });
}

} // namespace ZeltGe
