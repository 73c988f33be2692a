/*
 * Turns the bubble sheet into a map from an item's key to its candidate bubbles, and hands out
 * copies of a key's list. Each accepted row yields its candidates from numbered column groups.
 */
#include "board/sheets/bubble_list_config.hpp"

#include "board/sheets/item_text.hpp"
#include "content/csv/csv_master.hpp"
#include "content/resources/sheets.hpp"

namespace qb {
namespace {

// The game reads it with the items.
const Sheet<BubbleListConfig> kBubblesSheet("BubbleList", OnItsOwn(BubbleListConfig::ParceBubbleList));

using TableRowExtentions::ParseGIData;

constexpr int kMostCandidates = 10;
/// So many empty rows in a run mean that the table has ended.
constexpr int kEmptyRowsAtEnd = 50;

std::vector<BubbleContainer> ParseCandidates(const TableRow& row) {
    std::vector<BubbleContainer> candidates;
    for (int index = 0; index < kMostCandidates; ++index) {
        const std::string group = fmt::format("Item{}", index);
        const int weight = row.Number<int>(group, "Weight", Ranges::kAtLeast0, 0);
        const auto item = ParseGIData(row, group, "KeyItem");
        // The first group with neither a weight nor an item ends the row: with Item0 and Item2
        // filled and Item1 blank, only Item0 is read. A group with just one of the two is still
        // taken.
        if (weight == 0 && item->Empty()) break;

        const auto rest = ParseGIData(row, group, "Rest");
        candidates.push_back({
            .weight = weight,
            .price = row.Number<int>(group, "Price", Ranges::kAtLeast0, 0),
            .key = item->key,
            .keyAfterBubble = rest->Empty() ? GIKey{3, "Coin"} : rest->key,
            .time = row.Number<int>(group, "Time", Ranges::kAtLeast0, 60),
        });
    }
    return candidates;
}

} // namespace

BubbleListConfig BubbleListConfig::ParceBubbleList(std::string_view csv) {
    BubbleListConfig list;
    int emptyRows = 0;
    FirstRows keys;
    for (const TableRow& row : CSVMaster::ParseCSV(csv, TableLayout::WithColumnGroups()).Rows()) {
        const GIKey key = ParseGIData(row, "Key", "Key")->key;
        if (key.id == 0) {
            // Only an accepted row resets the count. A row with a key but no positive chance, or
            // with a repeated key, leaves it as it was, so 30 empty rows, such a row and 20 more
            // empty ones end the reading.
            if (++emptyRows == kEmptyRowsAtEnd) break;
        } else if (row.Number<int>("Key", "Chance", Ranges::kPercent, -1) > 0 && keys.Take(row, key.ToString())) {
            list.bubbles[key] = ParseCandidates(row);
            emptyRows = 0;
        }
    }
    return list;
}

std::vector<BubbleContainer> BubbleListConfig::GetBubbleContainers(const GIKey& key) const {
    const auto found = bubbles.find(key);
    return found != bubbles.end() ? found->second : std::vector<BubbleContainer>{};
}

} // namespace qb
