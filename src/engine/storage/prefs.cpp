#include "engine/storage/prefs.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/run_state.hpp"
#include "engine/storage/folder.hpp"

namespace engine::Prefs {
namespace {

using Values = nlohmann::json;

constexpr std::string_view kFile = "prefs.json";
constexpr std::string_view kDamagedFile = "prefs.json.damaged";

RunState<std::optional<Values>> g_Values;

Values Load() {
    const auto text = DataFolder().Read(kFile);
    if (!text) return Values::object();
    Values values = Values::parse(*text, nullptr, false);
    if (values.is_object()) return values;
    DataFolder().Rename(kFile, kDamagedFile);
    Log::Error("The preferences are damaged and start anew; the old file is kept as {}", kDamagedFile);
    return Values::object();
}

Values& All() {
    if (!*g_Values) g_Values->emplace(Load());
    return **g_Values;
}

template <class T>
T Get(std::string_view key, bool (Values::*hasType)() const noexcept, T defaultValue) {
    const auto found = All().find(key);
    return found != All().end() && ((*found).*hasType)() ? found->get<T>() : defaultValue;
}

} // namespace

int GetInt(std::string_view key, int defaultValue) { return Get(key, &Values::is_number_integer, defaultValue); }

float GetFloat(std::string_view key, float defaultValue) { return Get(key, &Values::is_number_float, defaultValue); }

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Get(key, &Values::is_string, std::string(defaultValue));
}

bool HasKey(std::string_view key) { return All().contains(key); }

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : All().items()) keys.push_back(key);
    return keys;
}

void SetInt(std::string_view key, int value) { All()[key] = value; }

void SetFloat(std::string_view key, float value) { All()[key] = value; }

void SetString(std::string_view key, std::string_view value) { All()[key] = value; }

void DeleteKey(std::string_view key) { All().erase(key); }

void DeleteAll() { All().clear(); }

bool Save() {
    try {
        DataFolder().Write(kFile, All().dump(2, ' ', false, Values::error_handler_t::replace) + '\n');
        return true;
    } catch (const std::exception& error) {
        Log::Error("The preferences were not saved: {}", error.what());
        return false;
    }
}

} // namespace engine::Prefs
