#pragma once

namespace qb {

class ScriptedCell;

/// Which rows of a table are header rows, and where its data starts. Rows count from 1; 0 means "no such row".
struct TableLayout {
    int titleRow = 0;
    int groupsRow = 0;
    int columnRow = 0;
    int mappingStartRow = 0;
    int mappingEndRow = 0;
    int startRow = 0;

    /// The layout that a sheet states for itself: ##Header{Title:2|Groups:3|Columns:4|Mapping:[5,6]|Start:7}
    static TableLayout FromScriptedCell(const ScriptedCell& source);

    // Presets, named after their header rows from the top down. None has a title row.
    static constexpr TableLayout Empty() { return WithSkip(0); }
    static constexpr TableLayout WithColumnNames() { return WithColumnNamesAndSkip(0); }
    static constexpr TableLayout WithColumnGroups() { return WithColumnGroupsAndSkip(0); }
    static constexpr TableLayout WithSkip(int skip) { return {.startRow = skip + 1}; }
    static constexpr TableLayout WithColumnNamesAndSkip(int skip) {
        return {.columnRow = skip + 1, .startRow = skip + 2};
    }
    static constexpr TableLayout WithColumnGroupsAndSkip(int skip) {
        return {.groupsRow = skip + 1, .columnRow = skip + 2, .startRow = skip + 3};
    }
    static constexpr TableLayout WithMappingAndColumnNames(int mappingSize) {
        return WithColumnNamesAndSkip(mappingSize).SetMappingSize(1, mappingSize);
    }
    static constexpr TableLayout WithColumnNamesAndMapping(int mappingSize) {
        return WithColumnNames().SetMappingSize(2, mappingSize + 1).SetStartRow(mappingSize + 2);
    }
    static constexpr TableLayout WithMappingAndColumnGroups(int mappingSize) {
        return WithColumnGroupsAndSkip(mappingSize).SetMappingSize(1, mappingSize);
    }
    static constexpr TableLayout WithColumnGroupsAndMapping(int mappingSize) {
        return WithColumnGroups().SetMappingSize(3, mappingSize + 2).SetStartRow(mappingSize + 3);
    }

    // Adjusting a preset: each changes the layout and gives a copy of the result.
    constexpr TableLayout SetStartRow(int row) { return Set(startRow, row); }
    constexpr TableLayout SetTitleRow(int row) { return Set(titleRow, row); }
    constexpr TableLayout SetColumnNamesRow(int row) { return Set(columnRow, row); }
    constexpr TableLayout SetGroupsRow(int row) { return Set(groupsRow, row); }
    constexpr TableLayout SetMappingSize(int start, int end) {
        mappingStartRow = start;
        return Set(mappingEndRow, end);
    }

    constexpr bool HasTitle() const { return titleRow > 0; }
    constexpr bool HasGroups() const { return groupsRow > 0; }
    constexpr bool HasColumns() const { return columnRow > 0; }
    constexpr bool HasMapping() const { return mappingStartRow > 0 && mappingEndRow >= mappingStartRow; }

    // The same rows, counted from 0.
    constexpr int TitleIndex() const { return titleRow - 1; }
    constexpr int GroupsIndex() const { return groupsRow - 1; }
    constexpr int ColumnsIndex() const { return columnRow - 1; }
    constexpr int MappingStartIndex() const { return mappingStartRow - 1; }
    constexpr int MappingEndIndex() const { return mappingEndRow - 1; }
    constexpr int StartIndex() const { return startRow - 1; }

private:
    constexpr TableLayout Set(int& field, int row) {
        field = row;
        return *this;
    }
};

} // namespace qb
