#pragma once

#include "model/detail/BoxTree.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace ZeltShape {

/// Numbered boxes, to find the last that holds a given box, edges included.
///
/// The boxes are looked at one by one, from the last, until that has taken a few looks for each; then they
/// are filed in a tree, which costs about as much as those looks, and only those that meet a given box
/// are looked at.
class LastHolder
{
public:
    explicit LastHolder(std::vector<SegmentBox> boxes);

    /// None when no box holds `box`, as where one of them has a coordinate that is not a number.
    std::optional<std::size_t> of(const SegmentBox& box);

private:
    std::optional<std::size_t> lookOneByOne(const SegmentBox& box);

    std::vector<SegmentBox> m_boxes;
    std::size_t m_looks = 0;
    std::optional<BoxTree> m_tree;
};

} // namespace ZeltShape
