/*
 * Parses a cell text into a name, its own parameters and a list of named blocks, then answers
 * look-ups on them. All parsing happens in the constructor, in one pass from left to right. The
 * look-ups scan linearly and give pointers into the object's own vectors, so a pointer must not
 * outlive the cell.
 */
#include "content/csv/scripted_cell.hpp"

#include <algorithm>

#include "engine/core/errors.hpp"

namespace qb {

std::vector<std::string> ScriptedBlock::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : m_Parametres) keys.push_back(key);
    return keys;
}

const std::string* ScriptedBlock::Find(std::string_view key) const {
    const auto found = std::ranges::find_if(m_Parametres, [&](const auto& entry) { return entry.first == key; });
    return found == m_Parametres.end() ? nullptr : &found->second;
}

ScriptedCell::ScriptedCell(std::string_view input, char elementsSeparator, char valueSeparator) {
    const auto open = input.find(CSVConst::CELL_PARAMS_START);
    // Without an opening brace `open` is npos, and the whole text becomes the name.
    m_Name = input.substr(0, open);
    if (open == input.npos) return;
    // Searching from the back lets a value contain closing braces of its own; text after the last
    // one is ignored.
    const auto close = input.rfind(CSVConst::CELL_PARAMS_END);
    if (close == input.npos || close < open) throw Error("The cell \"{}\" does not close its brace", input);

    for (const auto element : ParseValue::Split(input.substr(open + 1, close - open - 1), elementsSeparator)) {
        if (element.starts_with(CSVConst::CELL_PARAMS_NAME)) {
            if (GetBlock(element)) throw Error("The cell \"{}\" repeats the block {}", input, element);
            m_Blocks.emplace_back().m_Name = element;
            continue;
        }
        // An element belongs to the latest block, or to the cell itself before the first block:
        // `Name{a:1|#B|a:2}` puts a=1 in the cell and a=2 in #B. Keys therefore need to be unique
        // only within one block.
        ScriptedBlock& block = m_Blocks.empty() ? *this : m_Blocks.back();
        const auto parts = ParseValue::Split(element, valueSeparator);
        if (parts.size() < 2) throw Error("The cell \"{}\" has an element without a value: \"{}\"", input, element);
        if (block.HasKey(parts[0])) throw Error("The cell \"{}\" repeats the key {}", input, parts[0]);
        block.m_Parametres.emplace_back(parts[0], parts[1]);
    }
}

std::vector<std::string> ScriptedCell::BlockKeys() const {
    std::vector<std::string> names;
    for (const ScriptedBlock& block : m_Blocks) names.push_back(block.Name());
    return names;
}

const ScriptedBlock* ScriptedCell::GetBlock(std::string_view blockName) const {
    const auto found = std::ranges::find(m_Blocks, blockName, &ScriptedBlock::Name);
    return found == m_Blocks.end() ? nullptr : &*found;
}

} // namespace qb
