#include "content/csv/parsing_process.hpp"

#include <algorithm>

#include "content/csv/sheet_notes.hpp"

namespace qb {
namespace {

using namespace CSVConst;

constexpr char kQuote = '"';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kSeparators = ",\n\r";
constexpr int kMaxWidth = 1000;
constexpr std::size_t kShortestLayoutCell = 10;
/// The longest cell that is read. The longest of the shipped sheets, a label of the festivals, is some 250 bytes, and a
/// label many times longer would not fit its window; a sheet with a longer cell is refused, and so is its bundle.
constexpr std::size_t kLongestCell = 16 << 10;

std::string LongCell() { return fmt::format("a cell is longer than {} bytes", kLongestCell); }

std::string_view WithoutLeading(std::string_view text, char character) {
    return text.substr(std::min(text.find_first_not_of(character), text.size()));
}

} // namespace

ParsingProcess& ParsingProcess::SetCSV(std::string_view input) {
    m_Input = input;
    return *this;
}

ParsingProcess& ParsingProcess::SetMultiTableFlag(bool multiTable) {
    m_ParsingMultiTable = multiTable;
    return *this;
}

ParsingProcess& ParsingProcess::SetSkip(SkipInfo info) {
    m_SkipInfo = std::move(info);
    return *this;
}

ParsingProcess& ParsingProcess::SetCurrentLayout(const TableLayout& layout) {
    m_CurrentLayout = layout;
    m_LayoutParsed = true;
    return *this;
}

ParsingProcess& ParsingProcess::SetRegionsToParse(const std::vector<std::string>& regions) {
    m_RegionsToParse.emplace();
    for (const std::string& name : regions)
        m_RegionsToParse->push_back(std::string(RANGE_TAG).append(WithoutLeading(name, '#')));
    return *this;
}

ParsingProcess& ParsingProcess::SetRegionsToParse(bool allowInsertRanges, const std::vector<std::string>& regions) {
    m_SkipInfo.allowInsertRanges = allowInsertRanges;
    return SetRegionsToParse(regions);
}

CSVTable ParsingProcess::ParseTable() {
    if (AtEnd()) Fail(m_Input.size(), "there is no text to read");
    if (!m_LayoutParsed && AtLayoutCell()) ReadLayoutCell();
    m_CurrentSource = {};
    m_CurrentSource.info = m_CurrentLayout;
    m_CurrentSource.width = CountWidth();

    CSVCells row;
    int index = 0;
    while (PassEmptyLines(index)) {
        const int line = StartRow();
        if (!FillRow(row)) break;
        DispatchRow(std::exchange(row, {}), index++, line);
        if (AtEnd() || m_SkipInfo.breackFactor <= 0 || (m_ParsingMultiTable && AtLayoutCell())) break;
    }
    // A final comma leaves the last line open.
    if (m_Input.ends_with(DEFAULT_CELL_SEPARATOR) && !m_ParsingMultiTable) {
        row.resize(CurrentWidth());
        row.back() = "";
        DispatchRow(std::move(row), index, LineAt(m_Input.size()));
    }
    return CSVTable(m_CurrentSource, std::exchange(m_CurrentRows, {}), std::exchange(m_CurrentLines, {}));
}

std::vector<CSVTable> ParsingProcess::ParseMultiTable() {
    m_ParsingMultiTable = true;
    std::vector<CSVTable> tables;
    do {
        tables.push_back(ParseTable());
        m_LayoutParsed = false;
    } while (!AtEnd());
    return tables;
}

ParsingProcess::ReadCell ParsingProcess::NextCell() {
    const std::size_t start = m_Pointer;
    if (m_Input[start] == kQuote) return NextQuotedCell();
    // A carriage return opens a cell like any other character, unless a line feed follows it.
    const bool loneReturn = m_Input[start] == '\r' && m_Input[start + 1] != '\n';
    if (loneReturn && start + 1 == m_Input.size()) Fail(start, "the text ends in half a line break");
    const std::size_t end = std::min(m_Input.find_first_of(kSeparators, start + loneReturn), m_Input.size());
    if (end - start > kLongestCell) Fail(start, LongCell());
    return {m_Input.substr(start, end - start), PassSeparatorAt(end)};
}

ParsingProcess::ReadCell ParsingProcess::NextQuotedCell() {
    const std::size_t last = m_Input.size() - 1;
    if (m_Pointer == last) Fail(last, "the text ends in an opening quote");
    std::string text;
    // The last character of the text closes a cell that is still open.
    for (std::size_t position = m_Pointer + 1; position < last; ++position) {
        if (m_Input[position] == kQuote) {
            const char next = m_Input[position + 1];
            if (kSeparators.find(next) != kSeparators.npos) return {std::move(text), PassSeparatorAt(position + 1)};
            if (next == kQuote) ++position;
        }
        if (text.size() == kLongestCell) Fail(m_Pointer, LongCell());
        text += m_Input[position];
    }
    return {std::move(text), PassSeparatorAt(m_Input.size())};
}

// Moves the cursor past the separator and tells whether it ends the row. The end of the text does.
bool ParsingProcess::PassSeparatorAt(std::size_t position) {
    const char separator = position < m_Input.size() ? m_Input[position] : '\n';
    m_Pointer = std::min(position + (separator == '\r' ? 2 : 1), m_Input.size());
    return separator != DEFAULT_CELL_SEPARATOR;
}

// False when the text ends in the middle of the row. The row gets the cells that the text has, and no more.
bool ParsingProcess::FillRow(CSVCells& row) {
    while (!AtEnd()) {
        if (std::ssize(row) == CurrentWidth()) Fail(m_Pointer, "the row has more cells than the table's first row");
        auto [text, endsRow] = NextCell();
        row.emplace_back(std::move(text));
        if (endsRow) return true;
    }
    return false;
}

// Empty lines among the data rows are no rows, and are passed at once; a skip rule counts each as a row that it drops.
// False when the text or the skip budget has ended.
bool ParsingProcess::PassEmptyLines(int& index) {
    if (index < m_CurrentLayout.StartIndex()) return true;
    while (!AtEnd()) {
        const std::size_t length = m_Input[m_Pointer] == '\n' ? 1 : m_Input.compare(m_Pointer, 2, "\r\n") == 0 ? 2 : 0;
        if (length == 0) return true;
        m_Pointer += length;
        ++index;
        if (m_SkipInfo.skipCheck && --m_SkipInfo.breackFactor <= 0) return false;
    }
    return false;
}

// A byte-order mark is the start of a file that was pasted in: the row is read without it, and named.
int ParsingProcess::StartRow() {
    const int line = LineAt(m_Pointer);
    if (std::string_view(m_Input).substr(m_Pointer).starts_with(kByteOrderMark)) {
        SheetNotes::Note(
            fmt::format("CSV line {}: a byte-order mark stands before the row; it is read without it", line));
        m_Pointer += kByteOrderMark.size();
    }
    return line;
}

// Counts on from the last position asked for, so that a whole text costs one pass.
int ParsingProcess::LineAt(std::size_t position) {
    if (position < m_LinePosition) m_LinePosition = 0, m_Line = 1;
    const auto end = m_Input.begin() + static_cast<std::ptrdiff_t>(std::min(position, m_Input.size()));
    m_Line += static_cast<int>(std::count(m_Input.begin() + static_cast<std::ptrdiff_t>(m_LinePosition), end, '\n'));
    m_LinePosition = position;
    return m_Line;
}

int ParsingProcess::CountWidth() {
    const std::size_t start = m_Pointer;
    int width = 1;
    while (!NextCell().endsRow && !AtEnd())
        if (++width > kMaxWidth) Fail(start, "the row has too many cells");
    m_Pointer = start;
    return width + m_Input.ends_with(DEFAULT_CELL_SEPARATOR);
}

bool ParsingProcess::AtLayoutCell() const {
    const auto rest = std::string_view(m_Input).substr(m_Pointer);
    return rest.size() >= kShortestLayoutCell && rest.substr(rest.front() == kQuote).starts_with(AUTO_HEADER_TAG);
}

void ParsingProcess::ReadLayoutCell() {
    const std::size_t end = m_Input.find(STOP_TAG, m_Pointer);
    if (end == m_Input.npos) Fail(m_Pointer, "the layout cell does not end in !##");
    SetCurrentLayout(TableLayout::FromScriptedCell(ScriptedCell(m_Input.substr(m_Pointer, end - m_Pointer))));
}

void ParsingProcess::DispatchRow(CSVCells row, int index, int line) {
    const TableLayout& layout = m_CurrentLayout;
    // The header's rows are as wide as the table.
    const auto whole = [&] {
        row.resize(CurrentWidth());
        return std::move(row);
    };
    if (layout.HasGroups() && index == layout.GroupsIndex()) {
        m_CurrentSource.groupsArr = whole();
    } else if (layout.HasColumns() && index == layout.ColumnsIndex()) {
        m_CurrentSource.namesArr = whole();
    } else if (layout.HasMapping() && index >= layout.MappingStartIndex() && index <= layout.MappingEndIndex()) {
        m_CurrentSource.mapping.push_back(whole());
    } else if (layout.HasTitle() && index == layout.TitleIndex()) {
        m_CurrentSource.title = ParseValue::Auto<ScriptedCell>(row.front());
    } else if (index >= layout.StartIndex() && IsInRequestedRegion(row)) {
        // An empty line is no row, whatever the width of the table.
        const bool emptyLine = row.size() == 1 && row.front()->empty();
        if (m_SkipInfo.skipCheck && m_SkipInfo.skipCheck(row)) {
            --m_SkipInfo.breackFactor;
        } else if (!emptyLine) {
            m_CurrentRows.push_back(std::move(row));
            m_CurrentLines.push_back(line);
        }
    }
}

// A marker that was not requested is dropped, but does not end the region before it.
bool ParsingProcess::IsInRequestedRegion(const CSVCells& row) {
    if (!m_RegionsToParse) return true;
    const std::string first = row.front().value_or("");
    if (!WithoutLeading(first, kQuote).starts_with(RANGE_TAG)) return m_RegionMet;
    if (std::ranges::count(*m_RegionsToParse, ScriptedCell(first).Name()) == 0) return false;
    m_RegionMet = true;
    return m_SkipInfo.allowInsertRanges;
}

void ParsingProcess::Fail(std::size_t position, std::string_view problem) const {
    const auto before = std::string_view(m_Input).substr(0, position);
    throw Error("CSV line {}: {}", std::ranges::count(before, '\n') + 1, problem);
}

} // namespace qb
