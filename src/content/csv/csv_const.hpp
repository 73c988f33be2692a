#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

/// One slot of a row. A row shorter than its table leaves its last slots absent, which is not the same as empty.
using CSVCell = std::optional<std::string>;
using CSVCells = std::vector<CSVCell>;

/// The punctuation of the sheets.
namespace CSVConst {

constexpr char DEFAULT_CELL_SEPARATOR = ',';
constexpr std::string_view RANGE_TAG = "##";

// The layout cell: ##Header{Title:2|Columns:3|Start:4}!##
constexpr std::string_view AUTO_HEADER_TAG = "##Header";
constexpr std::string_view AUTO_HEADER_TITLE = "Title";
constexpr std::string_view AUTO_HEADER_MAPPING = "Mapping";
constexpr std::string_view AUTO_HEADER_GROUPS = "Groups";
constexpr std::string_view AUTO_HEADER_COLUMNS = "Columns";
constexpr std::string_view AUTO_HEADER_START = "Start";
constexpr std::string_view STOP_TAG = "!##";

// Scripted cells: Name{key:value|#Block|key:value}
constexpr char CELL_PARAMS_NAME = '#';
constexpr char CELL_PARAMS_START = '{';
constexpr char CELL_PARAMS_END = '}';
constexpr char CELL_PARAMS_ELEMENTS_SEPARATOR = '|';
constexpr char VALUE_SEPARATOR = ':';

// Lists: [1,2] and [a:2,b:0.5]
constexpr char ARRAY_START = '[';
constexpr char ARRAY_END = ']';
constexpr char ARRAY_SEPARATOR = ',';

} // namespace CSVConst
} // namespace qb
