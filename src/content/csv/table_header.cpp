/*
 * Turns the header rows of a table into structures that translate names to column indexes. The
 * constructor builds the mapping tree, the groups and the column list once, and the look-ups only
 * read them afterwards. Groups and mapping items share one rule for how far a name reaches to the
 * right.
 */
#include "content/csv/table_header.hpp"

#include <algorithm>

#include "engine/core/errors.hpp"

namespace qb {
namespace {

// Each name opens a group that runs up to the next name.
std::vector<TableColumnGroupInfo> FillGroups(const CSVCells& names, int start, int end) {
    std::vector<TableColumnGroupInfo> groups;
    for (int column = start; column <= end; ++column) {
        const CSVCell& name = names.at(column);
        if (!name || name->empty()) continue;
        // The previous group ends just before this name, and the last one keeps `end`. With
        // columns 0 to 3 holding A, empty, B, empty, A covers 0 to 1 and B covers 2 to 3. Columns
        // before the first name belong to no group.
        if (!groups.empty()) groups.back().end = column - 1;
        groups.push_back({*name, column, end});
    }
    return groups;
}

const MappingItem* FindItem(const std::vector<MappingItem>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &MappingItem::Name);
    return found == items.end() ? nullptr : &*found;
}

// Builds one level of the tree per mapping row. Each name's children are sought only in the next
// row and only within that name's columns, so the same name may occur under different parents. The
// recursion ends when the rows run out, which also makes an empty list of rows an empty tree.
std::vector<MappingItem> BuildMapping(const std::vector<CSVCells>& rows, int level, int start, int end) {
    std::vector<MappingItem> items;
    if (level == std::ssize(rows)) return items;
    for (const TableColumnGroupInfo& group : FillGroups(rows[level], start, end)) {
        if (FindItem(items, group.title)) throw Error("The mapping rows repeat the name {}", group.title);
        items.push_back({group, level, BuildMapping(rows, level + 1, group.start, group.end)});
    }
    return items;
}

} // namespace

TableHeaderValues::TableHeaderValues(const HeaderValuesSource& source)
    : m_Width(source.width),
      m_Info(source.info),
      m_Title(source.title),
      m_Mapping(BuildMapping(source.mapping, 0, 0, source.width - 1)) {
    // An empty tree alone would not tell a layout without mapping from a table that stops too
    // early, so the layout is asked.
    if (m_Info.HasMapping() && source.mapping.empty()) throw Error("The table ends before its mapping rows");
    if (source.groupsArr) m_Groups = FillGroups(*source.groupsArr, 0, m_Width - 1);
    if (source.namesArr) {
        m_Columns.emplace();
        // The list has an entry for each column, unnamed ones too, so that a position in it equals
        // the column index.
        for (int column = 0; column < m_Width; ++column) m_Columns->push_back({source.namesArr->at(column), column});
    }
}

const std::vector<TableColumnInfo>& TableHeaderValues::Columns() const {
    if (!m_Columns) throw Error("The table has no row of column names");
    return *m_Columns;
}

const std::vector<TableColumnGroupInfo>& TableHeaderValues::Groups() const {
    if (!m_Groups) throw Error("The table has no row of group names");
    return *m_Groups;
}

int TableHeaderValues::GetColumnIndex(std::string_view columnName) const {
    for (const TableColumnInfo& info : Columns())
        if (info.title == columnName) return info.column;
    return 0;
}

int TableHeaderValues::GetColumnIndex(std::string_view groupName, std::string_view columnName) const {
    const auto group = std::ranges::find(Groups(), groupName, &TableColumnGroupInfo::title);
    const auto [start, end] = group == Groups().end() ? std::pair(0, 0) : std::pair(group->start, group->end);
    for (int column = start; column <= end; ++column)
        if (Columns().at(column).title == columnName) return column;
    throw Error("Cant find column name [{0}] in group [{1} ({2}:{3})]", columnName, groupName, start, end);
}

int TableHeaderValues::GetColumnIndexByMapping(const std::vector<std::string>& mappingStack) const {
    const MappingItem* item = nullptr;
    // The path starts with the innermost name, so it is walked backwards from the root: {"x",
    // "pos"} finds "pos" at the top level, then "x" among its nested items.
    for (auto name = mappingStack.rbegin(); name != mappingStack.rend(); ++name) {
        item = FindItem(item ? item->nestedItems : m_Mapping, *name);
        // Stopping here matters, since a null item would make the next step search the root again.
        // A path that matches only in part gives -1, as does an empty one.
        if (!item) break;
    }
    return item ? item->Column() : -1;
}

} // namespace qb
