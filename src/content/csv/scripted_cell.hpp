#pragma once

#include "content/csv/csv_const.hpp"
#include "content/csv/parse_value.hpp"

namespace qb {

/// A name with key:value parameters, kept untrimmed and in the order written.
class ScriptedBlock {
public:
    const std::string& Name() const { return m_Name; }
    int ParametresCount() const { return static_cast<int>(m_Parametres.size()); }
    std::vector<std::string> Keys() const;
    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }

    /// The default stands in for a missing key and for an unreadable value.
    template <class T>
    T GetValue(std::string_view key, const T& defaultValue = {}) const {
        const std::string* text = Find(key);
        return text ? ParseValue::Auto<T>(*text, defaultValue) : defaultValue;
    }

    /// A number that a sheet gives, with its range: the fallback for a missing key or an empty value; a value that is
    /// no number within its range throws, naming the key.
    template <SupportedTypes::SheetNumber T>
    T Number(std::string_view key, Range range, T fallback) const {
        const std::string* text = Find(key);
        try {
            return ParseValue::Number<T>(text ? ParseValue::CellText(*text) : std::nullopt, range, fallback);
        } catch (const std::exception& exception) {
            throw Error("{}: {}", key, exception.what());
        }
    }

    /// Nothing for a missing key; an unreadable value is zero.
    template <class T>
    std::optional<T> TryGetValue(std::string_view key) const {
        return HasKey(key) ? std::optional<T>(GetValue<T>(key)) : std::nullopt;
    }

private:
    friend class ScriptedCell;

    const std::string* Find(std::string_view key) const;

    std::string m_Name;
    std::vector<std::pair<std::string, std::string>> m_Parametres;
};

/// The structured cell Name{key:value|#Block|key:value}: a block of its own followed by named blocks.
/// A text without braces is a bare name.
class ScriptedCell : public ScriptedBlock {
public:
    ScriptedCell() = default;
    /// Throws on an unclosed brace, an element without a value, and a repeated key or block.
    explicit ScriptedCell(std::string_view input, char elementsSeparator = CSVConst::CELL_PARAMS_ELEMENTS_SEPARATOR,
                          char valueSeparator = CSVConst::VALUE_SEPARATOR);

    bool HasOwnValues() const { return ParametresCount() > 0; }

    /// Block names include their "#". `GetBlock` gives null for a missing one.
    bool HasBlocks() const { return !m_Blocks.empty(); }
    int BlocksCount() const { return static_cast<int>(m_Blocks.size()); }
    std::vector<std::string> BlockKeys() const;
    const ScriptedBlock* GetBlock(std::string_view blockName) const;
    const std::vector<ScriptedBlock>& GetAllBlocks() const { return m_Blocks; }

private:
    std::vector<ScriptedBlock> m_Blocks;
};

} // namespace qb
