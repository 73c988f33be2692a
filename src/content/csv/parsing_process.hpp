#pragma once

#include <functional>
#include <limits>

#include "content/csv/csv_table.hpp"

namespace qb {

/// Which data rows a reader drops, and how many it may drop before the table ends.
struct SkipInfo {
    using Check = std::function<bool(const CSVCells&)>;
    static constexpr int kUnlimited = std::numeric_limits<int>::max();

    /// Whether the marker row of a requested region is kept as data.
    bool allowInsertRanges = true;
    /// A budget for the whole text, not a count of consecutive rows.
    int breackFactor = kUnlimited;
    /// True drops the row; unset keeps all.
    Check skipCheck = nullptr;

    static SkipInfo DontSkip() { return {}; }
    static SkipInfo NoEmpty(int breackFactor = kUnlimited) { return {true, breackFactor, SimpleCheck}; }
    static SkipInfo NoRegions(int breackFactor = kUnlimited) { return {false, breackFactor, nullptr}; }
    static SkipInfo NoRegionsOrEmpty(int breackFactor = kUnlimited) { return {false, breackFactor, SimpleCheck}; }
    static SkipInfo Custom(Check skipCheck, bool allowRegions) { return {allowRegions, kUnlimited, skipCheck}; }

    static bool SimpleCheck(const CSVCells& row) { return !row.front() || row.front()->empty(); }
};

/// One pass over one CSV text. A table is as wide as its first row; a row keeps the cells that its text has, and an
/// empty line is no row. Malformed text throws, naming the line.
class ParsingProcess {
public:
    // Set-up; the calls chain.
    ParsingProcess& SetCSV(std::string_view input);
    ParsingProcess& SetMultiTableFlag(bool multiTable);
    ParsingProcess& SetSkip(SkipInfo info);
    /// Without a given layout a table states its own in its first cell, or else has data rows only.
    ParsingProcess& SetCurrentLayout(const TableLayout& layout);
    /// Drops every data row before the first marker row "##name" of one of these regions.
    ParsingProcess& SetRegionsToParse(const std::vector<std::string>& regions);
    ParsingProcess& SetRegionsToParse(bool allowInsertRanges, const std::vector<std::string>& regions);

    CSVTable ParseTable();
    /// Tables that follow one another, each opened by a layout cell.
    std::vector<CSVTable> ParseMultiTable();

    int CurrentWidth() const { return m_CurrentSource.width; }

private:
    struct ReadCell {
        std::string text;
        bool endsRow;
    };

    ReadCell NextCell();
    ReadCell NextQuotedCell();
    bool PassSeparatorAt(std::size_t position);
    bool FillRow(CSVCells& row);
    int CountWidth();

    bool AtEnd() const { return m_Pointer >= m_Input.size(); }
    bool AtLayoutCell() const;
    void ReadLayoutCell();

    void DispatchRow(CSVCells row, int index, int line);
    int StartRow();
    bool PassEmptyLines(int& index);
    int LineAt(std::size_t position);
    bool IsInRequestedRegion(const CSVCells& row);
    [[noreturn]] void Fail(std::size_t position, std::string_view problem) const;

    std::string m_Input;
    std::size_t m_Pointer = 0;
    bool m_ParsingMultiTable = false;
    SkipInfo m_SkipInfo;

    std::optional<std::vector<std::string>> m_RegionsToParse;
    bool m_RegionMet = false;

    TableLayout m_CurrentLayout;
    bool m_LayoutParsed = false;
    HeaderValuesSource m_CurrentSource;
    std::vector<CSVCells> m_CurrentRows;
    std::vector<int> m_CurrentLines;
    std::size_t m_LinePosition = 0;
    int m_Line = 1;
};

} // namespace qb
