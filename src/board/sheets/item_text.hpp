#pragma once

#include "board/model/module_configs.hpp"
#include "content/csv/csv_table.hpp"

namespace qb {

/// How sheets name items: a key, and optionally the starting states of some modules, as in
/// "Chest1{#Locked|Strength:2|Price:15}". The blocks are #Locked, #Bubble, #ClickSpawn and #Rewind; others are ignored.
/// Malformed text throws.
namespace ParsingExtentions {

/// An empty text gives the empty item.
std::shared_ptr<GIData> ParseGIData(std::string_view text);
/// Bare keys: no blocks are read.
GIDataList ParseGIDataList(const std::vector<std::string>& keys);
WeightedItems ParseGIDataWeightList(const WeightList<std::string>& texts);

} // namespace ParsingExtentions

/// The same for a row's cells, by column or by group and column: `ParseGIData(row, "Merge", "MergeResult")`.
namespace TableRowExtentions {

// A fault of the text names the row's line and the column.
std::string ColumnName(std::string_view column);
std::string ColumnName(std::string_view group, std::string_view column);

GIKey ParseGIKey(const TableRow& row, const auto&... place) {
    return row.Named(ColumnName(place...), [&] { return GIKey::Parse(row.GetValue<std::string>(place...)); });
}
std::shared_ptr<GIData> ParseGIData(const TableRow& row, const auto&... place) {
    return row.Named(ColumnName(place...),
                     [&] { return ParsingExtentions::ParseGIData(row.GetValue<std::string>(place...)); });
}
GIDataList ParseGIDataList(const TableRow& row, const auto&... place) {
    return row.Named(ColumnName(place...), [&] {
        return ParsingExtentions::ParseGIDataList(row.GetValue<std::vector<std::string>>(place...));
    });
}
WeightedItems ParseGIDataWeightList(const TableRow& row, const auto&... place) {
    return row.Named(ColumnName(place...), [&] {
        return ParsingExtentions::ParseGIDataWeightList(row.GetValue<WeightList<std::string>>(place...));
    });
}

} // namespace TableRowExtentions
} // namespace qb
