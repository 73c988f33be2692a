#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qb {

/// What a sheet's reader takes in its stride but a content author must hear of: a key that repeats an earlier row's, a
/// byte-order mark before a row. Each note is logged as an error, with the sheet's name when a reader has named it.
namespace SheetNotes {

/// Notes made while it lives are about this sheet, and are kept for `Taken`. Scopes nest.
class Scope {
public:
    explicit Scope(std::string sheet);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    /// "sheet: CSV line 5: ...", in the order made, those of the scopes within it included.
    const std::vector<std::string>& Taken() const { return m_Notes; }
    /// The sheet and the line of the first row of each table whose rows a reader took by their keys, in the order
    /// read, those of the scopes within it included.
    const std::vector<std::pair<std::string, int>>& KeyedTables() const { return m_KeyedTables; }

private:
    friend void Note(std::string text);
    friend void KeyedRowsFrom(int line);

    std::string m_Sheet;
    std::vector<std::string> m_Notes;
    std::vector<std::pair<std::string, int>> m_KeyedTables;
    Scope* m_Outer;
};

/// "CSV line 5: the key Tea3 is that of line 4; the first is kept".
void Note(std::string text);
/// A reader takes the rows of a table by their keys, from this line on (`FirstRows`).
void KeyedRowsFrom(int line);

} // namespace SheetNotes
} // namespace qb
