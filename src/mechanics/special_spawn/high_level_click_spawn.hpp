#pragma once

#include <map>

#include "board/model/gi_key.hpp"

namespace qb {

class GameItem;

/// Knows the highest items of each chain on the board, so that the player cannot sell the last of them.
class HighLevelClickSpawn {
public:
    /// Ignores an item that is locked, in a bubble, or below its chain's best.
    void TryAddHighLevel(const Ref<GameItem>& item);
    /// Lower items do not move up: they enter only when they are offered again.
    void TryRemoveItem(const Ref<GameItem>& item);
    /// Whether this is its chain's best, and the only one on the board and in storage together.
    bool IsHighLevel(const GIKey& key) const;

private:
    struct Top {
        int level = 0;
        std::vector<Ref<GameItem>> items;
    };

    std::map<std::string, Top> m_HighLevel;
};

} // namespace qb
