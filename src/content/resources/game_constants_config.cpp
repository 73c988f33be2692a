#include "content/resources/game_constants_config.hpp"

#include "content/csv/csv_master.hpp"

namespace qb {

GameConstantsConfig::GameConstantsConfig(std::string_view sheet)
    : m_Dict(CSVMaster::ParseCSV(sheet, TableLayout::Empty(), SkipInfo::NoEmpty(3))
                 .ToDictionary<std::string, std::string>([](const TableRow& row) { return row[0].value(); },
                                                         [](const TableRow& row) { return row[1].value_or(""); })) {}

std::string GameConstantsConfig::GetString(std::string_view key, std::string_view def) const {
    return std::string(Find(key).value_or(def));
}

int GameConstantsConfig::GetInt(std::string_view key, int def) const { return ParseValue::Int(Find(key), def); }

float GameConstantsConfig::GetFloat(std::string_view key, float def) const { return ParseValue::Float(Find(key), def); }

bool GameConstantsConfig::GetBool(std::string_view key, bool def) const { return ParseValue::Bool(Find(key), def); }

std::optional<std::string_view> GameConstantsConfig::Find(std::string_view key) const {
    const auto found = m_Dict.find(key);
    if (found == m_Dict.end()) return std::nullopt;
    return found->second;
}

} // namespace qb
