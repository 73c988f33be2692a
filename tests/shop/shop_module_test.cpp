/*
 * Tests two pieces of shop logic without starting the game: a gate that holds a refresh until the
 * start, and the pairing of table rows with saved entries by their position.
 */
#include <gtest/gtest.h>

#include "shop/hub/shop_module.hpp"
#include "shop/lots/row_entry.hpp"

namespace qb {
namespace {

TEST(HeldUntilStartTest, ARefreshAskedBeforeTheStartRunsOnceAtTheStartAndAtOnceAfter) {
    HeldUntilStart gate;
    int runs = 0;
    const auto ask = [&] { gate.Run({kNoOwner, [&] { ++runs; }}); };
    ask();
    ask();
    EXPECT_EQ(runs, 0);
    gate.Start();
    EXPECT_EQ(runs, 1);
    ask();
    EXPECT_EQ(runs, 2);
    // A scene that starts the module again holds its refreshes again, and forgets one held before.
    gate.Reset();
    ask();
    // Drops the refresh asked just above, so the start that follows finds nothing to run and the
    // count stays at 2.
    gate.Reset();
    gate.Start();
    EXPECT_EQ(runs, 2);
}

struct Row {
    int stock = 0;
};
struct Entry {
    int row = 0;
    int left = 0;
};
struct Record {
    std::vector<Entry> Nodes;
};
using Box = RowEntry<Row, Record>;

TEST(PairByPositionTest, RowsGainedSinceTheSaveGetNewEntriesAndEntriesBeyondTheRowsStay) {
    // Row i has a stock of 10 + i, which tells new entries from saved ones: one saved entry with 3
    // left and three rows give 3, 11, 12.
    const struct {
        std::vector<Entry> saved;
        std::size_t rows;
        std::vector<int> left;
    } cases[] = {
        {{}, 2, {10, 11}},
        {{{0, 3}}, 3, {3, 11, 12}},
        {{{0, 3}, {1, 0}, {2, 7}}, 1, {3, 0, 7}},
    };
    for (const auto& [saved, rows, left] : cases) {
        Record record{saved};
        std::vector<Row> table;
        for (std::size_t i = 0; i < rows; ++i) table.push_back({10 + static_cast<int>(i)});
        const auto boxes = PairByPosition<Box>(table, record, [](const Row& row, int index) {
            return Entry{index, row.stock};
        });
        ASSERT_EQ(boxes.size(), rows);
        std::vector<int> kept;
        for (const Entry& entry : record.Nodes) kept.push_back(entry.left);
        EXPECT_EQ(kept, left) << saved.size() << " saved, " << rows << " rows";
        // Each box must refer to the record's own entry, not to a copy. Adding entries can move
        // the vector's storage, so an address taken before the last one is added may no longer
        // hold.
        for (std::size_t i = 0; i < rows; ++i) EXPECT_EQ(&boxes[i]->Data(), &record.Nodes[i]);
    }
}

} // namespace
} // namespace qb
