#pragma once

#include "content/csv/scripted_cell.hpp"
#include "content/csv/table_layout.hpp"

namespace qb {

struct TableColumnInfo {
    CSVCell title;
    int column = 0;
};

/// A named run of columns, both ends included.
struct TableColumnGroupInfo {
    std::string title;
    int start = 0;
    int end = 0;

    int Length() const { return end - start + 1; }
};

/// A field named in a mapping row, with the fields that the next mapping row names under it.
struct MappingItem {
    TableColumnGroupInfo groupInfo;
    int nestingIndex = 0;
    std::vector<MappingItem> nestedItems;

    const std::string& Name() const { return groupInfo.title; }
    int Column() const { return groupInfo.start; }
};

/// The header rows as the reader met them.
struct HeaderValuesSource {
    std::optional<ScriptedCell> title;
    std::optional<CSVCells> namesArr;
    std::optional<CSVCells> groupsArr;
    std::vector<CSVCells> mapping;
    TableLayout info;
    int width = 0;
};

/// What the header rows of a table say, and the look-ups from names to column indexes.
class TableHeaderValues {
public:
    /// Throws when mapping rows are missing or repeat a name under one parent.
    explicit TableHeaderValues(const HeaderValuesSource& source);

    int Width() const { return m_Width; }
    const TableLayout& Info() const { return m_Info; }
    const std::optional<ScriptedCell>& Title() const { return m_Title; }
    const std::vector<MappingItem>& Mapping() const { return m_Mapping; }
    // These two throw when the table has no such row.
    const std::vector<TableColumnInfo>& Columns() const;
    const std::vector<TableColumnGroupInfo>& Groups() const;

    /// An unknown name gives column 0, which is how a language without a column comes to show the keys.
    int GetColumnIndex(std::string_view columnName) const;
    /// Throws when the group has no such column.
    int GetColumnIndex(std::string_view groupName, std::string_view columnName) const;
    /// The path lists the innermost name first; -1 when the mapping lacks it.
    int GetColumnIndexByMapping(const std::vector<std::string>& mappingStack) const;

private:
    int m_Width;
    TableLayout m_Info;
    std::optional<ScriptedCell> m_Title;
    std::optional<std::vector<TableColumnInfo>> m_Columns;
    std::optional<std::vector<TableColumnGroupInfo>> m_Groups;
    std::vector<MappingItem> m_Mapping;
};

} // namespace qb
