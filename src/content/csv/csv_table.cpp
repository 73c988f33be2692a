#include "content/csv/csv_table.hpp"

namespace qb {

TableRow::TableRow(std::shared_ptr<const TableHeaderValues> header, CSVCells values)
    : m_Header(std::move(header)), m_Values(std::move(values)) {}

const CSVCell& TableRow::operator[](int column) const {
    if (column < 0 || column >= std::ssize(m_Values))
        throw Error("There is no column {} in a table of width {}", column, m_Values.size());
    return m_Values[column];
}

const CSVCell& TableRow::GetValue(std::string_view columnName) const {
    return (*this)[m_Header->GetColumnIndex(columnName)];
}

const CSVCell& TableRow::GetValue(std::string_view groupName, std::string_view columnName) const {
    return (*this)[m_Header->GetColumnIndex(groupName, columnName)];
}

CSVTable::CSVTable(const HeaderValuesSource& header, std::vector<CSVCells> rows)
    : m_Header(std::make_shared<TableHeaderValues>(header)) {
    m_Rows.reserve(rows.size());
    for (CSVCells& values : rows) m_Rows.emplace_back(m_Header, std::move(values));
}

const TableRow& CSVTable::GetRow(int row) const {
    if (row < 0 || row >= RowsCount()) throw Error("There is no row {} in a table of {} rows", row, RowsCount());
    return m_Rows[row];
}

} // namespace qb
