#include "model/detail/LastHolder.h"

#include <utility>

namespace ZeltShape {

namespace {

/// Up to this many boxes, they are only ever looked at one by one.
constexpr std::size_t kFewBoxes = 8;
/// The looks at boxes, for each box, that filing them in a tree costs about as much as.
constexpr std::size_t kLooksPerBox = 8;

bool Holds(const SegmentBox& holder, const SegmentBox& box)
{
    return box.minX >= holder.minX && box.minY >= holder.minY && box.maxX <= holder.maxX &&
           box.maxY <= holder.maxY;
}

} // namespace

LastHolder::LastHolder(std::vector<SegmentBox> boxes) : m_boxes(std::move(boxes)) {}

std::optional<std::size_t> LastHolder::of(const SegmentBox& box)
{
    if (!m_tree && (m_boxes.size() <= kFewBoxes || m_looks < kLooksPerBox * m_boxes.size()))
        return lookOneByOne(box);
    if (!m_tree)
        m_tree.emplace(m_boxes);

    // A box that holds another meets it.
    std::optional<std::size_t> holder;
    for (const int number : m_tree->meeting(box)) {
        const auto index = static_cast<std::size_t>(number);
        if ((!holder || index > *holder) && Holds(m_boxes[index], box))
            holder = index;
    }
    return holder;
}

std::optional<std::size_t> LastHolder::lookOneByOne(const SegmentBox& box)
{
    for (std::size_t index = m_boxes.size(); index-- > 0;) {
        ++m_looks;
        if (Holds(m_boxes[index], box))
            return index;
    }
    return std::nullopt;
}

} // namespace ZeltShape
