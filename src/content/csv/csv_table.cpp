/*
 * Stores a parsed table as rows that share one header, and gives out cells by index or by column
 * name. Look-ups by name get an index from the header and end in TableRow's operator[], which
 * checks the range. FirstRows remembers the line on which each key was first met, and refuses or
 * notes a repeat.
 */
#include "content/csv/csv_table.hpp"

#include "content/csv/sheet_notes.hpp"

namespace qb {

TableRow::TableRow(std::shared_ptr<const TableHeaderValues> header, CSVCells values, int line)
    : m_Header(std::move(header)), m_Values(std::move(values)), m_Line(line) {}

const CSVCell& TableRow::operator[](int column) const {
    // Static, because the function returns a reference that must outlive the call.
    static const CSVCell kAbsent;
    // The limit is the header's width, not the row's length: in a table of width 5, a row of 3
    // cells gives the absent cell for column 4 and throws for column 5.
    if (column < 0 || column >= m_Header->Width())
        throw Error("There is no column {} in a table of width {}", column, m_Header->Width());
    return column < std::ssize(m_Values) ? m_Values[column] : kAbsent;
}

const CSVCell& TableRow::GetValue(std::string_view columnName) const {
    return (*this)[m_Header->GetColumnIndex(columnName)];
}

const CSVCell& TableRow::GetValue(std::string_view groupName, std::string_view columnName) const {
    return (*this)[m_Header->GetColumnIndex(groupName, columnName)];
}

CSVTable::CSVTable(const HeaderValuesSource& header, std::vector<CSVCells> rows, const std::vector<int>& lines)
    : m_Header(std::make_shared<TableHeaderValues>(header)) {
    m_Rows.reserve(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        m_Rows.emplace_back(m_Header, std::move(rows[row]), row < lines.size() ? lines[row] : 0);
    }
}

const TableRow& CSVTable::GetRow(int row) const {
    if (row < 0 || row >= RowsCount()) throw Error("There is no row {} in a table of {} rows", row, RowsCount());
    return m_Rows[row];
}

bool FirstRows::Meet(const TableRow& row, const std::string& key, std::string_view kept) {
    // Must precede the emplace, after which m_Lines is no longer empty; it thus reports only the
    // first keyed row.
    if (m_Lines.empty()) SheetNotes::KeyedRowsFrom(row.Line());
    const auto [earlier, added] = m_Lines.emplace(key, row.Line());
    if (added) return true;
    const std::string repeat =
        fmt::format("CSV line {}: the key {} is that of line {}", row.Line(), key, earlier->second);
    if (m_Repeat == Repeat::Refused) throw Error("{}", repeat);
    SheetNotes::Note(fmt::format("{}; {}", repeat, kept));
    return false;
}

} // namespace qb
