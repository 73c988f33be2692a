#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace qb {

/// A row of a section's table beside its entry in the section's saved record, whose `Nodes` are in the rows' order.
/// The entry is looked up at each call, so that a record that grows leaves no row pointing into freed memory.
template <class Row, class Record>
class RowEntry {
public:
    RowEntry(const Row& config, Record& record, std::size_t index)
        : m_Config(config), m_Record(record), m_Index(index) {}

    const Row& Config() const { return m_Config; }
    auto& Data() const { return m_Record.Nodes.at(m_Index); }

private:
    Row m_Config;
    Record& m_Record;
    std::size_t m_Index;
};

/// Gives each row that the sheet gained since the record was saved an entry, `newEntry(row, index)`, so that entries
/// and rows pair by position. Entries beyond the last row stay, for a sheet that gains the rows back.
template <class Row, class Entry, class NewEntry>
void AddEntriesForNewRows(const std::vector<Row>& rows, std::vector<Entry>& entries, NewEntry newEntry) {
    for (auto i = entries.size(); i < rows.size(); ++i) entries.push_back(newEntry(rows[i], static_cast<int>(i)));
}

/// Pairs a section's rows with its record's `Nodes` by position, as boxes made as `Box(row, record, index, more...)`;
/// rows gained since the save get new entries.
template <class Box, class Row, class Record, class NewEntry, class... More>
std::vector<std::shared_ptr<Box>> PairByPosition(const std::vector<Row>& rows, Record& record, NewEntry newEntry,
                                                 const More&... more) {
    AddEntriesForNewRows(rows, record.Nodes, newEntry);
    std::vector<std::shared_ptr<Box>> boxes;
    boxes.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) boxes.push_back(std::make_shared<Box>(rows[i], record, i, more...));
    return boxes;
}

} // namespace qb
