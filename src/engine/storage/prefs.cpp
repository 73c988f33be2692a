#include "engine/storage/prefs.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/core/run_state.hpp"
#include "engine/storage/folder.hpp"

namespace engine::Prefs {
namespace {

using Values = nlohmann::json;

constexpr std::string_view kFile = "prefs.json";

struct Stored {
    std::optional<Values> values;
    /// A file that could not be read nor set aside, which no save may replace.
    bool isInTheWay = false;
};

RunState<Stored> g_Stored;

Values Load() {
    try {
        const auto text = DataFolder().Read(kFile);
        if (!text) return Values::object();
        Values values = Values::parse(*text, nullptr, false);
        if (values.is_object()) return values;
        throw Error("it is not a JSON object");
    } catch (const std::exception& failure) {
        Log::Error("The preferences cannot be read and start anew: {}", failure.what());
        g_Stored->isInTheWay = !DataFolder().SetAside(kFile);
        return Values::object();
    }
}

Values& All() {
    if (!g_Stored->values) g_Stored->values.emplace(Load());
    return *g_Stored->values;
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
    Values& values = All();
    // Saved over, the file that could not be read would be lost.
    if (g_Stored->isInTheWay) {
        if (!DataFolder().SetAside(kFile)) return false;
        g_Stored->isInTheWay = false;
    }
    try {
        DataFolder().Write(kFile, values.dump(2, ' ', false, Values::error_handler_t::replace) + '\n');
        return true;
    } catch (const std::exception& error) {
        Log::Error("The preferences were not saved: {}", error.what());
        return false;
    }
}

} // namespace engine::Prefs
