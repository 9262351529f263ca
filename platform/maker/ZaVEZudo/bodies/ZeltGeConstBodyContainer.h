#pragma once

#include "ZeltGeMultiBody.h"

#include <optional>

namespace ZeltGe {

/// Lets a borrowed body be changed: it is copied when it is first asked for writing.
class ConstBodyContainer
{
public:
    /// `body` must outlive the container. Null stands for an empty body.
    explicit ConstBodyContainer(const MultiBody* body) : m_borrowed(body)
    {
        if (!body)
            m_copy.emplace();
    }

    /// The working copy once there is one, and until then the borrowed body.
    const MultiBody& GetBody() const { return m_copy ? *m_copy : *m_borrowed; }
    MultiBody& GetWorkingBody() { return m_copy ? *m_copy : m_copy.emplace(*m_borrowed); }
    /// Gives up all changes.
    void Reset() { *this = ConstBodyContainer(m_borrowed); }

private:
    const MultiBody* m_borrowed;
    std::optional<MultiBody> m_copy;
};

} // namespace ZeltGe
