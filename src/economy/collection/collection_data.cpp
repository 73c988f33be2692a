/*
 * Looks up a chain or level in the discovery record and tops the record up from the item sheet.
 */
#include "economy/collection/collection_data.hpp"

#include "board/model/gi_config_provider.hpp"

namespace qb {

REGISTER(CollectionData);

const CollectionData::CItem& CollectionData::CGroup::FindLastOpend() const {
    // Searches from the back, so the highest opened level is found even when lower ones are still
    // closed. An empty chain throws at `at(0)`.
    const auto last = std::find_if(items.rbegin(), items.rend(), std::mem_fn(&CItem::opened));
    return last != items.rend() ? *last : items.at(0);
}

CollectionData::CGroup& CollectionData::Group(const std::string& collection) {
    if (!nodes.Contains(collection)) throw Error("the collection has no chain \"{}\"", collection);
    return nodes[collection];
}

CollectionData::CItem& CollectionData::operator[](const GIKey& key) {
    std::vector<CItem>& items = Group(key.collection).items;
    // Levels count from 1: in a chain of five, level 5 is at index 4, while 0 and 6 throw.
    if (key.id < 1 || key.id > std::ssize(items)) throw Error("the collection has no item {}", key);
    return items[static_cast<std::size_t>(key.id - 1)];
}

int CollectionData::UpdateNewItems() {
    int added = 0;
    for (const auto& [collection, configs] : GIConfigProvider::AllConfigs()) {
        CGroup& group = nodes[collection];
        group.collectionId = collection;
        for (const GIConfigPtr& config : configs) {
            // An item already recorded keeps its opened flag. New ones go to the end, so the
            // lookup by level needs the sheet to list levels in order.
            if (std::ranges::find(group.items, config->key, &CItem::key) != group.items.end()) continue;
            group.items.push_back({config->key});
            ++added;
        }
    }
    return added;
}

} // namespace qb
