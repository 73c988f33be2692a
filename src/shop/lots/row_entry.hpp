#pragma once

#include <cstddef>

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

} // namespace qb
