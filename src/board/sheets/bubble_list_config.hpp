#pragma once

#include <map>
#include <vector>

#include "board/model/gi_key.hpp"

namespace qb {

/// One bubble that a merge may give.
struct BubbleContainer {
    int weight = 0;
    /// In crystals; 0 opens by advertisement only.
    int price = 0;
    GIKey key;
    /// What is left when its seconds have run out.
    GIKey keyAfterBubble;
    int time = 0;
};

/// The bubbles that merging each type of item may give.
struct BubbleListConfig {
    std::map<GIKey, std::vector<BubbleContainer>> bubbles;

    /// A key's first row with a chance above 0 counts.
    static BubbleListConfig ParceBubbleList(std::string_view csv);
    /// Empty for a key that has no row.
    std::vector<BubbleContainer> GetBubbleContainers(const GIKey& key) const;
};

} // namespace qb
