#pragma once

#include <unordered_map>

#include "content/csv/parsing_process.hpp"

/// The way into the CSV library. Every function throws on malformed text.
namespace qb::CSVMaster {

/// A fresh reader, for set-ups that the functions below do not cover.
inline ParsingProcess Parsing() { return {}; }

/// One table. Without a layout argument the text's own layout cell is read.
CSVTable ParseCSV(std::string_view csv, SkipInfo skip = {});
CSVTable ParseCSV(std::string_view csv, const TableLayout& layout, SkipInfo skip = {});
/// Several tables, each opened by a layout cell.
std::vector<CSVTable> ParseMultiCSV(std::string_view csv);

/// The texts of one language by key. A repeated key is logged and keeps its first text.
using LocalizedTexts = std::unordered_map<std::string, std::string>;
LocalizedTexts ParseLocalization(std::string_view csv, std::string_view keyCol, std::string_view localeCol,
                                 bool lowercase, const TableLayout& layout = TableLayout::WithColumnNames());

} // namespace qb::CSVMaster
