#pragma once

#include "PolykernBody.h"

#include "detail/EdgeLoop.h"

#include <vector>

namespace Polykern {

/// The area vectors of a body's faces by their places in its store, each measured when first asked for and
/// kept until the face at that place is forgotten, as where it is filed again.
class FaceAreas
{
public:
    /// The `areaVector` of `face`, which stands at `place`.
    const Vector3d& of(int place, const Face& face)
    {
        if (place >= std::ssize(m_isMeasured)) {
            m_areas.resize(place + 1);
            m_isMeasured.resize(place + 1, 0);
        }
        if (!m_isMeasured[place]) {
            m_areas[place] = areaVector(face.edgeLoop());
            m_isMeasured[place] = 1;
        }
        return m_areas[place];
    }

    /// Drops the area kept for the face at `place`, to be measured again when next asked for.
    void forget(int place)
    {
        if (place < std::ssize(m_isMeasured))
            m_isMeasured[place] = 0;
    }

    /// Drops every area kept, as a move of the body changes them all.
    void forgetAll() { m_isMeasured.assign(m_isMeasured.size(), 0); }

private:
    std::vector<Vector3d> m_areas;
    std::vector<char> m_isMeasured;
};

} // namespace Polykern
