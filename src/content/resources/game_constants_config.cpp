/*
 * Turns a key,value sheet into a map of texts and answers typed lookups from it. The constructor
 * does the refusing, so an object that exists has passed the range checks; after that the map
 * stays as it is. The getters all go through Find and differ only in how they turn the text it
 * gives into a value.
 */
#include "content/resources/game_constants_config.hpp"

#include "content/csv/csv_master.hpp"
#include "content/resources/constant_ranges.hpp"

namespace qb {
namespace {

/// A value that the game reads as a number must be one within its key's range.
void ExpectInRange(const TableRow& row, std::string_view key) {
    const ConstantRange* declared = ConstantRanges::Find(key);
    if (!declared) return;
    const CSVCell& value = row[1];
    row.Named(key, [&] {
        switch (declared->kind) {
            // The parsed number is dropped: the call is made for the throw that a bad value
            // causes.
            case ConstantRange::Kind::Whole: return static_cast<void>(ParseValue::Number(value, declared->range, 0));
            case ConstantRange::Kind::Fraction:
                return static_cast<void>(ParseValue::Number(value, declared->range, 0.0f));
            case ConstantRange::Kind::Flag:
            case ConstantRange::Kind::Text: return;
        }
    });
}

} // namespace

GameConstantsConfig::GameConstantsConfig(std::string_view sheet) {
    FirstRows keys(FirstRows::Repeat::Refused);
    for (const TableRow& row : CSVMaster::ParseCSV(sheet, TableLayout::Empty(), SkipInfo::NoEmpty(3)).Rows()) {
        const std::string& key = row[0].value();
        keys.Take(row, key);
        ExpectInRange(row, key);
        // A row without a value is stored as empty text, so Has still answers true for its key.
        m_Dict.emplace(key, row[1].value_or(""));
    }
}

std::string GameConstantsConfig::GetString(std::string_view key, std::string_view def) const {
    return std::string(Find(key).value_or(def));
}

int GameConstantsConfig::GetInt(std::string_view key, int def) const { return ParseValue::Int(Find(key), def); }

float GameConstantsConfig::GetFloat(std::string_view key, float def) const { return ParseValue::Float(Find(key), def); }

bool GameConstantsConfig::GetBool(std::string_view key, bool def) const { return ParseValue::Bool(Find(key), def); }

std::optional<std::string_view> GameConstantsConfig::Find(std::string_view key) const {
    const auto found = m_Dict.find(key);
    if (found == m_Dict.end()) return std::nullopt;
    // The view points into the map's own string and must not outlive this object; GetString copies
    // it for that reason.
    return found->second;
}

} // namespace qb
