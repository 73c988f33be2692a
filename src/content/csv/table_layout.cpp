/*
 * Builds a table layout from the parameters of a header cell.
 */
#include "content/csv/table_layout.hpp"

#include "content/csv/scripted_cell.hpp"
#include "engine/core/errors.hpp"

namespace qb {

TableLayout TableLayout::FromScriptedCell(const ScriptedCell& source) {
    using namespace CSVConst;
    // A missing title, groups or columns key reads as 0, which means no such row, while a missing
    // start key means data from row 1.
    TableLayout layout{.titleRow = source.GetValue<int>(AUTO_HEADER_TITLE),
                       .groupsRow = source.GetValue<int>(AUTO_HEADER_GROUPS),
                       .columnRow = source.GetValue<int>(AUTO_HEADER_COLUMNS),
                       .startRow = source.TryGetValue<int>(AUTO_HEADER_START).value_or(1)};
    if (const auto rows = source.TryGetValue<std::vector<int>>(AUTO_HEADER_MAPPING)) {
        if (rows->empty()) throw Error("The layout cell names no mapping row");
        // One number serves as both first and last row: [5] gives 5 to 5, [5,6] gives 5 to 6.
        layout.SetMappingSize(rows->front(), rows->size() > 1 ? (*rows)[1] : rows->front());
    }
    return layout;
}

} // namespace qb
