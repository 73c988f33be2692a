#pragma once

#include <concepts>
#include <map>
#include <memory>

#include "content/csv/table_header.hpp"
#include "engine/core/errors.hpp"

namespace qb {

/// One data row. It shares its table's header, so it stays readable by name after the table has gone. A row keeps
/// only the cells that its text has: what it costs is bounded by its bytes, whatever the width of its table.
class TableRow {
public:
    TableRow(std::shared_ptr<const TableHeaderValues> header, CSVCells values, int line = 0);

    /// The cells that the text gives; those after them are absent.
    const CSVCells& Values() const { return m_Values; }
    /// Slots by index; an index outside the table throws.
    const CSVCell& operator[](int column) const;
    /// The line of the sheet on which the row starts, from 1; 0 for a row made otherwise.
    int Line() const { return m_Line; }

    // Raw slots by name. See `TableHeaderValues` for what an unknown name gives.
    const CSVCell& GetValue(std::string_view columnName) const;
    const CSVCell& GetValue(std::string_view groupName, std::string_view columnName) const;

    /// Parsed slots: `GetValue<bool>("Get", false)`, `GetValue<std::string>("Reward", "Item")`. A second text is
    /// always a column name, never a default. A number is read with its range, by `Number`.
    template <class T, class Default = T>
    requires(!std::convertible_to<Default, std::string_view> && !SupportedTypes::SheetNumber<T>) T
        GetValue(std::string_view columnName, const Default& defaultValue)
    const { return ParseValue::Auto<T>(GetValue(columnName), defaultValue); }
    template <class T>
    requires(!SupportedTypes::SheetNumber<T>) T GetValue(std::string_view columnName)
    const { return ParseValue::Auto<T>(GetValue(columnName)); }
    template <class T>
    requires(!SupportedTypes::SheetNumber<T>) T
        GetValue(std::string_view groupName, std::string_view columnName, const T& defaultValue = {})
    const { return ParseValue::Auto<T>(GetValue(groupName, columnName), defaultValue); }

    /// A number with its range: `Number("Price", Ranges::kAtLeast0, 0)`, `Number("Reward", "Count", kAbove0, 1)`.
    /// The fallback stands for an absent or empty cell; any other text that is not a number within its range throws,
    /// naming the line and the column.
    template <SupportedTypes::SheetNumber T>
    T Number(std::string_view columnName, Range range, T fallback) const {
        return Named(columnName, [&] { return ParseValue::Number(GetValue(columnName), range, fallback); });
    }
    template <SupportedTypes::SheetNumber T>
    T Number(std::string_view groupName, std::string_view columnName, Range range, T fallback) const {
        return Named(fmt::format("{}/{}", groupName, columnName),
                     [&] { return ParseValue::Number(GetValue(groupName, columnName), range, fallback); });
    }

    /// What `read` gives; a fault that it throws is thrown again with the row's line and the column in front.
    template <class Read>
    auto Named(std::string_view column, Read read) const -> decltype(read()) {
        try {
            return read();
        } catch (const std::exception& exception) {
            throw Error("CSV line {}, column {}: {}", m_Line, column, exception.what());
        }
    }

    /// Column indexes by name, group and mapping path.
    const TableHeaderValues& HeaderValues() const { return *m_Header; }

private:
    std::shared_ptr<const TableHeaderValues> m_Header;
    CSVCells m_Values;
    int m_Line = 0;
};

/// The first row of each key of a table. A later row of a key already met is named (`SheetNotes`) and left out; where
/// the rows count by their place, so that leaving one out would move the rest, it is named and kept (`Name`). Where
/// the sheet's rules make a key twice a fault, it is thrown, and the sheet refused.
class FirstRows {
public:
    enum class Repeat { Named, Refused };
    explicit FirstRows(Repeat repeat = Repeat::Named) : m_Repeat(repeat) {}

    /// Whether the row is the first of its key.
    bool Take(const TableRow& row, const std::string& key) { return Meet(row, key, "the first is kept"); }
    /// Names the row where its key is that of an earlier row.
    void Name(const TableRow& row, const std::string& key) { Meet(row, key, "both are kept"); }

private:
    bool Meet(const TableRow& row, const std::string& key, std::string_view kept);

    Repeat m_Repeat;
    std::map<std::string, int, std::less<>> m_Lines;
};

/// A sheet that has been read: its header and its data rows. Made by `CSVMaster`, never changed afterwards.
class CSVTable {
public:
    /// `lines` gives the line on which each row starts, where it is known.
    CSVTable(const HeaderValuesSource& header, std::vector<CSVCells> rows, const std::vector<int>& lines = {});

    const TableHeaderValues& HeaderValues() const { return *m_Header; }
    const TableLayout& HeaderInfo() const { return m_Header->Info(); }
    int Width() const { return m_Header->Width(); }
    /// The title row's first cell, and its name (empty without a title row).
    const std::optional<ScriptedCell>& Title() const { return m_Header->Title(); }
    std::string Name() const { return Title() ? Title()->Name() : std::string(); }

    /// A temporary table hands its rows over, so that `for (auto& row : ParseCSV(text).Rows())` is safe.
    const std::vector<TableRow>& Rows() const& { return m_Rows; }
    std::vector<TableRow> Rows() && { return std::move(m_Rows); }
    int RowsCount() const { return static_cast<int>(m_Rows.size()); }
    const TableRow& GetRow(int row) const;

    // Single slots, raw and parsed.
    const CSVCell& GetValue(int column, int row) const { return GetRow(row)[column]; }
    const CSVCell& GetValue(std::string_view columnName, int row) const { return GetRow(row).GetValue(columnName); }
    const CSVCell& GetValue(std::string_view groupName, std::string_view columnName, int row) const {
        return GetRow(row).GetValue(groupName, columnName);
    }
    template <class T, class... Place>
    requires(!SupportedTypes::SheetNumber<T>) T GetValue(const Place&... place)
    const { return ParseValue::Auto<T>(GetValue(place...)); }

    /// One entry for each row; a repeated key throws.
    template <class K, class V>
    std::map<K, V, std::less<>> ToDictionary(auto keySelector, auto valueSelector) const {
        std::map<K, V, std::less<>> dictionary;
        for (const TableRow& row : m_Rows)
            if (!dictionary.emplace(keySelector(row), valueSelector(row)).second)
                throw Error("The row \"{}\" repeats the key of an earlier row", row[0].value_or(""));
        return dictionary;
    }

    /// One record for each row. Defined in smart_formatter.hpp.
    template <class T>
    std::vector<T> ConvertAll() const;

private:
    std::shared_ptr<const TableHeaderValues> m_Header;
    std::vector<TableRow> m_Rows;
};

} // namespace qb
