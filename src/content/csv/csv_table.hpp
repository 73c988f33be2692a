#pragma once

#include <concepts>
#include <map>
#include <memory>

#include "content/csv/table_header.hpp"
#include "engine/core/errors.hpp"

namespace qb {

/// One data row. It shares its table's header, so it stays readable by name after the table has gone.
class TableRow {
public:
    TableRow(std::shared_ptr<const TableHeaderValues> header, CSVCells values);

    // Slots by index; an index outside the row throws.
    const CSVCells& Values() const { return m_Values; }
    const CSVCell& operator[](int column) const;

    // Raw slots by name. See `TableHeaderValues` for what an unknown name gives.
    const CSVCell& GetValue(std::string_view columnName) const;
    const CSVCell& GetValue(std::string_view groupName, std::string_view columnName) const;

    /// Parsed slots: `GetValue<int>("Price")`, `GetValue<int>("Price", 5)`, `GetValue<int>("Reward", "Count", 1)`.
    /// A second text is always a column name, never a default.
    template <class T, class Default = T>
    requires(!std::convertible_to<Default, std::string_view>) T
        GetValue(std::string_view columnName, const Default& defaultValue)
    const { return ParseValue::Auto<T>(GetValue(columnName), defaultValue); }
    template <class T>
    T GetValue(std::string_view columnName) const {
        return ParseValue::Auto<T>(GetValue(columnName));
    }
    template <class T>
    T GetValue(std::string_view groupName, std::string_view columnName, const T& defaultValue = {}) const {
        return ParseValue::Auto<T>(GetValue(groupName, columnName), defaultValue);
    }

    /// Column indexes by name, group and mapping path.
    const TableHeaderValues& HeaderValues() const { return *m_Header; }

private:
    std::shared_ptr<const TableHeaderValues> m_Header;
    CSVCells m_Values;
};

/// A sheet that has been read: its header and its data rows. Made by `CSVMaster`, never changed afterwards.
class CSVTable {
public:
    CSVTable(const HeaderValuesSource& header, std::vector<CSVCells> rows);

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
    T GetValue(const Place&... place) const {
        return ParseValue::Auto<T>(GetValue(place...));
    }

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
