#pragma once

#include "board/model/gi_key.hpp"
#include "framework/save/base_data.hpp"

namespace qb {

/// Which items of each chain the player has discovered.
struct CollectionData : BaseData {
    struct CItem {
        GIKey key;
        bool opened = false;

        DESCRIBE(CItem, (), key, opened)
    };

    struct CGroup {
        std::string collectionId;
        /// Level n is at index n - 1.
        std::vector<CItem> items;

        bool AllOpen() const { return std::ranges::all_of(items, &CItem::opened); }
        bool AllClose() const { return std::ranges::none_of(items, &CItem::opened); }
        /// The highest discovered item, or else the first.
        const CItem& FindLastOpend() const;

        DESCRIBE(CGroup, (), collectionId, items)
    };

    OrderedMap<std::string, CGroup> nodes;

    // An unknown chain throws, and so does a level that the chain does not have.
    CGroup& Group(const std::string& collection);
    CItem& operator[](const GIKey& key);

    /// Adds, undiscovered, the items of the sheet that it lacks, and gives their number.
    int UpdateNewItems();

    DESCRIBE(CollectionData, (BaseData), nodes)
};

} // namespace qb
